# The advert timers, the remote settings and the analytics services played through the real
# game (tests/scenarios/ads).

# The idle interstitial: digits from 27 s, the request at 30 s, the advert a second later;
# a tap during the countdown cancels it.
cs_scenario_test(Ads.IdleInterstitialAfterThirtySeconds ads/idle_interstitial.txt
                 EXPECT "\"placement\": \"ModeSelectionIdle_inter\"" "\"action\": \"show\"")
cs_scenario_test(Ads.IdleCountdownEndsAtATap ads/idle_tap_cancels.txt
                 REJECT "Idle_inter" "\"action\": \"show\"")

# The interval A/B test: the remote value's arm, the game analytics' arm, a stored arm kept.
cs_scenario_test(Ads.IntervalArmZero ads/interval_arm_0.txt EXPECT "\"AdsTimerAB\": 0")
cs_scenario_test(Ads.IntervalArmTwo ads/interval_arm_2.txt EXPECT "\"AdsTimerAB\": 1")
cs_scenario_test(Ads.IntervalArmThree ads/interval_arm_3.txt EXPECT "\"AdsTimerAB\": 2")
cs_scenario_test(Ads.IntervalArmFromTheGameAnalytics ads/interval_arm_analytics.txt
                 EXPECT "\"AdsTimerAB\": 2")
cs_scenario_test(Ads.IntervalArmKeptOnTheNextStart ads/interval_arm_analytics.txt
                 SECOND_RUN ads/interval_arm_kept.txt EXPECT "\"AdsTimerAB\": 2")

# A remote source that cannot be read: logged, and nothing remote applied.
cs_scenario_test(Ads.FailedFetchLeavesTheBuiltInValues ads/failed_fetch.txt
                 SERVICES "{\"remote\": {\"source\": \"/nonexistent/case-studio-remote.json\"}}"
                 ERROR "case-studio-remote.json"
                 REJECT "\"AdsTimerAB\": [0-9]" "\"ABLvlToModTest\": [0-9]")

# The scene test's level list arm: the first level's end goes to the level list.
cs_scenario_test(Ads.LevelListArmAfterTheFirstLevel ads/levelsection_arm.txt
                 EXPECT "\"ABLvlToModTest\": 2" "\"name\": \"LevelSelection\"")

# The screens' start and end events, and the review asked for until one goes through.
cs_scenario_test(Ads.ScreenStartAndEndEvents ads/screen_events.txt
                 EXPECT "\"name\": \"ModeSelection_Start\"" "\"name\": \"modeselection_start\""
                        "\"name\": \"ModeSelection_End\"" "\"name\": \"modeselection_End\""
                        "\"name\": \"LevelSelection_Start\"")
cs_scenario_test(Ads.ReviewOnceAndNeverAgain ads/review_once.txt
                 SECOND_RUN ads/review_not_again.txt
                 EXPECT "\"showInAppReview\": 1" REJECT "\"name\": \"InAppReview\"" "\"kind\": \"review\"")
