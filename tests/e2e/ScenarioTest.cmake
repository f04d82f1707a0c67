# cs_scenario_test(NAME SCRIPT [EXPECT text ...] [SECOND_RUN script]): plays SCRIPT (a path under
# tests/scenarios) through the program with a data directory of its own, then checks that the
# report says ok, holds no errors and contains every EXPECT text (grep patterns). SECOND_RUN
# plays a second script on the same data directory afterwards (what a restart keeps) and the
# checks read its report instead.
function(cs_scenario_test name script)
  cmake_parse_arguments(S "" "SECOND_RUN" "EXPECT" ${ARGN})
  set(app $<TARGET_FILE:casestudio>)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${name})
  set(run "'${app}' --headless --script '${PROJECT_SOURCE_DIR}/tests/scenarios/${script}' --report '${out}.json' --data-dir '${out}'")
  if(S_SECOND_RUN)
    string(APPEND run " && '${app}' --headless --script '${PROJECT_SOURCE_DIR}/tests/scenarios/${S_SECOND_RUN}' --report '${out}.json' --data-dir '${out}'")
  endif()
  set(checks "grep -q '\"ok\": true' '${out}.json' && grep -q '\"errors\": \\[\\]' '${out}.json'")
  foreach(want IN LISTS S_EXPECT)
    string(APPEND checks " && grep -q -- '${want}' '${out}.json'")
  endforeach()
  add_test(NAME ${name} COMMAND sh -c "rm -rf '${out}' && ${run} && ${checks}")
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=offscreen"
                       LABELS e2e TIMEOUT 120)
endfunction()
