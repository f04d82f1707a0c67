# The shop played by script (tests/scenarios/shop): buying a customise variant with coins and
# finding it still bought in the next run, one coin short, the first visit and a cover played,
# a slot's steps and what each stores, a video cover (and one without internet), and the
# special-level offer on every third reward panel.
cs_scenario_test(Shop.BuysAWallWithExactlyItsPrice shop/buy_wall.txt
                 EXPECT "\"ShopWallpaper2\": 1" "\"coins\": 0" "\"ShopWallpaper\": 2")
cs_scenario_test(Shop.ABoughtWallStartsUnlockedInTheNextRun shop/buy_wall.txt
                 SECOND_RUN shop/bought_wall_again.txt
                 EXPECT "\"ShopWallpaper2\": 1" "\"coins\": 0")
cs_scenario_test(Shop.OneCoinShortBuysNothing shop/buy_wall_short.txt
                 EXPECT "\"coins\": 49")
cs_scenario_test(Shop.TheFirstVisitThenACoverPlaysItsLevel shop/first_visit_cover.txt
                 EXPECT "\"shopToturial\": 1" "\"LevelNumber\": 1" "\"Loading\"" "\"LevelCut\""
                        "ShopPhoneCover_1_click" "shopphonecover_1_click")
cs_scenario_test(Shop.SlotStepsStoreOnlyBackStepsAndTheTick shop/slot_steps.txt
                 EXPECT "\"ShopShelf\": 3")
cs_scenario_test(Shop.TheSpecialOfferOpensOnEveryThirdRewardPanel shop/special_offer_every_third.txt
                 EXPECT "\"LevelEnd15\": 1")
cs_scenario_test(Shop.AVideoCoverUnlocksAndPlaysItsRewardedLevel shop/video_cover.txt
                 EXPECT "\"Level7\": 1" "\"LevelNumber\": 7" "Shop_reward_Level7")
cs_scenario_test(Shop.WithoutInternetAVideoCoverShowsTheNoticeAndStaysLocked
                 shop/video_no_internet.txt EXPECT "\"ads\": \\[\\]")
