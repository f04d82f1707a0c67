# cs_scenario_test(NAME SCRIPT [EXPECT text ...] [REJECT text ...] [SECOND_RUN script]
#                  [SERVICES json] [ERROR text] [BOTH_CHANNELS event ...]): plays SCRIPT (a path
# under tests/scenarios) through the program with a data directory of its own, then checks that
# the report says ok, holds no errors and contains every EXPECT text (grep patterns) and none of
# the REJECT texts. SECOND_RUN plays a second script on the same data directory afterwards (what
# a restart keeps) and the checks read its report instead. SERVICES is a services' settings file
# written into the data directory before the first run. With ERROR the report must hold that
# text (the one logged error the run is there to show) instead of holding no errors. Each
# BOTH_CHANNELS event must be in the report on the firebase and on the gameanalytics channel
# (the report gives an event's channel on the line before its name).
function(cs_scenario_test name script)
  cmake_parse_arguments(S "" "SECOND_RUN;SERVICES;ERROR" "EXPECT;REJECT;BOTH_CHANNELS" ${ARGN})
  set(app $<TARGET_FILE:casestudio>)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${name})
  set(run "'${app}' --headless --script '${PROJECT_SOURCE_DIR}/tests/scenarios/${script}' --report '${out}.json' --data-dir '${out}'")
  if(S_SERVICES)
    set(run "mkdir -p '${out}' && printf '%s' '${S_SERVICES}' > '${out}/services.json' && ${run}")
  endif()
  if(S_SECOND_RUN)
    string(APPEND run " && '${app}' --headless --script '${PROJECT_SOURCE_DIR}/tests/scenarios/${S_SECOND_RUN}' --report '${out}.json' --data-dir '${out}'")
  endif()
  set(checks "grep -q '\"ok\": true' '${out}.json'")
  if(S_ERROR)
    string(APPEND checks " && grep -q -- '${S_ERROR}' '${out}.json'")
  else()
    string(APPEND checks " && grep -q '\"errors\": \\[\\]' '${out}.json'")
  endif()
  foreach(event IN LISTS S_BOTH_CHANNELS)
    foreach(channel firebase gameanalytics)
      string(APPEND checks " && grep -A1 '\"channel\": \"${channel}\"' '${out}.json' | grep -q '\"name\": \"${event}\"'")
    endforeach()
  endforeach()
  foreach(want IN LISTS S_EXPECT)
    string(APPEND checks " && grep -q -- '${want}' '${out}.json'")
  endforeach()
  foreach(unwanted IN LISTS S_REJECT)
    string(APPEND checks " && ! grep -q -- '${unwanted}' '${out}.json'")
  endforeach()
  add_test(NAME ${name} COMMAND sh -c "rm -rf '${out}' && ${run} && ${checks}")
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=offscreen"
                       LABELS e2e TIMEOUT 120)
endfunction()

# cs_ads_scenario(NAME SCRIPT FIELDS field,... [EXPECT text ...] [COUNTS pattern=N ...]
#                 [EVENTS channel/name=N ...]): cs_scenario_test, then a second test that runs
# after it and counts the report's advert records and events (scripts/ad_counts.cmake; a
# pattern gives one value per field of FIELDS).
function(cs_ads_scenario name script)
  cmake_parse_arguments(A "" "FIELDS" "EXPECT;COUNTS;EVENTS" ${ARGN})
  cs_scenario_test(${name} ${script} EXPECT ${A_EXPECT})
  string(REPLACE ";" "," counts "${A_COUNTS}")
  string(REPLACE ";" "," events "${A_EVENTS}")
  add_test(NAME ${name}.Counts
           COMMAND ${CMAKE_COMMAND} -DREPORT=${CMAKE_CURRENT_BINARY_DIR}/${name}.json
                   -DFIELDS=${A_FIELDS} -DCOUNTS=${counts} -DEVENTS=${events}
                   -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/scripts/ad_counts.cmake)
  set_tests_properties(${name} PROPERTIES FIXTURES_SETUP ${name})
  set_tests_properties(${name}.Counts PROPERTIES FIXTURES_REQUIRED ${name} LABELS e2e)
endfunction()
