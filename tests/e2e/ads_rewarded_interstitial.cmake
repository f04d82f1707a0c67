# AdMob's rewarded interstitials played through the real game
# (tests/scenarios/ads_rewarded_interstitial): a level's double-coins offer paid once by one,
# the rewarded video taking over when every tier fails, and nothing shown or paid when neither
# can be had.
#
# Besides what cs_scenario_test greps for, each run's advert records are counted by
# cs_ads_scenario with patterns ACTION/KIND/FORMAT/NETWORK=N: FORMAT is a record's own format
# ("-" for a record without one), NETWORK may name a tier too (admob.high).
# No rewarded video anywhere: the high tier loaded at start-up shows for the first tap and
# pays once (50 + 50 coins, never 150); the second tap, while it is pending, is ignored.
cs_ads_scenario(AdsRewardedInterstitial.DoubleCoinsPaidOnce
                ads_rewarded_interstitial/double_coins_by_interstitial.txt
                EXPECT "\"coins\": 100" "\"LevelNumber\": 16" "\"format\": \"rewarded-interstitial\""
                COUNTS "request/rewarded/-/*=2"
                       "loaded/rewarded/rewarded-interstitial/admob.high=2"
                       "show/rewarded/rewarded-interstitial/admob.high=1"
                       "reward/rewarded/rewarded-interstitial/admob.high=1"
                       "show/rewarded/-/*=0" "reward/*/*/*=1" FIELDS action,kind,format,network)
# Every tier fails: three loads and three failures at start-up, and the mediation video pays
# instead (shown by the mediation layer itself, so AdMob's chain is not started again).
cs_ads_scenario(AdsRewardedInterstitial.AllTiersFailTheVideoPays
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
                       "reward/rewarded/-/mediation=1" "reward/*/*/*=1" FIELDS action,kind,format,network)
# Nothing to be had: the start-up chain's three failed loads, the two requests, and nothing
# shown, paid or loaded (the rewarded units fail their loads too).
cs_ads_scenario(AdsRewardedInterstitial.NothingToShowPaysNothing
                ads_rewarded_interstitial/nothing_to_show.txt
                EXPECT "\"coins\": 50"
                COUNTS "request/rewarded/-/*=2" "load/rewarded/rewarded-interstitial/*=3"
                       "failed/rewarded/rewarded-interstitial/*=3" "show/*/*/*=0"
                       "reward/*/*/*=0" "loaded/rewarded/-/*=0" FIELDS action,kind,format,network)
