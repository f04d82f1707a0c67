# A headless level on the null backends never opens the SDL libraries (they are opened on first
# use, see platform/sdl), while a screenshot run, which draws through GL, does open SDL. The
# system loader names every library it opens when LD_DEBUG=files is set.
set(app $<TARGET_FILE:casestudio>)
set(out ${CMAKE_CURRENT_BINARY_DIR}/Startup)
add_test(NAME Startup.AHeadlessLevelOpensNoSdlLibrary
         COMMAND sh -c "rm -rf '${out}-level' && LD_DEBUG=files '${app}' --headless --script '${PROJECT_SOURCE_DIR}/tests/scenarios/levels/level5.txt' --report '${out}-level.json' --data-dir '${out}-level' 2> '${out}-level.log' && grep -q '\"ok\": true' '${out}-level.json' && grep -q 'file=libstdc' '${out}-level.log' && ! grep -q 'file=libSDL2' '${out}-level.log'")
add_test(NAME Startup.AScreenshotRunOpensSdl
         COMMAND sh -c "rm -rf '${out}-shot' && LD_DEBUG=files '${app}' --screenshot '${out}-shot.png' --scene Demo --data-dir '${out}-shot' 2> '${out}-shot.log' && test -s '${out}-shot.png' && grep -q 'file=libSDL2-2.0.so.0' '${out}-shot.log'")
set_tests_properties(Startup.AHeadlessLevelOpensNoSdlLibrary Startup.AScreenshotRunOpensSdl
                     PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=offscreen"
                                LABELS e2e TIMEOUT 120)
# The screenshot run draws through the system's GL driver, which keeps memory it never frees:
# the sanitizer run checks it without leak reports.
set_tests_properties(Startup.AScreenshotRunOpensSdl PROPERTIES LABELS "e2e;gl")
