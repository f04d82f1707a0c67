# The pattern cut scene played by script (tests/scenarios/patcut). Each event named in
# BOTH_CHANNELS must reach both analytics channels.

cs_scenario_test(PatCut.CutToShop patcut/cut_to_shop.txt
                 BOTH_CHANNELS cover_cutter_start cover_cutter_end
                 EXPECT "NextStriker_inter_PatCutScene" "\"name\": \"Loading\"" "\"name\": \"Shop\"")
cs_scenario_test(PatCut.StopBeforeTheGate patcut/stop_before_gate.txt
                 BOTH_CHANNELS cover_cutter_start cover_cutter_end)
cs_scenario_test(PatCut.ReleaseBeforeTheDock patcut/release_before_dock.txt
                 BOTH_CHANNELS cover_cutter_start cover_cutter_end)
# The game-event channel has the scene's name as it is, the design events its lower case.
cs_scenario_test(PatCut.Home patcut/home.txt
                 EXPECT "PatCutScene_home_btn_click" "patcutscene_home_btn_click"
                        "\"name\": \"Loading\"" "\"name\": \"FreeStyleSelection\"")
