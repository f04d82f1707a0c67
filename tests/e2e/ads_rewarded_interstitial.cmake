# AdMob's rewarded interstitials played through the real game
# (tests/scenarios/ads_rewarded_interstitial): a level's double-coins offer paid once by one,
# the rewarded video taking over when every tier fails, and nothing shown or paid when neither
# can be had.
#
# Besides what cs_scenario_test greps for, each run's report is counted by this same file run
# as a script (cmake -P), which reads the report's advert records:
#   cmake -DREPORT=OUT.json -DCOUNTS=ACTION/KIND/FORMAT/NETWORK=N,... -P ads_rewarded_interstitial.cmake
# FORMAT is a record's own format ("-" for a record without one), NETWORK may name a tier too
# (admob.high); `*` matches anything; every count must be exact (0 says "none").
if(CMAKE_SCRIPT_MODE_FILE)
  file(READ "${REPORT}" report)
  string(JSON records LENGTH "${report}" ads)
  set(wrong "")
  string(REPLACE "," ";" counts "${COUNTS}")
  foreach(want IN LISTS counts)
    if(NOT want MATCHES "^([^/]*)/([^/]*)/([^/]*)/([^=]*)=([0-9]+)$")
      message(FATAL_ERROR "bad count '${want}': expected ACTION/KIND/FORMAT/NETWORK=N")
    endif()
    set(wanted_action "${CMAKE_MATCH_1}")
    set(wanted_kind "${CMAKE_MATCH_2}")
    set(wanted_format "${CMAKE_MATCH_3}")
    set(wanted_network "${CMAKE_MATCH_4}")
    set(expected ${CMAKE_MATCH_5})
    set(found 0)
    if(records GREATER 0)
      math(EXPR last "${records} - 1")
      foreach(i RANGE ${last})
        string(JSON action GET "${report}" ads ${i} action)
        string(JSON kind GET "${report}" ads ${i} kind)
        string(JSON network GET "${report}" ads ${i} network)
        string(JSON tier GET "${report}" ads ${i} tier)
        string(JSON format ERROR_VARIABLE no_format GET "${report}" ads ${i} format)
        if(no_format)
          set(format "-")
        endif()
        set(unit "${network}")
        if(tier)
          set(unit "${network}.${tier}")
        endif()
        set(match TRUE)
        if(NOT wanted_action STREQUAL "*" AND NOT wanted_action STREQUAL action)
          set(match FALSE)
        endif()
        if(NOT wanted_kind STREQUAL "*" AND NOT wanted_kind STREQUAL kind)
          set(match FALSE)
        endif()
        if(NOT wanted_format STREQUAL "*" AND NOT wanted_format STREQUAL format)
          set(match FALSE)
        endif()
        if(NOT wanted_network STREQUAL "*" AND NOT wanted_network STREQUAL network
           AND NOT wanted_network STREQUAL unit)
          set(match FALSE)
        endif()
        if(match)
          math(EXPR found "${found} + 1")
        endif()
      endforeach()
    endif()
    if(NOT found EQUAL expected)
      string(APPEND wrong "  ${want}: found ${found}\n")
    endif()
  endforeach()
  if(wrong)
    message(FATAL_ERROR "${REPORT}:\n${wrong}")
  endif()
  return()
endif()

# rewarded_interstitial_scenario(NAME SCRIPT [EXPECT text ...] [COUNTS pattern=N ...]):
# cs_scenario_test, then the counts on its report (a second test that runs after it).
function(rewarded_interstitial_scenario name script)
  cmake_parse_arguments(R "" "" "EXPECT;COUNTS" ${ARGN})
  cs_scenario_test(${name} ${script} EXPECT ${R_EXPECT})
  string(REPLACE ";" "," counts "${R_COUNTS}")
  add_test(NAME ${name}.Counts
           COMMAND ${CMAKE_COMMAND} -DREPORT=${CMAKE_CURRENT_BINARY_DIR}/${name}.json
                   -DCOUNTS=${counts} -P ${CMAKE_CURRENT_LIST_FILE})
  set_tests_properties(${name} PROPERTIES FIXTURES_SETUP ${name})
  set_tests_properties(${name}.Counts PROPERTIES FIXTURES_REQUIRED ${name} LABELS e2e)
endfunction()

# No rewarded video anywhere: the high tier loaded at start-up shows for the first tap and
# pays once (50 + 50 coins, never 150); the second tap, while it is pending, is ignored.
rewarded_interstitial_scenario(AdsRewardedInterstitial.DoubleCoinsPaidOnce
                ads_rewarded_interstitial/double_coins_by_interstitial.txt
                EXPECT "\"coins\": 100" "\"LevelNumber\": 16" "\"format\": \"rewarded-interstitial\""
                COUNTS "request/rewarded/-/*=2"
                       "loaded/rewarded/rewarded-interstitial/admob.high=2"
                       "show/rewarded/rewarded-interstitial/admob.high=1"
                       "reward/rewarded/rewarded-interstitial/admob.high=1"
                       "show/rewarded/-/*=0" "reward/*/*/*=1")
# Every tier fails: three loads and three failures at start-up, and the mediation video pays
# instead (shown by the mediation layer itself, so AdMob's chain is not started again).
rewarded_interstitial_scenario(AdsRewardedInterstitial.AllTiersFailTheVideoPays
                ads_rewarded_interstitial/interstitials_fail_video_instead.txt
                EXPECT "\"coins\": 100" "\"LevelNumber\": 16"
                COUNTS "load/rewarded/rewarded-interstitial/admob.high=1"
                       "failed/rewarded/rewarded-interstitial/admob.high=1"
                       "load/rewarded/rewarded-interstitial/admob.medium=1"
                       "failed/rewarded/rewarded-interstitial/admob.medium=1"
                       "load/rewarded/rewarded-interstitial/admob.all=1"
                       "failed/rewarded/rewarded-interstitial/admob.all=1"
                       "loaded/rewarded/rewarded-interstitial/*=0"
                       "show/rewarded/rewarded-interstitial/*=0" "show/rewarded/-/mediation=1"
                       "reward/rewarded/-/mediation=1" "reward/*/*/*=1")
# Nothing to be had: the start-up chain's three failed loads, the two requests, and nothing
# shown, paid or loaded (the rewarded units fail their loads too).
rewarded_interstitial_scenario(AdsRewardedInterstitial.NothingToShowPaysNothing
                ads_rewarded_interstitial/nothing_to_show.txt
                EXPECT "\"coins\": 50"
                COUNTS "request/rewarded/-/*=2" "load/rewarded/rewarded-interstitial/*=3"
                       "failed/rewarded/rewarded-interstitial/*=3" "show/*/*/*=0"
                       "reward/*/*/*=0" "loaded/rewarded/-/*=0")
