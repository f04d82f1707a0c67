# The free style choice screen: spray mode, case 3, decorate. The choice is stored and
# reported, the fixed in-game interstitial is asked for under the name of the scene it leaves
# for, and that scene is loaded directly.
cs_scenario_test(freestyle_selection_spray_case3 freestyle/spray_case3_arrives.txt
                 EXPECT "\"ModeNumber\": 0" "\"CaseNumber\": 3"
                        "\"name\": \"FreeStyleSelection_Spray\"" "\"name\": \"freestyleselection_spray\""
                        "\"name\": \"FreeStyleSelection_Select_cover\""
                        "\"name\": \"freestyleselection_select_cover\""
                        "\"placement\": \"freeStyleGameplay\"" "\"kind\": \"review\""
                        "\"name\": \"freeStyleGameplay\"")

# The whole way: the choice screen, the free style scene with its stages, and the shop.
cs_scenario_test(freestyle_selection_to_shop freestyle/selection_to_shop.txt
                 EXPECT "\"ModeNumber\": 0" "\"CaseNumber\": 3"
                        "\"name\": \"FreeStyleSelection_Spray\"" "\"name\": \"FreeStyleSelection_Select_cover\""
                        "\"placement\": \"freeStyleGameplay\""
                        "\"placement\": \"NextAsseccories_inter_freeStyleGameplay\""
                        "\"name\": \"Shop\"")
