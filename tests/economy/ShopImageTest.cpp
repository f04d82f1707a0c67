// A customise slot of the shop: the kept variant at start (and a stored key with no variant),
// stepping forward (nothing stored until the tick) and back (stored at once), never past either
// end, the cross showing the kept choice again, the tick for free variants, and the home
// button's pulse after the slots were closed twice.
#include <gtest/gtest.h>

#include "ShopRig.h"
#include "ads/RewardedVideoAdCaller.h"
#include "economy/BuyitemsFromCoins.h"
#include "economy/Shop.h"
#include "economy/ShopImage.h"
#include "effects/HeartBeatAnimationEffect.h"

namespace cs {
namespace {

// The tests count on this layout: OpenSlot() puts a coin price on variant 1 and a video caller on
// variant 2, and the tick test steps to each by its index. Changing the number or the order means
// changing those cases too.
constexpr int kVariants = 4;  // 0 free, 1 coins, 2 video, 3 free
// This is both the store key of the slot and the start of its lock names, "ShopWall0" to
// "ShopWall3".
constexpr const char* kKey = "ShopWall";
// The x at which the controls strip waits. It must lie above the slot's Xindex of 0, because the
// slide test looks for a value still greater than 0 on the way in.
constexpr float kStripStart = 300;

// The parts of an opened slot that the tests read. `pictures`, `next` and `locks` are indexed by
// variant.
struct Slot {
    Handle<ShopImage> slot;
    std::vector<SpritePtr> pictures;
    std::vector<Handle<SceneObject>> next, locks;
    Handle<SceneObject> buttons, edit, tick, studio, home;
    Handle<UiImage> target;
    Handle<Button> previous;

    // Each variant has a Sprite object of its own, so comparing pointers is enough to tell which
    // one shows, though all are blank. A picture that is none of them gives -1.
    int Shown() const {
        for (size_t i = 0; i < pictures.size(); ++i)
            if (target->GetSprite() == pictures[i]) return static_cast<int>(i);
        return -1;
    }
    // The variants whose objects show (next button and lock both, or the test says which).
    std::vector<int> ShownObjects() const {
        std::vector<int> shown;
        for (size_t i = 0; i < next.size(); ++i) {
            // A variant's next button and its lock must show or hide together. A mismatch fails
            // the test here but the loop goes on, and the result follows the next buttons.
            EXPECT_EQ(next[i]->ActiveSelf(), locks[i]->ActiveSelf()) << "variant " << i;
            if (next[i]->ActiveSelf()) shown.push_back(static_cast<int>(i));
        }
        return shown;
    }
    // Each variant has its own next button, so the stop at the far end is the last one being
    // locked. There is a single previous button for all variants.
    bool NextOfLastOn() const { return next.back()->Get<Button>()->Interactable(); }
    bool PreviousOn() const { return previous->Interactable(); }
};

// Builds the slot inside the scene callback, so all references are set before the frame in which
// it starts. A stored variant has to be in the store before this is called.
Slot OpenSlot(ShopWorld& w) {
    Slot s;
    w.OpenScene("Shop", [&] {
        s.studio = &w.Element("Studio");
        // The picture sits between two siblings, so that bringing it to the front visibly changes
        // its place, from child 1 to child 2.
        w.Element("Wall", s.studio.Get());
        SceneObject& picture = w.Element("Picture", s.studio.Get());
        w.Element("Shelf", s.studio.Get());
        s.target = &picture.Add<UiImage>();
        SceneObject& row = w.Element("Row");
        ShopImage& slot = row.Add<ShopImage>();
        s.slot = &slot;
        slot.PrefabName = kKey;
        slot.Target = s.target;
        slot.Parent = s.studio;
        s.buttons = &w.Element("Controls", &row);
        s.buttons->GetTransform().SetLocalPosition({kStripStart, 0, 0});
        s.buttons->SetActive(false);
        s.edit = &w.ButtonOn("Edit", &row).Object();
        s.previous = &w.ButtonOn("Previous", s.buttons.Get());
        s.tick = &w.ButtonOn("Tick", s.buttons.Get()).Object();
        s.home = &w.ButtonOn("Home").Object();
        // Off at first, so an enabled pulse can only come from closing the slot.
        s.home->Add<HeartBeatAnimationEffect>().SetEnabled(false);
        slot.Buttons = s.buttons;
        // Buttons and BG are one object here: the strip that is switched on is also the one whose
        // x the slide test watches.
        slot.BG = s.buttons;
        slot.Xindex = 0;
        slot.EditBtn = s.edit;
        slot.BtnPrv = s.previous;
        slot.tickIcon = s.tick;
        slot.HomeButton = s.home;
        slot.NextSound = &w.Source("Next");
        slot.TickSound = &w.Source("TickSound");
        slot.CrossSound = &w.Source("Cross");
        for (int i = 0; i < kVariants; ++i) {
            s.pictures.push_back(std::make_shared<Sprite>());
            slot.Image.push_back(s.pictures.back());
            s.next.push_back(&w.ButtonOn("Next" + std::to_string(i), s.buttons.Get()).Object());
            SceneObject& lock = w.Element(std::string(kKey) + std::to_string(i), s.buttons.Get());
            // A lock's component is what makes a variant cost something. Variants 0 and 3 get
            // neither component and therefore count as free.
            if (i == 1) {
                auto& coins = lock.Add<BuyitemsFromCoins>();
                coins.CoinsText = &w.Element("Price", &lock).Add<UiText>();
                coins.CoinsIcon = &w.Element("PriceIcon", &lock);
            }
            if (i == 2) lock.Add<RewardedVideoAdCaller>();
            s.locks.push_back(&lock);
            slot.RewardBtn.push_back(s.next.back());
            slot.RewardCoinsBtn.push_back(&lock);
        }
    });
    w.Frames(1);
    return s;
}

int Stored(ShopWorld& w) {
    // The default of -99 stands for "nothing stored". With the usual 0 a missing key would look
    // like a stored first variant.
    return w.store().GetInt(kKey, -99);
}

// ---------------------------------------------------------------- start

struct StartCase {
    const char* name;
    // As -1 means that no key is written, the case of a negative stored value has to use another
    // number, -5.
    int stored;  // -1: no key
    int shown;
    bool previousOn;
    bool nextOfLastOn;
    bool error;
};

void PrintTo(const StartCase& c, std::ostream* os) {
    *os << c.name;
}

class SlotStart : public ::testing::TestWithParam<StartCase> {};

// A stored number that has no variant must fall back to variant 0 and log one error. With four
// variants, 7 and -5 both do so, while 3 is the last valid one and locks its next button.
TEST_P(SlotStart, ShowsTheKeptVariantAndDisablesTheWayPastAnEnd) {
    const StartCase& c = GetParam();
    ShopWorld w;
    if (c.stored != -1) w.store().SetInt(kKey, c.stored);
    Slot s = OpenSlot(w);
    EXPECT_EQ(s.Shown(), c.shown);
    EXPECT_EQ(s.slot->number, c.shown);
    EXPECT_EQ(s.ShownObjects(), std::vector<int>{c.shown});
    EXPECT_EQ(s.PreviousOn(), c.previousOn);
    EXPECT_EQ(s.NextOfLastOn(), c.nextOfLastOn);
    // An ASSERT, because the lines below read the first error and need it to exist.
    ASSERT_EQ(w.Errors().size(), c.error ? 1u : 0u);
    if (c.error) {
        // The message has to name the key and the bad value, for example 'ShopWall' = 7.
        EXPECT_NE(w.Errors()[0].find(std::string("'") + kKey + "' = " + std::to_string(c.stored)),
                  std::string::npos)
            << w.Errors()[0];
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SlotStart,
    ::testing::Values(StartCase{"NoKey", -1, 0, false, true, false},
                      StartCase{"Middle", 2, 2, true, true, false},
                      StartCase{"Last", kVariants - 1, kVariants - 1, true, false, false},
                      StartCase{"PastTheEndFromAnOlderStore", kVariants + 3, 0, false, true, true},
                      StartCase{"Negative", -5, 0, false, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- editing

TEST(ShopImage, EditingShowsTheControlsSlidesThemInAndBringsThePictureForward) {
    ShopWorld w;
    Slot s = OpenSlot(w);
    // Set before ShowScroll, which is expected to move the picture to the end of its parent's
    // children.
    s.slot->LastIndex = true;
    ASSERT_TRUE(s.slot->CallOperation("ShowScroll"));
    EXPECT_TRUE(s.buttons->ActiveSelf());
    EXPECT_FALSE(s.edit->ActiveSelf());
    // Still three children: the picture was moved within its parent, not copied or taken out.
    EXPECT_EQ(s.studio->GetTransform().ChildCount(), 3);
    EXPECT_EQ(s.studio->Child(2), &s.target->Object());
    // After 0.1 seconds the strip is still on its way from 300, and by 0.25 seconds in all it must
    // rest exactly at 0.
    w.Seconds(0.1);
    EXPECT_GT(s.buttons->GetTransform().LocalPosition().x, 0);
    w.Seconds(0.15);
    EXPECT_FLOAT_EQ(s.buttons->GetTransform().LocalPosition().x, 0);
}

// Two steps forward show variant 2 as a preview, and the key must stay absent. The cross then goes
// back to what the store says, which without a key is variant 0.
TEST(ShopImage, SteppingForwardStoresNothingAndTheCrossShowsTheKeptVariantAgain) {
    ShopWorld w;
    Slot s = OpenSlot(w);
    s.slot->ShowScroll();
    s.slot->ChangeImage();
    s.slot->ChangeImage();
    EXPECT_EQ(s.Shown(), 2);
    EXPECT_EQ(s.ShownObjects(), std::vector<int>{2});
    EXPECT_EQ(Stored(w), -99);

    s.slot->CloseBtn();
    EXPECT_EQ(Stored(w), -99);
    EXPECT_EQ(s.Shown(), 0);
    EXPECT_EQ(s.ShownObjects(), std::vector<int>{0});
    EXPECT_FALSE(s.buttons->ActiveSelf());
    EXPECT_TRUE(s.edit->ActiveSelf());
    EXPECT_TRUE(s.slot->Object().Get<ShopImage>()->CrossSound->IsPlaying());
}

// Unlike a step forward, a step back is stored immediately. From 3 the five steps store 2, 1 and
// 0, and the last two stay at 0 instead of going negative, with no error logged.
TEST(ShopImage, SteppingBackStoresEachStepAtOnceAndStopsAtTheFirst) {
    ShopWorld w;
    w.store().SetInt(kKey, 3);
    Slot s = OpenSlot(w);
    s.slot->ShowScroll();
    std::vector<int> stored;
    for (int step = 0; step < 5; ++step) {
        s.slot->ChangeImage2();
        stored.push_back(Stored(w));
    }
    EXPECT_EQ(stored, (std::vector<int>{2, 1, 0, 0, 0}));
    EXPECT_EQ(s.slot->number, 0);
    EXPECT_EQ(s.Shown(), 0);
    EXPECT_FALSE(s.PreviousOn());
    EXPECT_TRUE(s.NextOfLastOn());
    EXPECT_TRUE(w.Errors().empty());
}

TEST(ShopImage, ForwardPastTheEndStaysOnTheLastVariantSoTheTickAndABackStepAreReal) {
    ShopWorld w;
    Slot s = OpenSlot(w);
    s.slot->ShowScroll();
    // Seven calls on four variants: three of them can move, from 0 to 3, and the rest must leave
    // the number at 3.
    for (int step = 0; step < kVariants + 3; ++step) s.slot->ChangeImage();
    EXPECT_EQ(s.slot->number, kVariants - 1);
    EXPECT_EQ(s.Shown(), kVariants - 1);
    EXPECT_FALSE(s.NextOfLastOn());
    EXPECT_TRUE(s.PreviousOn());

    // The tick stores the current number. Had it run on to 7, the next start would meet a key with
    // no variant, the error case of SlotStart.
    s.slot->OkBtn();
    EXPECT_EQ(Stored(w), kVariants - 1);
    EXPECT_FALSE(s.buttons->ActiveSelf());

    s.slot->ShowScroll();
    // One step back from 3 must land on 2 at once. A number that had kept counting would need
    // several steps before the picture changed.
    s.slot->ChangeImage2();
    EXPECT_EQ(Stored(w), kVariants - 2);
    EXPECT_EQ(s.Shown(), kVariants - 2);
    EXPECT_EQ(s.ShownObjects(), std::vector<int>{kVariants - 2});
}

struct TickCase {
    const char* name;
    // The slot starts at variant 0, so the number of steps is also the index of the variant
    // reached.
    int steps;  // forward from variant 0
    bool tickShows;
};

void PrintTo(const TickCase& c, std::ostream* os) {
    *os << c.name;
}

class SlotTick : public ::testing::TestWithParam<TickCase> {};

TEST_P(SlotTick, TheTickShowsForAFreeVariantOnly) {
    const TickCase& c = GetParam();
    ShopWorld w;
    Slot s = OpenSlot(w);
    s.slot->ShowScroll();
    // Hidden by hand first, so that in the free case the tick can only have been shown by a step.
    s.tick->SetActive(false);
    for (int step = 0; step < c.steps; ++step) s.slot->ChangeImage();
    EXPECT_EQ(s.tick->ActiveSelf(), c.tickShows);
}

INSTANTIATE_TEST_SUITE_P(Variants, SlotTick,
                         ::testing::Values(TickCase{"CoinLocked", 1, false},
                                           TickCase{"VideoLocked", 2, false},
                                           TickCase{"Free", 3, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// HomeScale is a static of Shop, so the count is not tied to one slot. The first closing leaves it
// at 0 because Level4 is not set; the next two bring it to 1 and 2, and the pulse starts at 2.
TEST(ShopImage, TheHomeButtonPulsesFromTheSecondClosingOnceLevelFourIsOpen) {
    ShopWorld w;
    Slot s = OpenSlot(w);
    HeartBeatAnimationEffect& pulse = *s.home->Get<HeartBeatAnimationEffect>();
    s.slot->CloseBtn();
    EXPECT_EQ(Shop::HomeScale, 0) << "level 4 is not open yet";
    w.store().SetInt("Level4", 1);
    s.slot->CloseBtn();
    EXPECT_EQ(Shop::HomeScale, 1);
    EXPECT_FALSE(pulse.Enabled());
    s.slot->CloseBtn();
    EXPECT_EQ(Shop::HomeScale, 2);
    EXPECT_TRUE(pulse.Enabled());
}

// The slot gets its key and nothing else. The first error must name the missing pictures, and each
// operation must still return without touching an unset reference.
TEST(ShopImage, ASlotWithoutItsPicturesOrControlsIsReportedAndDoesNothing) {
    ShopWorld w;
    Handle<ShopImage> slot;
    w.OpenScene("Shop", [&] {
        slot = &w.Element("Row").Add<ShopImage>();
        slot->PrefabName = kKey;
    });
    w.Frames(1);
    ASSERT_FALSE(w.Errors().empty());
    EXPECT_NE(w.Errors()[0].find("ShopImage.Image"), std::string::npos) << w.Errors()[0];
    // The list includes OkBtn and ChangeImage2, which store a number on a complete slot, so the
    // missing key afterwards shows that they stopped early.
    for (const char* op : {"ShowScroll", "ChangeImage", "ChangeImage2", "OkBtn", "CloseBtn"})
        EXPECT_TRUE(slot->CallOperation(op)) << op;
    EXPECT_FALSE(w.store().HasKey(kKey));
}

}  // namespace
}  // namespace cs
