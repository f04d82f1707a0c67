// The free-style behaviours of the accessory and sticker panels: placed accessories kept in
// their box with a delete cross, the choice buttons that place items, and the panel order.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "level/Accesseries.h"
#include "level/OnAccessories.h"
#include "level/Stikers.h"
#include "platform/anim/Animator.h"
#include "platform/core/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "testworld/TestWorld.h"

namespace cs {
namespace {

// ---------------------------------------------------------------- Accesseries

struct ClampCase {
    // Local positions under the holder: where the item is put, and where it must be once the
    // frames have run.
    Vec3 from, to;
};

class AccesseriesClamp : public ::testing::TestWithParam<ClampCase> {};

// The holder is moved off the origin so that local and world positions differ. An item at local x
// 2.5 sits at world x 2.8, so a clamp done in world space would pull it back and fail the
// on-the-edge case.
TEST_P(AccesseriesClamp, StaysInItsBox) {
    TestWorld world;
    SceneObject& holder = world.Create("Holder");
    holder.GetTransform().SetLocalPosition({0.3f, -0.2f, 0});
    SceneObject& item = world.Create("Item", &holder);
    item.Add<Accesseries>();
    item.GetTransform().SetLocalPosition(GetParam().from);
    world.Frames(2);
    Vec3 position = item.GetTransform().LocalPosition();
    EXPECT_FLOAT_EQ(position.x, GetParam().to.x);
    EXPECT_FLOAT_EQ(position.y, GetParam().to.y);
    EXPECT_FLOAT_EQ(position.z, GetParam().to.z);
}

// The box spans -2.5 to 2.5 in x and -4.5 to 4.5 in y, edges included. Depth is reset to 0 only
// when x or y had to be corrected: {0, 4.6, -1} loses its z, while {2.5, -4.5, 0.2} keeps it.
INSTANTIATE_TEST_SUITE_P(
    Positions, AccesseriesClamp,
    ::testing::Values(ClampCase{{1, 2, 0.7f}, {1, 2, 0.7f}},      // inside: untouched, z too
                      ClampCase{{3, 1, 0.7f}, {2.5f, 1, 0}},      // right edge, z flattened
                      ClampCase{{-9, -9, 0}, {-2.5f, -4.5f, 0}},  // corner
                      ClampCase{{0, 4.6f, -1}, {0, 4.5f, 0}},     // top edge
                      ClampCase{{2.5f, -4.5f, 0.2f}, {2.5f, -4.5f, 0.2f}}));  // on the edge

TEST(Accesseries, DragIsClampedAndTheCrossHides2sAfterTheLastRelease) {
    TestWorld world;
    // The accessory is given no pointer to this object, yet the press is expected to switch it
    // off.
    SceneObject& cage = world.Create("Cage");
    SceneObject& item = world.Create("Item");
    item.Add<BoxCollider>().SetSize({1, 1});
    auto& accessory = item.Add<Accesseries>();
    accessory.Cross = &world.Create("Cross", &item);
    // Hidden beforehand, so finding it active after the press shows that the press turned it on.
    accessory.Cross->SetActive(false);
    world.Frames(1);

    world.PressAt({0, 0, 0});
    EXPECT_FALSE(cage.ActiveSelf());
    EXPECT_TRUE(accessory.Cross->ActiveSelf());
    // The finger ends outside the box on both axes, so the item must stop at the corner (2.5, 4.5)
    // and not follow to (2.7, 4.9).
    world.MoveTo({2.7f, 4.9f, 0}, 6);
    world.Frames(1);
    EXPECT_FLOAT_EQ(item.GetTransform().LocalPosition().x, 2.5f);
    EXPECT_FLOAT_EQ(item.GetTransform().LocalPosition().y, 4.5f);
    world.Release();
    world.Seconds(1.5);
    world.PressAt({2.5f, 4.5f, 0});  // a new touch before the cross hides
    // The first release's 2 s run out half a second into this hold, so a hide left over from that
    // release would show up here.
    world.Seconds(2.5);
    EXPECT_TRUE(accessory.Cross->ActiveSelf()) << "visible while touched";
    world.Release();
    // 1.9 s and then 0.2 s more bracket the 2 s delay, counted from the second release.
    world.Seconds(1.9);
    EXPECT_TRUE(accessory.Cross->ActiveSelf());
    world.Seconds(0.2);
    EXPECT_FALSE(accessory.Cross->ActiveSelf());
}

// ---------------------------------------------------------------- Stikers

struct PlaceCase {
    // Becomes the suffix of the generated test name, so it may hold only letters and digits and
    // must differ between cases.
    const char* name;
    bool accessory;
    // World-space distances from the origin that later items may reach, not distances in the
    // panel's scaled space.
    float halfWidth, halfHeight;
};

class StikersPlace : public ::testing::TestWithParam<PlaceCase> {};

// The panel's offset and scale of 2 separate world from local space. The first item must land on
// the world origin, which is (-0.1, -0.05) inside the panel, so placing it at local zero would
// fail.
TEST_P(StikersPlace, FirstAtTheCentreThenRandomWithinTheArea) {
    TestWorld world;
    // A fixed seed makes the drawn spots, and so the count of distinct ones, the same on each run.
    Random::Seed(7);
    SceneObject& cage = world.Create("Cage");
    SceneObject& casePanel = world.Create("PP");
    casePanel.GetTransform().SetLocalPosition({0.2f, 0.1f, 0});
    casePanel.GetTransform().SetLocalScale({2, 2, 1});
    SceneObject& next = world.Create("NextButton");
    auto& nextAnim = next.Add<Animator>();
    nextAnim.SetEnabled(false);
    SceneObject& button = world.Create("Choice");
    auto& choice = button.Add<Stikers>();
    choice.PP = &casePanel;
    choice.img = std::make_shared<Sprite>();
    choice.AnimNextbtn = &nextAnim;
    // Child order matters: the picture must be the second child, because the loop below reads
    // Child(1) and expects the chosen sprite and scale there.
    choice.prefab = {"Item", [](Engine& engine) -> SceneObject& {
                         SceneObject& item = engine.CreateObject("Item");
                         engine.CreateObject("Frame", &item.GetTransform());
                         engine.CreateObject("Picture", &item.GetTransform()).Add<SpriteRenderer>();
                         return item;
                     }};

    const bool accessory = GetParam().accessory;
    std::set<std::pair<float, float>> spots;
    for (int i = 0; i < 40; ++i) {
        SceneObject* item = accessory ? choice.InstanAccess() : choice.InstanObj();
        ASSERT_NE(item, nullptr);
        Vec3 position = item->GetTransform().Position();
        if (i == 0) {
            EXPECT_FLOAT_EQ(position.x, 0);
            EXPECT_FLOAT_EQ(position.y, 0);
        } else {
            // The small slack absorbs float rounding when a position passes through the panel's
            // scale and offset.
            EXPECT_LE(std::abs(position.x), GetParam().halfWidth + 1e-4f) << i;
            EXPECT_LE(std::abs(position.y), GetParam().halfHeight + 1e-4f) << i;
            spots.insert({position.x, position.y});
        }
        EXPECT_EQ(item->Parent(), &casePanel);
        // Half size under a panel scaled by 2 gives a world scale of 1, so the item keeps its own
        // size.
        EXPECT_FLOAT_EQ(item->GetTransform().LocalScale().x, 0.5f);
        SceneObject* picture = item->Child(1);
        EXPECT_EQ(picture->Get<SpriteRenderer>()->GetSprite(), choice.img);
        EXPECT_FLOAT_EQ(picture->GetTransform().LocalScale().x, accessory ? 1.2f : 1.0f);
    }
    // The set drops repeated spots: of the 39 items after the first, more than 30 must have landed
    // somewhere different.
    EXPECT_GT(spots.size(), 30u) << "later items are spread";
    EXPECT_EQ(accessory ? Dragobj::b : Dragobj::a, 40);
    EXPECT_EQ(accessory ? Dragobj::a : Dragobj::b, 0) << "the other kind is not counted";
    EXPECT_FALSE(cage.ActiveSelf());
    EXPECT_TRUE(nextAnim.Enabled());
}

INSTANTIATE_TEST_SUITE_P(Kinds, StikersPlace,
                         ::testing::Values(PlaceCase{"Sticker", false, 1.5f, 3.5f},
                                           PlaceCase{"Accessory", true, 1.0f, 3.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- OnAccessories

struct UnlockStub : Behaviour, RewardNamed {
    std::string key;
    // Gives the name under which the store holds the unlocked flag; the same name with "Shown"
    // added holds the flag for having been shown.
    std::string RewardKey() const override { return key; }
};

TEST(OnAccessories, ShowsEachUnlockedItemOnlyTheFirstTime) {
    TestWorld world;
    SceneObject& panel = world.Create("Panel");
    auto& on = panel.Add<OnAccessories>();
    struct Row {
        const char* key;
        int unlocked, shown;
        bool visible;
    };
    // Bow is unlocked and new, so it appears; Star is unlocked but was shown before; Moon is still
    // locked.
    const Row rows[] = {{"Bow", 1, 0, true}, {"Star", 1, 1, false}, {"Moon", 0, 0, false}};
    for (const Row& row : rows) {
        SceneObject& item = world.Create(row.key, &panel);
        item.Add<UnlockStub>().key = row.key;
        item.SetActive(false);
        world.store().SetInt(row.key, row.unlocked);
        world.store().SetInt(std::string(row.key) + "Shown", row.shown);
        on.Items.push_back(&item);
    }
    on.EnableAccessories();
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(on.Items[i]->ActiveSelf(), rows[i].visible) << rows[i].key;
    EXPECT_EQ(world.store().GetInt("BowShown"), 1);
    // A locked item must not be marked as shown, or it would stay hidden once it is unlocked.
    EXPECT_EQ(world.store().GetInt("MoonShown"), 0);

    // Hidden by hand so that the second call has something to bring back; the flag set by the
    // first call must stop it.
    on.Items[0]->SetActive(false);
    on.EnableAccessories();
    EXPECT_FALSE(on.Items[0]->ActiveSelf()) << "never shown a second time";
}

struct ShuffleCase {
    int normal, rewarded;
};

class OnAccessoriesShuffle : public ::testing::TestWithParam<ShuffleCase> {};

// Fillers take child positions 0 to 17, so normal and rewarded entries start at 18 or later.
// Finding one between 9 and 17 means that the shuffle moved it there.
TEST_P(OnAccessoriesShuffle, RewardedItemsTakeTheEvenPositions) {
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        TestWorld world;
        Random::Seed(seed);
        SceneObject& panel = world.Create("Panel");
        std::vector<SceneObject*> fillers, normal, rewarded;
        for (int i = 0; i < 18; ++i)
            fillers.push_back(&world.Create("Filler" + std::to_string(i), &panel));
        for (int i = 0; i < GetParam().normal; ++i)
            normal.push_back(&world.Create("Normal" + std::to_string(i), &panel));
        for (int i = 0; i < GetParam().rewarded; ++i)
            rewarded.push_back(&world.Create("Rewarded" + std::to_string(i), &panel));
        auto& on = panel.Add<OnAccessories>();
        on.Normal.assign(normal.begin(), normal.end());
        on.Rewarded.assign(rewarded.begin(), rewarded.end());
        on.ShufleItems();

        // Looks the child up at the time of the call, so it sees the order after the shuffle.
        auto at = [&](int i) { return &panel.GetTransform().Child(i)->Object(); };
        std::set<SceneObject*> placed;
        // Two rewarded entries fill just 10 and 12, since the limit is then 14; four or more fill
        // all of 10, 12, 14 and 16.
        for (int position : {10, 12, 14, 16})
            if (position < 10 + 2 * GetParam().rewarded) {
                SceneObject* entry = at(position);
                EXPECT_NE(std::find(rewarded.begin(), rewarded.end(), entry), rewarded.end())
                    << "seed " << seed << " position " << position << " holds " << entry->Name();
                placed.insert(entry);
            }
        // An entry counted twice would shrink the set, so the size also proves that the positions
        // hold different entries. With five rewarded, one is left over.
        EXPECT_EQ(placed.size(), static_cast<size_t>(std::min(4, GetParam().rewarded)));
        int moved = 0;
        for (int position : {9, 11, 13, 15, 17}) {
            SceneObject* entry = at(position);
            // Searches the test's own copy, because entries that were moved are gone from the
            // component's list. Whatever is not normal must be a filler, so a rewarded entry on an
            // odd position fails.
            bool isNormal = std::find(normal.begin(), normal.end(), entry) != normal.end();
            if (isNormal)
                ++moved;
            else
                EXPECT_EQ(entry->Name().rfind("Filler", 0), 0u)
                    << "seed " << seed << " pos " << position;
        }
        // A normal entry leaves the list when it is placed: if four of six were moved, two remain.
        EXPECT_EQ(static_cast<int>(on.Normal.size()), GetParam().normal - moved);
        if (GetParam().normal < 2) {
            EXPECT_EQ(moved, 0) << "the only entry is never drawn";
        }
        // The check works both ways: fewer than four rewarded entries must log an error, and four
        // or more must log none.
        EXPECT_EQ(world.Errors().empty(), GetParam().rewarded >= 4);
    }
}

// The first pair has enough of both kinds; the second has a lone normal entry and one rewarded
// entry more than there are places.
INSTANTIATE_TEST_SUITE_P(Lists, OnAccessoriesShuffle,
                         ::testing::Values(ShuffleCase{6, 4}, ShuffleCase{1, 5},
                                           // Too few rewarded entries: logged, not a crash.
                                           ShuffleCase{3, 2}));

}  // namespace
}  // namespace cs
