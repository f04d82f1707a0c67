# The game's adverts played through the real game (tests/scenarios/ads): rewarded offers paid
# once, the app-open advert at start, after an interstitial and past its four hours, a
# refused consent, where an interstitial comes from when a network has none, the interval
# between timed interstitials and the review switch.
#
# Besides what cs_scenario_test greps for, each run's advert records are counted by
# cs_ads_scenario with patterns ACTION/KIND/NETWORK/PLACEMENT=N and its events with
# CHANNEL/NAME=N (see ScenarioTest.cmake and scripts/ad_counts.cmake).
# Rewarded offers, each tapped twice: one video shows and pays once.
cs_ads_scenario(AdsPlay.DoubleCoinsPaidOnce ads/double_coins_paid_once.txt
                EXPECT "\"coins\": 100" "\"LevelNumber\": 16"
                COUNTS "request/rewarded/*/LevelScene_reward_doublecoins=2"
                       "show/rewarded/*/*=1" "reward/rewarded/*/*=1" FIELDS action,kind,network,placement)
cs_ads_scenario(AdsPlay.ChestPaidOnce ads/chest_paid_once.txt
                EXPECT "\"Reward1\": 1" "\"TotalKeys\": 1" "\"coins\": 150"
                COUNTS "request/rewarded/*/LevelScene_reward_reward=2"
                       "show/rewarded/*/*=1" "reward/rewarded/*/*=1" FIELDS action,kind,network,placement)
cs_ads_scenario(AdsPlay.SpecialLevelPaidOnce ads/special_level_paid_once.txt
                EXPECT "\"LevelNumber\": 13" "\"coins\": 50"
                COUNTS "request/rewarded/*/LevelScene_reward_specialvl=2"
                       "show/rewarded/*/*=1" "reward/rewarded/*/*=1"
                EVENTS "firebase/special_level_13=1" FIELDS action,kind,network,placement)
cs_ads_scenario(AdsPlay.VideoItemPaidOnce ads/video_item_paid_once.txt
                EXPECT "\"Level7\": 1" "\"coins\": 40"
                COUNTS "request/rewarded/*/Shop_reward_Level7=2"
                       "show/rewarded/*/*=1" "reward/rewarded/*/*=1" FIELDS action,kind,network,placement)
# Closed early, the item's video pays nothing; the next one, watched, unlocks it.
cs_ads_scenario(AdsPlay.VideoItemClosedEarlyPaysNothing ads/video_item_closed_early.txt
                EXPECT "\"Level7\": 1"
                COUNTS "show/rewarded/*/*=2" "reward/rewarded/*/*=1" FIELDS action,kind,network,placement)

# The app-open advert: at start, none right after an interstitial, one once the block lifts.
cs_ads_scenario(AdsPlay.AppOpenNotRightAfterAnInterstitial ads/appopen_after_interstitial.txt
                COUNTS "show/app-open/admob/*=2" "show/interstitial/*/Loading_inter=1"
                EVENTS "firebase/AppOpen_LevelCut=1" "firebase/AppOpen_LevelScene=1" FIELDS action,kind,network,placement)
# Past four hours: not shown, a fresh one loaded (the third load), which the next return shows.
cs_ads_scenario(AdsPlay.AppOpenExpiredIsLoadedAfresh ads/appopen_expired.txt
                COUNTS "show/app-open/admob/*=2" "load/app-open/admob/*=3"
                       "loaded/app-open/admob/*=3" FIELDS action,kind,network,placement)

# Consent refused: the offer is asked for, and nothing loads or shows all run.
cs_ads_scenario(AdsPlay.ConsentDeniedStartsNoAdvert ads/consent_denied.txt
                EXPECT "\"coins\": 50"
                COUNTS "request/rewarded/*/LevelScene_reward_doublecoins=1" "load/*/*/*=0"
                       "show/*/*/*=0" FIELDS action,kind,network,placement)

# Where an interstitial comes from: AdMob's three tiers failing end the chain, and with no
# mediation interstitial the loading screen's one comes from AdMob.
cs_ads_scenario(AdsPlay.InterstitialTiersAllFail ads/interstitial_tiers_all_fail.txt
                COUNTS "load/interstitial/admob.high/*=1" "failed/interstitial/admob.high/*=1"
                       "load/interstitial/admob.medium/*=1" "failed/interstitial/admob.medium/*=1"
                       "load/interstitial/admob.all/*=1" "failed/interstitial/admob.all/*=1"
                       "show/*/*/*=0" FIELDS action,kind,network,placement)
cs_ads_scenario(AdsPlay.InterstitialFromAdmobWhenMediationHasNone
                ads/interstitial_mediation_fails.txt
                COUNTS "show/interstitial/admob/Loading_inter=1"
                       "show/interstitial/mediation/*=0" FIELDS action,kind,network,placement)
cs_ads_scenario(AdsPlay.InterstitialFromMediationWhenAdmobFirstHasNone
                ads/interstitial_admob_first_fails.txt
                COUNTS "show/interstitial/mediation/Loading_inter=1"
                       "show/interstitial/admob/*=0" "failed/interstitial/admob/*=3" FIELDS action,kind,network,placement)

# The interval (remote AdTimer 5): a timed loading screen's interstitial, none on the next one
# 2 s later, and a fixed one right after; the review switch on the same way shows none.
cs_ads_scenario(AdsPlay.TimedInterstitials ads/timed_interstitials.txt
                COUNTS "request/interstitial/*/Loading_inter=1"
                       "show/interstitial/*/Loading_inter=1"
                       "show/interstitial/*/freeStyleGameplay=1" "show/interstitial/*/*=2" FIELDS action,kind,network,placement)
cs_ads_scenario(AdsPlay.ReviewSwitchShowsNoInterstitial ads/review_switch_no_interstitial.txt
                COUNTS "request/interstitial/*/Loading_inter=3"
                       "request/interstitial/*/freeStyleGameplay=1" "show/interstitial/*/*=0"
                       "load/interstitial/admob/*=0" FIELDS action,kind,network,placement)
