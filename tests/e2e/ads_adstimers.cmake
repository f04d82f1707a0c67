# The advert timers, the remote settings and the analytics services played through the real
# game (tests/scenarios/ads).
#
# ads_timers_test(NAME SCRIPT [SERVICES json] [ERROR text] [EXPECT text ...] [REJECT text ...]
#                 [SECOND_RUN script]): like cs_scenario_test, with a services' settings file
# (SERVICES, written into the data directory before the first run), texts the report must not
# hold (REJECT) and, with ERROR, the one logged error the run must report instead of none.
function(ads_timers_test name script)
  cmake_parse_arguments(T "" "SERVICES;ERROR;SECOND_RUN" "EXPECT;REJECT" ${ARGN})
  set(app $<TARGET_FILE:casestudio>)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${name})
  set(run "mkdir -p '${out}'")
  if(T_SERVICES)
    string(APPEND run " && printf '%s' '${T_SERVICES}' > '${out}/services.json'")
  endif()
  string(APPEND run " && '${app}' --headless --script '${PROJECT_SOURCE_DIR}/tests/scenarios/${script}' --report '${out}.json' --data-dir '${out}'")
  if(T_SECOND_RUN)
    string(APPEND run " && '${app}' --headless --script '${PROJECT_SOURCE_DIR}/tests/scenarios/${T_SECOND_RUN}' --report '${out}.json' --data-dir '${out}'")
  endif()
  set(checks "grep -q '\"ok\": true' '${out}.json'")
  if(T_ERROR)
    string(APPEND checks " && grep -q -- '${T_ERROR}' '${out}.json'")
  else()
    string(APPEND checks " && grep -q '\"errors\": \\[\\]' '${out}.json'")
  endif()
  foreach(want IN LISTS T_EXPECT)
    string(APPEND checks " && grep -q -- '${want}' '${out}.json'")
  endforeach()
  foreach(unwanted IN LISTS T_REJECT)
    string(APPEND checks " && ! grep -q -- '${unwanted}' '${out}.json'")
  endforeach()
  add_test(NAME ${name} COMMAND sh -c "rm -rf '${out}' && ${run} && ${checks}")
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=offscreen"
                       LABELS e2e TIMEOUT 120)
endfunction()

# The idle interstitial: digits from 27 s, the request at 30 s, the advert a second later;
# a tap during the countdown cancels it.
ads_timers_test(Ads.IdleInterstitialAfterThirtySeconds ads/idle_interstitial.txt
                EXPECT "\"placement\": \"ModeSelectionIdle_inter\"" "\"action\": \"show\"")
ads_timers_test(Ads.IdleCountdownEndsAtATap ads/idle_tap_cancels.txt
                REJECT "Idle_inter" "\"action\": \"show\"")

# The interval A/B test: the remote value's arm, the game analytics' arm, a stored arm kept.
ads_timers_test(Ads.IntervalArmZero ads/interval_arm_0.txt EXPECT "\"AdsTimerAB\": 0")
ads_timers_test(Ads.IntervalArmTwo ads/interval_arm_2.txt EXPECT "\"AdsTimerAB\": 1")
ads_timers_test(Ads.IntervalArmThree ads/interval_arm_3.txt EXPECT "\"AdsTimerAB\": 2")
ads_timers_test(Ads.IntervalArmFromTheGameAnalytics ads/interval_arm_analytics.txt
                EXPECT "\"AdsTimerAB\": 2")
ads_timers_test(Ads.IntervalArmKeptOnTheNextStart ads/interval_arm_analytics.txt
                SECOND_RUN ads/interval_arm_kept.txt EXPECT "\"AdsTimerAB\": 2")

# A remote source that cannot be read: logged, and nothing remote applied.
ads_timers_test(Ads.FailedFetchLeavesTheBuiltInValues ads/failed_fetch.txt
                SERVICES "{\"remote\": {\"source\": \"/nonexistent/case-studio-remote.json\"}}"
                ERROR "case-studio-remote.json"
                REJECT "\"AdsTimerAB\": [0-9]" "\"ABLvlToModTest\": [0-9]")

# The scene test's level list arm: the first level's end goes to the level list.
ads_timers_test(Ads.LevelListArmAfterTheFirstLevel ads/levelsection_arm.txt
                EXPECT "\"ABLvlToModTest\": 2" "\"name\": \"LevelSelection\"")

# The screens' start and end events, and the review asked for until one goes through.
ads_timers_test(Ads.ScreenStartAndEndEvents ads/screen_events.txt
                EXPECT "\"name\": \"ModeSelection_Start\"" "\"name\": \"modeselection_start\""
                       "\"name\": \"ModeSelection_End\"" "\"name\": \"modeselection_End\""
                       "\"name\": \"LevelSelection_Start\"")
ads_timers_test(Ads.ReviewOnceAndNeverAgain ads/review_once.txt
                SECOND_RUN ads/review_not_again.txt
                EXPECT "\"showInAppReview\": 1" REJECT "\"name\": \"InAppReview\"" "\"kind\": \"review\"")
