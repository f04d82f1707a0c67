# Free style played by script (tests/scenarios/freestyle).
cs_scenario_test(FreeStyle.SprayToShop freestyle/spray_to_shop.txt
                 EXPECT "NextAsseccories_inter_freeStyleGameplay" "\"name\": \"Loading\"")

# A stored case and mode without their elements: the run goes on with case 0 in the spray
# mode, and the log names both keys with their values (so this one expects errors).
set(dir ${CMAKE_CURRENT_BINARY_DIR}/FreeStyle.UnknownCaseAndMode)
add_test(NAME FreeStyle.UnknownCaseAndMode
         COMMAND sh -c "rm -rf '${dir}' && '${app}' --headless --script '${PROJECT_SOURCE_DIR}/tests/scenarios/freestyle/unknown_case_and_mode.txt' --report '${dir}.json' --data-dir '${dir}' && grep -q '\"ok\": true' '${dir}.json' && grep -q 'CaseNumber.* 99 has no element' '${dir}.json' && grep -q 'ModeNumber.* 7 has no element' '${dir}.json' && test $(grep -c 'has no element' '${dir}.json') -eq 2")
set_tests_properties(FreeStyle.UnknownCaseAndMode PROPERTIES
                     ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=offscreen" LABELS e2e TIMEOUT 120)

# The glitter mode: the shaker comes only after its moment, glitters the case, takes another
# glitter and is put away by Next; its start and end reach both analytics channels.
cs_scenario_test(FreeStyle.GlitterCase1 freestyle/glitter_case1.txt
                 EXPECT "\"Gliter_start\"" "\"gliter_start\"" "\"Gliter_end\"" "\"gliter_end\"")

# Buying a locked case on the choice screen.
cs_scenario_test(FreeStyle.BuyCase5 freestyle/buy_case5.txt
                 EXPECT "\"Case5\": 1" "\"coins\": 100" "\"CaseNumber\": 5")
