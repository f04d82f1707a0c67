# The game's adverts played through the real game (tests/scenarios/ads): rewarded offers paid
# once, the app-open advert at start, after an interstitial and past its four hours, a
# refused consent, where an interstitial comes from when a network has none, the interval
# between timed interstitials and the review switch.
#
# Besides what cs_scenario_test greps for, each run's report is counted by this same file run
# as a script (cmake -P), which reads the report's advert records and analytics events:
#   cmake -DREPORT=OUT.json -DCOUNTS=ACTION/KIND/NETWORK/PLACEMENT=N,...
#         -DEVENTS=CHANNEL/NAME=N,... -P ads_facade.cmake
# `*` in a pattern matches anything, NETWORK may name a tier too (admob.high); every count
# must be exact (0 says "none").
if(CMAKE_SCRIPT_MODE_FILE)
  file(READ "${REPORT}" report)
  string(JSON records LENGTH "${report}" ads)
  string(JSON events LENGTH "${report}" events)
  set(wrong "")
  string(REPLACE "," ";" counts "${COUNTS}")
  foreach(want IN LISTS counts)
    if(NOT want MATCHES "^([^/]*)/([^/]*)/([^/]*)/([^=]*)=([0-9]+)$")
      message(FATAL_ERROR "bad count '${want}': expected ACTION/KIND/NETWORK/PLACEMENT=N")
    endif()
    set(pattern "${CMAKE_MATCH_1};${CMAKE_MATCH_2};${CMAKE_MATCH_3};${CMAKE_MATCH_4}")
    set(expected ${CMAKE_MATCH_5})
    set(found 0)
    if(records GREATER 0)
      math(EXPR last "${records} - 1")
      foreach(i RANGE ${last})
        set(match TRUE)
        foreach(field IN ITEMS action kind network placement)
          list(POP_FRONT pattern wanted)
          list(APPEND pattern "${wanted}")
          string(JSON value GET "${report}" ads ${i} ${field})
          set(also "${value}")
          if(field STREQUAL "network")
            string(JSON tier GET "${report}" ads ${i} tier)
            if(tier)
              set(also "${value}.${tier}")
            endif()
          endif()
          if(NOT wanted STREQUAL "*" AND NOT wanted STREQUAL value AND NOT wanted STREQUAL also)
            set(match FALSE)
          endif()
        endforeach()
        if(match)
          math(EXPR found "${found} + 1")
        endif()
      endforeach()
    endif()
    if(NOT found EQUAL expected)
      string(APPEND wrong "  ${want}: found ${found}\n")
    endif()
  endforeach()
  string(REPLACE "," ";" named "${EVENTS}")
  foreach(want IN LISTS named)
    if(NOT want MATCHES "^([^/]+)/([^=]+)=([0-9]+)$")
      message(FATAL_ERROR "bad event count '${want}': expected CHANNEL/NAME=N")
    endif()
    set(channel "${CMAKE_MATCH_1}")
    set(name "${CMAKE_MATCH_2}")
    set(expected ${CMAKE_MATCH_3})
    set(found 0)
    if(events GREATER 0)
      math(EXPR last "${events} - 1")
      foreach(i RANGE ${last})
        string(JSON value GET "${report}" events ${i} name)
        string(JSON on GET "${report}" events ${i} channel)
        if(value STREQUAL name AND (channel STREQUAL "*" OR channel STREQUAL on))
          math(EXPR found "${found} + 1")
        endif()
      endforeach()
    endif()
    if(NOT found EQUAL expected)
      string(APPEND wrong "  event ${want}: found ${found}\n")
    endif()
  endforeach()
  if(wrong)
    message(FATAL_ERROR "${REPORT}:\n${wrong}")
  endif()
  return()
endif()

# cs_ads_scenario(NAME SCRIPT [EXPECT text ...] [COUNTS pattern=N ...] [EVENTS name=N ...]):
# cs_scenario_test, then the counts on its report (a second test that runs after it).
function(cs_ads_scenario name script)
  cmake_parse_arguments(A "" "" "EXPECT;COUNTS;EVENTS" ${ARGN})
  cs_scenario_test(${name} ${script} EXPECT ${A_EXPECT})
  string(REPLACE ";" "," counts "${A_COUNTS}")
  string(REPLACE ";" "," events "${A_EVENTS}")
  add_test(NAME ${name}.Counts
           COMMAND ${CMAKE_COMMAND} -DREPORT=${CMAKE_CURRENT_BINARY_DIR}/${name}.json
                   -DCOUNTS=${counts} -DEVENTS=${events} -P ${CMAKE_CURRENT_LIST_FILE})
  set_tests_properties(${name} PROPERTIES FIXTURES_SETUP ${name})
  set_tests_properties(${name}.Counts PROPERTIES FIXTURES_REQUIRED ${name} LABELS e2e)
endfunction()

# Rewarded offers, each tapped twice: one video shows and pays once.
cs_ads_scenario(AdsPlay.DoubleCoinsPaidOnce ads/double_coins_paid_once.txt
                EXPECT "\"coins\": 100" "\"LevelNumber\": 16"
                COUNTS "request/rewarded/*/LevelScene_reward_doublecoins=2"
                       "show/rewarded/*/*=1" "reward/rewarded/*/*=1")
cs_ads_scenario(AdsPlay.ChestPaidOnce ads/chest_paid_once.txt
                EXPECT "\"Reward1\": 1" "\"TotalKeys\": 1" "\"coins\": 150"
                COUNTS "request/rewarded/*/LevelScene_reward_reward=2"
                       "show/rewarded/*/*=1" "reward/rewarded/*/*=1")
cs_ads_scenario(AdsPlay.SpecialLevelPaidOnce ads/special_level_paid_once.txt
                EXPECT "\"LevelNumber\": 13" "\"coins\": 50"
                COUNTS "request/rewarded/*/LevelScene_reward_specialvl=2"
                       "show/rewarded/*/*=1" "reward/rewarded/*/*=1"
                EVENTS "firebase/special_level_13=1")
cs_ads_scenario(AdsPlay.VideoItemPaidOnce ads/video_item_paid_once.txt
                EXPECT "\"Level7\": 1" "\"coins\": 40"
                COUNTS "request/rewarded/*/Shop_reward_Level7=2"
                       "show/rewarded/*/*=1" "reward/rewarded/*/*=1")
# Closed early, the item's video pays nothing; the next one, watched, unlocks it.
cs_ads_scenario(AdsPlay.VideoItemClosedEarlyPaysNothing ads/video_item_closed_early.txt
                EXPECT "\"Level7\": 1"
                COUNTS "show/rewarded/*/*=2" "reward/rewarded/*/*=1")

# The app-open advert: at start, none right after an interstitial, one once the block lifts.
cs_ads_scenario(AdsPlay.AppOpenNotRightAfterAnInterstitial ads/appopen_after_interstitial.txt
                COUNTS "show/app-open/admob/*=2" "show/interstitial/*/Loading_inter=1"
                EVENTS "firebase/AppOpen_LevelCut=1" "firebase/AppOpen_LevelScene=1")
# Past four hours: not shown, a fresh one loaded (the third load), which the next return shows.
cs_ads_scenario(AdsPlay.AppOpenExpiredIsLoadedAfresh ads/appopen_expired.txt
                COUNTS "show/app-open/admob/*=2" "load/app-open/admob/*=3"
                       "loaded/app-open/admob/*=3")

# Consent refused: the offer is asked for, and nothing loads or shows all run.
cs_ads_scenario(AdsPlay.ConsentDeniedStartsNoAdvert ads/consent_denied.txt
                EXPECT "\"coins\": 50"
                COUNTS "request/rewarded/*/LevelScene_reward_doublecoins=1" "load/*/*/*=0"
                       "show/*/*/*=0")

# Where an interstitial comes from: AdMob's three tiers failing end the chain, and with no
# mediation interstitial the loading screen's one comes from AdMob.
cs_ads_scenario(AdsPlay.InterstitialTiersAllFail ads/interstitial_tiers_all_fail.txt
                COUNTS "load/interstitial/admob.high/*=1" "failed/interstitial/admob.high/*=1"
                       "load/interstitial/admob.medium/*=1" "failed/interstitial/admob.medium/*=1"
                       "load/interstitial/admob.all/*=1" "failed/interstitial/admob.all/*=1"
                       "show/*/*/*=0")
cs_ads_scenario(AdsPlay.InterstitialFromAdmobWhenMediationHasNone
                ads/interstitial_mediation_fails.txt
                COUNTS "show/interstitial/admob/Loading_inter=1"
                       "show/interstitial/mediation/*=0")
cs_ads_scenario(AdsPlay.InterstitialFromMediationWhenAdmobFirstHasNone
                ads/interstitial_admob_first_fails.txt
                COUNTS "show/interstitial/mediation/Loading_inter=1"
                       "show/interstitial/admob/*=0" "failed/interstitial/admob/*=3")

# The interval (remote AdTimer 5): a timed loading screen's interstitial, none on the next one
# 2 s later, and a fixed one right after; the review switch on the same way shows none.
cs_ads_scenario(AdsPlay.TimedInterstitials ads/timed_interstitials.txt
                COUNTS "request/interstitial/*/Loading_inter=1"
                       "show/interstitial/*/Loading_inter=1"
                       "show/interstitial/*/freeStyleGameplay=1" "show/interstitial/*/*=2")
cs_ads_scenario(AdsPlay.ReviewSwitchShowsNoInterstitial ads/review_switch_no_interstitial.txt
                COUNTS "request/interstitial/*/Loading_inter=3"
                       "request/interstitial/*/freeStyleGameplay=1" "show/interstitial/*/*=0"
                       "load/interstitial/admob/*=0")
