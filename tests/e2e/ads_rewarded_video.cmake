# AdMob's rewarded adverts and the mediation network's video played through the real game
# (tests/scenarios/ads_rewarded_video): a level's double coins paid once by the AdMob advert
# loaded at start-up, the mediation video when every AdMob rewarded unit fails, and nothing
# shown or paid when neither network has one.
#
# Each run's report is counted by the counting script of ads_rewarded_interstitial.cmake
# (ACTION/KIND/FORMAT/NETWORK=N, see there).

# rewarded_video_scenario(NAME SCRIPT [EXPECT text ...] [COUNTS pattern=N ...]):
# cs_scenario_test, then the counts on its report (a second test that runs after it).
function(rewarded_video_scenario name script)
  cmake_parse_arguments(R "" "" "EXPECT;COUNTS" ${ARGN})
  cs_scenario_test(${name} ${script} EXPECT ${R_EXPECT})
  string(REPLACE ";" "," counts "${R_COUNTS}")
  add_test(NAME ${name}.Counts
           COMMAND ${CMAKE_COMMAND} -DREPORT=${CMAKE_CURRENT_BINARY_DIR}/${name}.json
                   -DCOUNTS=${counts}
                   -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/ads_rewarded_interstitial.cmake)
  set_tests_properties(${name} PROPERTIES FIXTURES_SETUP ${name})
  set_tests_properties(${name}.Counts PROPERTIES FIXTURES_REQUIRED ${name} LABELS e2e)
endfunction()

# The high tier loaded 5 s in shows for the first tap and pays once (50 + 50, never 150);
# the second tap, while it is pending, is ignored. No mediation video and no rewarded
# interstitial shows.
rewarded_video_scenario(AdsRewardedVideo.DoubleCoinsPaidOnceByAdmob
                ads_rewarded_video/double_coins_by_admob.txt
                EXPECT "\"coins\": 100" "\"LevelNumber\": 16"
                COUNTS "request/rewarded/-/*=2" "show/rewarded/-/admob.high=1"
                       "reward/rewarded/-/admob.high=1" "show/rewarded/*/mediation=0"
                       "show/rewarded/rewarded-interstitial/*=0" "reward/*/*/*=1"
                       "load/rewarded/-/admob.medium=0")
# AdMob's three rewarded tiers fail at start-up: the mediation video pays instead (the
# mediation layer's own show starts no AdMob chain).
rewarded_video_scenario(AdsRewardedVideo.MediationVideoWhenAdmobFails
                ads_rewarded_video/mediation_when_admob_fails.txt
                EXPECT "\"coins\": 100" "\"LevelNumber\": 16"
                COUNTS "failed/rewarded/-/admob.high=1" "failed/rewarded/-/admob.all=1" "loaded/rewarded/-/admob=0"
                       "show/rewarded/-/admob=0" "show/rewarded/-/mediation=1"
                       "reward/rewarded/-/mediation=1" "reward/*/*/*=1")
# Nothing to be had: two requests, and nothing shown, paid or loaded.
rewarded_video_scenario(AdsRewardedVideo.NothingToBeHadKeepsTheOfferOpen
                ads_rewarded_video/nothing_to_be_had.txt
                EXPECT "\"coins\": 50"
                COUNTS "request/rewarded/-/*=2" "show/*/*/*=0" "reward/*/*/*=0"
                       "loaded/rewarded/*/*=0")
