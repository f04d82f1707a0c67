# The simulated advert networks played through the real game (tests/scenarios/ads).
cs_scenario_test(Ads.RewardedClosedByHand ads/rewarded_closed_by_hand.txt
                 EXPECT "\"coins\": 100" "\"action\": \"reward\"" "\"network\": \"mediation\"")
cs_scenario_test(Ads.RewardedFallsBackToAdmob ads/rewarded_falls_back_to_admob.txt
                 EXPECT "\"coins\": 100" "\"tier\": \"medium\"")
cs_scenario_test(Ads.RewardedClosedEarlyPaysOnlyAWatchedOne ads/rewarded_closed_early.txt
                 EXPECT "\"coins\": 100" "\"action\": \"reward\"")
