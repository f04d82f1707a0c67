# The free style choice screen: spray mode, case 3, decorate. The choice is stored and
# reported, the fixed in-game interstitial is asked for under the name of the scene it leaves
# for, and that scene is loaded directly. Until the free style scene is part of the game the
# load is refused, and the one error the run may log names that scene.
set(freestyle_common_expect
    "\"ModeNumber\": 0" "\"CaseNumber\": 3"
    "\"name\": \"FreeStyleSelection_Spray\"" "\"name\": \"freestyleselection_spray\""
    "\"name\": \"FreeStyleSelection_Select_cover\"" "\"name\": \"freestyleselection_select_cover\""
    "\"placement\": \"freeStyleGameplay\"" "\"kind\": \"review\"")
if(EXISTS ${PROJECT_SOURCE_DIR}/src/freestyle/FreeStyle.h)
  cs_scenario_test(freestyle_selection_spray_case3 freestyle/spray_case3_arrives.txt
                   EXPECT ${freestyle_common_expect} "\"name\": \"freeStyleGameplay\"")
else()
  set(app $<TARGET_FILE:casestudio>)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/freestyle_selection_spray_case3)
  set(checks "grep -q '\"ok\": true' '${out}.json'"
             " && grep -q \"cannot load scene 'freeStyleGameplay': no such scene\" '${out}.json'"
             " && test $(grep -c '\"message\"' '${out}.json') -eq 1")
  foreach(want IN LISTS freestyle_common_expect)
    list(APPEND checks " && grep -q -- '${want}' '${out}.json'")
  endforeach()
  string(JOIN "" checks ${checks})
  add_test(NAME freestyle_selection_spray_case3
           COMMAND sh -c "rm -rf '${out}' && '${app}' --headless --script '${PROJECT_SOURCE_DIR}/tests/scenarios/freestyle/spray_case3.txt' --report '${out}.json' --data-dir '${out}' && ${checks}")
  set_tests_properties(freestyle_selection_spray_case3 PROPERTIES
                       ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=offscreen" LABELS e2e TIMEOUT 120)
endif()
