# AdMob's rewarded adverts and the mediation network's video played through the real game
# (tests/scenarios/ads_rewarded_video): a level's double coins paid once by the AdMob advert
# loaded at start-up, the mediation video when every AdMob rewarded unit fails, and nothing
# shown or paid when neither network has one.
#
# Each run's advert records are counted by cs_ads_scenario with patterns
# ACTION/KIND/FORMAT/NETWORK=N, as in ads_rewarded_interstitial.cmake.

# The high tier loaded 5 s in shows for the first tap and pays once (50 + 50, never 150);
# the second tap, while it is pending, is ignored. No mediation video and no rewarded
# interstitial shows.
cs_ads_scenario(AdsRewardedVideo.DoubleCoinsPaidOnceByAdmob
                ads_rewarded_video/double_coins_by_admob.txt
                EXPECT "\"coins\": 100" "\"LevelNumber\": 16"
                COUNTS "request/rewarded/-/*=2" "show/rewarded/-/admob.high=1"
                       "reward/rewarded/-/admob.high=1" "show/rewarded/*/mediation=0"
                       "show/rewarded/rewarded-interstitial/*=0" "reward/*/*/*=1"
                       "load/rewarded/-/admob.medium=0" FIELDS action,kind,format,network)
# AdMob's three rewarded tiers fail at start-up: the mediation video pays instead (the
# mediation layer's own show starts no AdMob chain).
cs_ads_scenario(AdsRewardedVideo.MediationVideoWhenAdmobFails
                ads_rewarded_video/mediation_when_admob_fails.txt
                EXPECT "\"coins\": 100" "\"LevelNumber\": 16"
                COUNTS "failed/rewarded/-/admob.high=1" "failed/rewarded/-/admob.all=1" "loaded/rewarded/-/admob=0"
                       "show/rewarded/-/admob=0" "show/rewarded/-/mediation=1"
                       "reward/rewarded/-/mediation=1" "reward/*/*/*=1" FIELDS action,kind,format,network)
# Nothing to be had: two requests, and nothing shown, paid or loaded.
cs_ads_scenario(AdsRewardedVideo.NothingToBeHadKeepsTheOfferOpen
                ads_rewarded_video/nothing_to_be_had.txt
                EXPECT "\"coins\": 50"
                COUNTS "request/rewarded/-/*=2" "show/*/*/*=0" "reward/*/*/*=0"
                       "loaded/rewarded/*/*=0" FIELDS action,kind,format,network)
