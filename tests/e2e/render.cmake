# A drawn scripted run (--render) is the same run every time: level 1 played twice to its
# celebration gives the same picture byte for byte. Sounds play on the game's clock in
# headless runs, so nothing the game does when a sound ends depends on how busy the machine is.
set(app $<TARGET_FILE:casestudio>)
set(out ${CMAKE_CURRENT_BINARY_DIR}/Render)
set(drawn "'${app}' --headless --render --seed 7 --script '${PROJECT_SOURCE_DIR}/tests/scenarios/render/level1_drawn.txt'")
add_test(NAME Render.TwoDrawnRunsOfOneScriptGiveTheSamePicture
         COMMAND sh -c "rm -rf '${out}' && mkdir -p '${out}/a' '${out}/b' && cd '${out}/a' && ${drawn} --report r.json --data-dir d >/dev/null && cd '${out}/b' && ${drawn} --report r.json --data-dir d >/dev/null && test -s '${out}/a/drawn.png' && cmp '${out}/a/drawn.png' '${out}/b/drawn.png'")
set_tests_properties(Render.TwoDrawnRunsOfOneScriptGiveTheSamePicture
                     PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=offscreen"
                                LABELS "e2e;gl" TIMEOUT 120)
