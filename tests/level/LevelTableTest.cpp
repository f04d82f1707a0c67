// The level table, checked row by row through what opening each level does to the scene:
// which case is shown, which tool comes first with which pictures, where the glue spot and
// sticker hint go, what each tool is told, and whether a sticker step follows.
#include <gtest/gtest.h>

#include "platform/render/SpriteMask.h"
#include "testworld/LevelWorld.h"

namespace cs {
namespace {

// Marks a step that a row doesn't have. It is compared before being used as an index, since
// casting it to size_t would give a huge number.
constexpr int kNone = -1;
// Unchanged means that opening the level doesn't touch IsStiker, while No means that it writes
// false. In a fresh scene both end as false, so the difference shows only when the flag is set
// beforehand.
enum StickerFollows { Unchanged = -1, No = 0, Yes = 1 };

// Holds what one level should look like once opened. The letters in caseCall and tool choose which
// of the other fields are checked, so a field that doesn't apply to a row holds a filler value
// that no check reads.
struct Expected {
    int level;
    char caseCall;  // 'C' SetCase, 'P' SetCasePostion, '-' none
    // Used with 'C' and 'P'. For '-' it is ignored, and the case shown comes from the glitter tool
    // instead.
    int caseIndex;
    // Compared with the scale of the pattern panel, and for 'C' rows only.
    Vec3 scale;
    // 'p' paint SetColor(first, second), 'g' glitter SetGliter(first, second), 't' pattern
    // SetPetran(first)
    char tool;
    // For paint, these are the PrefabImg and paintcolor indexes. For glitter, they are the picture
    // and particle index and then the case to show. For a pattern, the first is the picture and
    // the second is unused. Level 2 with 0, 1 therefore means glitter 0 on case 1.
    int first, second;
    // Index of the accessory picture. With kNone the three vectors on the next line go unread, and
    // the two tools must not have been given a landing point.
    int accessory;
    // The spot is compared with a world position in the scene, while gun and accessoryLanding are
    // compared with the numbers handed to the tools. The two kinds are on very different scales,
    // as -0.48 and 138 in the first row show.
    Vec3 gun, spot, accessoryLanding;
    int sticker;
    // The hint is a world position, and the landing is the value handed to the sticker tool. Both
    // are read only if the row has a sticker.
    Vec3 hint, stickerLanding;
    StickerFollows isStiker;
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the same
// namespace as Expected. Without it, a failing row would be printed as raw bytes instead of its
// level number.
void PrintTo(const Expected& expected, std::ostream* os) {
    *os << "level " << expected.level;
}

// clang-format off
const Expected kRows[] = {
    {1, 'C', 0, {0.6f, 0.75f, 0}, 'p', 2, 0,   0, {138, 853, 0}, {-0.48f, 0.14f, 0}, {4, 920, 0},     kNone, {}, {}, No},
    {2, '-', 0, {},               'g', 0, 1,   2, {141, 635, 0}, {-0.44f, -0.78f, 0}, {5, 743, 0},    2, {-0.35f, -1.73f, 0}, {-68, 450, 0}, Yes},
    {3, 'C', 0, {0.6f, 0.75f, 0}, 't', 3, 0,   3, {305, 1286, 0}, {0.43f, 2.39f, 0}, {174, 1356, 0},  0, {-0.64f, -0.64f, 0}, {-121, 731, 0}, Yes},
    {4, 'P', 5, {},               'g', 4, 5,   4, {309, 1257, 0}, {0.46f, 2.31f, 0}, {185, 1341, 0},  17, {0.32f, -0.74f, 0}, {65, 656, 0}, Yes},
    {5, 'C', 0, {0.6f, 0.75f, 0}, 't', 5, 0,   5, {305, 1289, 0}, {0.39f, 2.26f, 0}, {172, 1324, 0},  kNone, {}, {}, Unchanged},
    {6, 'C', 1, {0.6f, 1, 0},     't', 6, 0,   6, {299, 1037, 0}, {0.4f, 1.14f, 0}, {173, 1111, 0},   1, {0, -1.39f, 0}, {0, 579, 0}, Yes},
    {7, 'C', 1, {0.6f, 1, 0},     't', 7, 0,   7, {149, 721, 0}, {-0.45f, -0.86f, 0}, {13, 785, 0},   2, {-0.5f, -1.59f, 0}, {-97, 548, 0}, Yes},
    {8, '-', 0, {},               'g', 1, 1,   8, {149, 1060, 0}, {-0.48f, 1.44f, 0}, {0, 1164, 0},   7, {0, -0.5f, 0}, {13, 751, 0}, Yes},
    {9, 'C', 2, {0.6f, 1, 0},     't', 9, 0,   9, {316, 996, 0}, {0.54f, 0.93f, 0}, {199, 1074, 0},   3, {0, 0, 0}, {-5, 795, 0}, Yes},
    {10, 'C', 2, {0.6f, 1, 0},    't', 10, 0,  10, {329, 1127, 0}, {0.48f, 1.54f, 0}, {157, 1177, 0}, 4, {0, -0.99f, 0}, {-1, 596, 0}, Yes},
    {11, 'C', 2, {0.6f, 1, 0},    't', 11, 0,  11, {248, 907, 0}, {0.17f, 0.47f, 0}, {38, 1013, 0},   9, {0, 2.34f, 0}, {24, 1306, 0}, Yes},
    {12, 'C', 2, {0.6f, 1, 0},    't', 12, 0,  12, {150, 649, 0}, {-0.22f, -0.84f, 0}, {48, 727, 0},  6, {0.11f, 0.58f, 0}, {18, 899, 0}, Yes},
    {13, 'C', 3, {1, 1, 0},       't', 13, 0,  13, {289, 1195, 0}, {0.35f, 1.91f, 0}, {167, 1277, 0}, kNone, {}, {}, No},
    {14, 'C', 3, {1, 1, 0},       't', 14, 0,  14, {142, 766, 0}, {-0.46f, -0.26f, 0}, {9, 844, 0},   11, {0.35f, 1.89f, 0}, {63, 1165, 0}, Yes},
    {15, '-', 0, {},              'g', 3, 3,   kNone, {}, {}, {},                                     16, {0.01f, 0.39f, 0}, {0, 867, 0}, Unchanged},
    {16, 'C', 3, {1, 1, 0},       't', 16, 0,  16, {289, 1190, 0}, {0.35f, 1.91f, 0}, {172, 1277, 0}, 12, {-0.03f, -0.19f, 0}, {0, 700, 0}, Yes},
    {17, 'C', 4, {1, 1, 0},       't', 17, 0,  17, {307, 1028, 0}, {0.42f, 1.05f, 0}, {167, 1101, 0}, 13, {0, -0.94f, 0}, {-5, 614, 0}, Yes},
    {18, 'C', 4, {1, 1, 0},       't', 18, 0,  18, {302, 1123, 0}, {0.42f, 1.53f, 0}, {171, 1258, 0}, 14, {-0.26f, -0.94f, 0}, {-46, 663, 0}, Yes},
    {19, 'C', 4, {1, 1, 0},       't', 19, 0,  19, {298, 1114, 0}, {0.42f, 1.53f, 0}, {171, 1258, 0}, 15, {-0.26f, -0.94f, 0}, {-46, 663, 0}, Yes},
    {20, 'C', 4, {1, 1, 0},       't', 20, 0,  20, {280, 1173.86f, 0}, {0.28f, 1.53f, 0}, {149, 1214, 0}, kNone, {}, {}, No},
    {21, 'C', 0, {1, 1, 0},       't', 21, 0,  21, {305, 1293, 0}, {0.45f, 2.43f, 0}, {178, 1368, 0}, kNone, {}, {}, Unchanged},
    {22, 'C', 5, {1, 1, 0},       'p', 2, 2,   kNone, {}, {}, {},                                     19, {0.53f, -0.74f, 0}, {97, 658, 0}, Unchanged},
    {23, 'P', 5, {},              'g', 5, 5,   23, {119, 554, 0}, {-0.49f, -1.41f, 0}, {0, 610, 0},   18, {-0.596f, 1.23f, 0}, {-121, 1020, 0}, Yes},
};
// clang-format on

void ExpectNear(Vec3 got, Vec3 want, const char* what) {
    // The axes are compared one by one within a small tolerance, because positions that have
    // passed through transforms may not come back bit for bit.
    EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
    EXPECT_NEAR(got.z, want.z, 1e-4f) << what;
}

// The fixture holds no state. Each row builds its own world inside the test body.
class LevelTableRows : public ::testing::TestWithParam<Expected> {};

TEST_P(LevelTableRows, OpeningTheLevelSetsUpItsRow) {
    const Expected& expected = GetParam();
    LevelWorld world;
    StandInLevel standIns(world);
    LevelScene& controller = standIns.Start(expected.level);
    SCOPED_TRACE("level " + std::to_string(expected.level));
    EXPECT_TRUE(world.Errors().empty()) << world.Errors().front();
    EXPECT_EQ(controller.LvlNumber, expected.level);

    // The case: the mask follows the case it is set for; SetCase also shows it.
    int shownCase = expected.caseCall == 'C' ? expected.caseIndex
                                             : (expected.tool == 'g' ? expected.second : kNone);
    // Both kinds of call give the mask the picture, scale and position of the chosen case. Rows
    // with '-', such as level 2, make no such call, so the mask isn't examined for them.
    if (expected.caseCall != '-') {
        SceneObject* phone = controller.PhoneCase[static_cast<size_t>(expected.caseIndex)].Get();
        EXPECT_EQ(controller.Mask->Get<SpriteMask>()->sprite->name,
                  "masks" + std::to_string(expected.caseIndex));
        EXPECT_EQ(controller.Mask->GetTransform().LocalScale(), phone->GetTransform().LocalScale());
        EXPECT_EQ(controller.Mask->GetTransform().LocalPosition(),
                  phone->GetTransform().LocalPosition());
    }
    if (expected.caseCall == 'C')
        ExpectNear(controller.PattranPanal->GetTransform().LocalScale(), expected.scale, "scale");
    // Checks every case, not just the expected one, so a second case left visible fails. On level
    // 4 the 'P' call only places the mask, and case 5 is shown because the glitter tool names it.
    for (int c = 0; c < LevelStandIns::kCases; ++c)
        EXPECT_EQ(controller.PhoneCase[static_cast<size_t>(c)]->ActiveSelf(), c == shownCase)
            << "case " << c;
    // A row with neither a 'C' call nor glitter would leave shownCase at kNone. The test has to
    // stop then, because the next line uses it as an index.
    ASSERT_NE(shownCase, kNone);
    EXPECT_EQ(controller.mobile, controller.PhoneCase[static_cast<size_t>(shownCase)]);

    // The first tool.
    auto* tools = controller.panalObjs.data();
    switch (expected.tool) {
        case 'p':
            EXPECT_TRUE(tools[1]->ActiveSelf());
            // Tools 0 and 1 are both shown in a scene that no row has touched, as the test for
            // levels outside the table confirms. Hiding the other tool is therefore part of the
            // row's work and needs its own check.
            EXPECT_FALSE(tools[0]->ActiveSelf());
            EXPECT_TRUE(controller.ProgressBar->ActiveSelf());
            // Picture and colour are chosen separately: levels 1 and 22 both use PrefabImg2, but
            // with paintcolor[0] and paintcolor[2].
            EXPECT_EQ(LevelWorld::SpriteName(controller.prefab),
                      "PrefabImg" + std::to_string(expected.first));
            EXPECT_EQ(LevelWorld::Renderer(controller.prefab).GetColor(),
                      controller.paintcolor[static_cast<size_t>(expected.second)]);
            break;
        case 'g':
            EXPECT_TRUE(tools[5]->ActiveSelf());
            EXPECT_FALSE(tools[0]->ActiveSelf());
            EXPECT_TRUE(controller.ProgressBar->ActiveSelf());
            // Glitter keeps the mask hidden while it is in use, even on levels 4 and 23, where the
            // mask has just been fitted to case 5. LevelFun2 shows it on those two levels after
            // the bottle step.
            EXPECT_FALSE(controller.Mask->ActiveSelf());
            EXPECT_TRUE(controller.mobile->Child(1)->ActiveSelf());
            EXPECT_TRUE(controller.forGliter[static_cast<size_t>(expected.first)]->ActiveSelf());
            EXPECT_EQ(
                LevelWorld::SpriteName(controller.forGliter[static_cast<size_t>(expected.first)]),
                "GliterImages" + std::to_string(expected.first));
            EXPECT_TRUE(
                controller.ParticalsSpray[static_cast<size_t>(expected.first)]->ActiveSelf());
            // The spray must be given the same particle object that was activated above. Otherwise
            // one effect would be visible while the tool drove another.
            EXPECT_EQ(standIns.spray->particles,
                      controller.ParticalsSpray[static_cast<size_t>(expected.first)]);
            EXPECT_EQ(standIns.spray->bottle->name, "BotolImg" + std::to_string(expected.first));
            EXPECT_EQ(LevelWorld::SpriteName(controller.Can),
                      "images" + std::to_string(expected.first));
            break;
        case 't':
            EXPECT_TRUE(tools[0]->ActiveSelf());
            EXPECT_FALSE(tools[1]->ActiveSelf());
            // Pattern levels open without the progress bar, unlike the paint and glitter levels
            // above.
            EXPECT_FALSE(controller.ProgressBar->ActiveSelf());
            EXPECT_EQ(LevelWorld::SpriteName(tools[0]),
                      "Pattren_images" + std::to_string(expected.first));
            // The picture on the tool and the one on the case have to match, so that what is
            // applied is what was dragged.
            EXPECT_EQ(controller.PattranPanal->GetSprite()->name,
                      "Pattren_images" + std::to_string(expected.first));
            break;
    }
    // The spray is loaded on glitter levels only. Any load on a paint or pattern level is an
    // error.
    if (expected.tool != 'g') {
        EXPECT_EQ(standIns.spray->loads, 0);
    }

    // Accessory step: glue gun landing, glue spot, accessory pictures and landing.
    if (expected.accessory == kNone) {
        // Empty lists prove that neither tool was told anything, which is stronger than finding a
        // default landing point.
        EXPECT_TRUE(standIns.glueGun->landings.empty());
        EXPECT_TRUE(standIns.accessoryTool->landings.empty());
    } else {
        // Exactly one landing is expected. The assertion also guards the access to element 0 on
        // the next line.
        ASSERT_EQ(standIns.glueGun->landings.size(), 1u);
        ExpectNear(standIns.glueGun->landings[0], expected.gun, "glue gun landing");
        ExpectNear(controller.Steps[0]->GetTransform().Position(), expected.spot, "glue spot");
        // The controller keeps the spot in AccessLocation as well as in the object's position, and
        // the two must agree.
        ExpectNear(controller.AccessLocation, expected.spot, "AccessLocation");
        std::string picture = "Access_images" + std::to_string(expected.accessory);
        EXPECT_EQ(LevelWorld::SpriteName(controller.Accessories), picture);
        EXPECT_EQ(LevelWorld::SpriteName(controller.AccessoriesIndicator), picture);
        ASSERT_EQ(standIns.accessoryTool->landings.size(), 1u);
        ExpectNear(standIns.accessoryTool->landings[0], expected.accessoryLanding,
                   "accessory landing");
    }
    // Level 11 is the one row that moves the accessory hint. All the others must leave it where
    // the scene put it, which also catches a shift meant for level 11 leaking into another row.
    ExpectNear(controller.AccessoriesIndicator->GetTransform().LocalPosition(),
               expected.level == 11 ? Vec3{0.02f, 0.72f, 0} : LevelStandIns::kIndicatorStart,
               "accessory hint");

    // Sticker step.
    if (expected.sticker == kNone) {
        EXPECT_TRUE(standIns.stickerTool->landings.empty());
    } else {
        // The sticker tool and its hint share one picture, in the same way as the accessory and
        // its indicator above.
        std::string picture = "Sticker_images" + std::to_string(expected.sticker);
        EXPECT_EQ(LevelWorld::SpriteName(tools[4]), picture);
        EXPECT_EQ(LevelWorld::SpriteName(controller.StikerInd), picture);
        ExpectNear(controller.StikerInd->GetTransform().Position(), expected.hint, "sticker hint");
        ExpectNear(controller.StikerLocation, expected.hint, "StikerLocation");
        ASSERT_EQ(standIns.stickerTool->landings.size(), 1u);
        ExpectNear(standIns.stickerTool->landings[0], expected.stickerLanding, "sticker landing");
    }
    // Unchanged and No both expect false here, because the flag starts out false.
    // LevelsWithoutAStickerStepKeepWhatIsStikerWasFor5And21Only tells them apart by setting it to
    // true first.
    EXPECT_EQ(controller.IsStiker, expected.isStiker == Yes);

    // Later tools wait for their steps.
    EXPECT_FALSE(tools[2]->ActiveSelf());
    EXPECT_FALSE(tools[3]->ActiveSelf());
    EXPECT_FALSE(tools[4]->ActiveSelf());
    EXPECT_FALSE(controller.Steps[0]->ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(AllLevels, LevelTableRows, ::testing::ValuesIn(kRows),
                         [](const auto& info) {
                             // Test names must be unique and made of letters and digits. The level
                             // number provides that as long as no level has two rows.
                             return "Level" + std::to_string(info.param.level);
                         });

TEST(LevelTable, RowsOnlyForLevels1To23) {
    EXPECT_EQ(FindLevelRow(0), nullptr);
    EXPECT_EQ(FindLevelRow(24), nullptr);
    for (int n = 1; n <= 23; ++n) {
        // Asserted rather than expected, because the next line dereferences the result. That line
        // then rules out a lookup that is off by one.
        ASSERT_NE(FindLevelRow(n), nullptr);
        EXPECT_EQ(FindLevelRow(n)->level, n);
    }
}

// Covers effects that belong to a few levels and so have no column in kRows. Each level checks all
// five, so an effect that spreads to another level is caught too.
TEST(LevelTable, ExtraCaseActions) {
    struct Case {
        int level;
        bool caseZeroLayerShown, uperShown, case5MaskOn, bottleHasImage6, bg7HasImage7;
    };
    for (Case testCase :
         {Case{1, true, true, false, false, false}, Case{4, false, false, false, false, false},
          Case{23, false, false, false, false, false}, Case{22, false, true, true, true, true},
          Case{3, false, true, false, false, false}}) {
        LevelWorld world;
        StandInLevel standIns(world);
        LevelScene& controller = standIns.Start(testCase.level);
        SCOPED_TRACE("level " + std::to_string(testCase.level));
        EXPECT_EQ(controller.PhoneCase[0]->Child(1)->ActiveSelf(), testCase.caseZeroLayerShown);
        EXPECT_EQ(controller.uper->ActiveSelf(), testCase.uperShown);
        // Levels 4, 22 and 23 all use case 5, but only level 22 turns on the mask inside it.
        // Levels 4 and 23 are in the list to prove that the case alone doesn't decide this.
        EXPECT_EQ(controller.PhoneCase[5]->Child(0)->Get<SpriteMask>()->Enabled(),
                  testCase.case5MaskOn);
        // Comparing the result of the name test with a flag lets the same line demand the picture
        // on level 22 and its absence elsewhere.
        EXPECT_EQ(LevelWorld::SpriteName(controller.panalObjs[1]) == "images6",
                  testCase.bottleHasImage6);
        EXPECT_EQ(LevelWorld::SpriteName(controller.bgcolor[7]) == "images7",
                  testCase.bg7HasImage7);
    }
}

TEST(LevelTable, LevelsWithoutAStickerStepKeepWhatIsStikerWasFor5And21Only) {
    for (int level : {5, 21, 15, 22, 13}) {
        LevelWorld world;
        StandInLevel standIns(world);
        // The flag is raised before Start, because Start applies the row. Levels 5, 21, 15 and 22
        // leave it true, while 13 writes false over it.
        standIns.level->IsStiker = true;
        LevelScene& controller = standIns.Start(level);
        EXPECT_EQ(controller.IsStiker, level != 13) << "level " << level;
    }
}

// With no row found, the scene keeps the state it was built with: no case chosen, both first tools
// still shown and nothing logged. Levels 0 and 24 sit directly outside the two ends of the table.
TEST(LevelTable, LevelOutsideTheTableSetsNothingUp) {
    for (int level : {0, 24}) {
        LevelWorld world;
        StandInLevel standIns(world);
        LevelScene& controller = standIns.Start(level);
        EXPECT_EQ(controller.mobile, nullptr);
        EXPECT_TRUE(controller.panalObjs[0]->ActiveSelf());
        EXPECT_TRUE(controller.panalObjs[1]->ActiveSelf());
        EXPECT_FALSE(controller.ProgressBar->ActiveSelf());
        // Counts can't be negative, so a sum of zero means that each of them is zero.
        EXPECT_EQ(standIns.spray->loads + standIns.glueGun->landings.size() +
                      standIns.stickerTool->landings.size(),
                  0u);
        EXPECT_TRUE(world.Errors().empty());
    }
}

TEST(LevelTable, MissingReferenceIsLoggedByNameAndStopsTheRow) {
    LevelWorld world;
    StandInLevel standIns(world);
    // Two pictures leave indexes 0 and 1, so reading index 3 fails. The list is cut before Start,
    // since the row is applied there.
    standIns.level->Access_images.resize(2);  // level 3 needs Access_images[3]
    LevelScene& controller = standIns.Start(3);
    // A single error shows that the row stops at the first fault instead of failing again at later
    // steps. The sticker step and the IsStiker flag come after it, so both stay untouched although
    // level 3 normally sets them.
    ASSERT_EQ(world.Errors().size(), 1u);
    EXPECT_NE(world.Errors()[0].find("Access_images[3]"), std::string::npos) << world.Errors()[0];
    EXPECT_TRUE(standIns.stickerTool->landings.empty()) << "the sticker comes after the accessory";
    EXPECT_FALSE(controller.IsStiker);
}

}  // namespace
}  // namespace cs
