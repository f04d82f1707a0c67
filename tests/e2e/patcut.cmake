# The pattern cut scene played by script (tests/scenarios/patcut).

# Like cs_scenario_test, and each named event must be in the report on both channels (the
# report gives an event's channel on the line before its name).
function(patcut_scenario_test name script)
  cmake_parse_arguments(P "" "" "BOTH_CHANNELS;EXPECT" ${ARGN})
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${name})
  set(checks "grep -q '\"ok\": true' '${out}.json' && grep -q '\"errors\": \\[\\]' '${out}.json'")
  foreach(event IN LISTS P_BOTH_CHANNELS)
    foreach(channel firebase gameanalytics)
      string(APPEND checks " && grep -A1 '\"channel\": \"${channel}\"' '${out}.json' | grep -q '\"name\": \"${event}\"'")
    endforeach()
  endforeach()
  foreach(want IN LISTS P_EXPECT)
    string(APPEND checks " && grep -q -- '${want}' '${out}.json'")
  endforeach()
  add_test(NAME ${name}
           COMMAND sh -c "rm -rf '${out}' && '${app}' --headless --script '${PROJECT_SOURCE_DIR}/tests/scenarios/${script}' --report '${out}.json' --data-dir '${out}' && ${checks}")
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=offscreen"
                       LABELS e2e TIMEOUT 120)
endfunction()

patcut_scenario_test(PatCut.CutToShop patcut/cut_to_shop.txt
                     BOTH_CHANNELS cover_cutter_start cover_cutter_end
                     EXPECT "NextStriker_inter_PatCutScene" "\"name\": \"Loading\"" "\"name\": \"Shop\"")
patcut_scenario_test(PatCut.StopBeforeTheGate patcut/stop_before_gate.txt
                     BOTH_CHANNELS cover_cutter_start cover_cutter_end)
patcut_scenario_test(PatCut.ReleaseBeforeTheDock patcut/release_before_dock.txt
                     BOTH_CHANNELS cover_cutter_start cover_cutter_end)
# The game-event channel has the scene's name as it is, the design events its lower case.
patcut_scenario_test(PatCut.Home patcut/home.txt
                     EXPECT "PatCutScene_home_btn_click" "patcutscene_home_btn_click"
                            "\"name\": \"Loading\"" "\"name\": \"FreeStyleSelection\"")
