// The reward fly-out: the three flights (planned and flown), the pool, the launch's clean-up,
// the arrival's pulse and sound, Example's payouts, and what bad tuning or a bad list does.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

#include "FlyoutRig.h"
#include "platform/core/CatmullRom.h"
#include "platform/core/Random.h"
#include "platform/tween/Tweens.h"

namespace cs {
namespace {

using Kind = FlightLeg::Kind;
constexpr float kW = 1080;  // a reference screen in pixels, for the plans
// The step that one call of Frames(1) is counted as. The flight test adds it up to know how far
// into a plan a picture is, so it has to match the step the world really takes.
constexpr float kFrame = kTestStep;

void ExpectNear(Vec3 a, Vec3 b, float tolerance, const std::string& what) {
    EXPECT_LE(Distance(a, b), tolerance) << what << ": (" << a.x << ", " << a.y << ", " << a.z
                                         << ") vs (" << b.x << ", " << b.y << ", " << b.z << ")";
}

// Looks for a part of a message, so a test can name just the field it expects. It searches every
// error the world holds so far, including ones logged before the step under test.
bool Logged(TestWorld& world, const std::string& part) {
    for (const std::string& error : world.Errors())
        if (error.find(part) != std::string::npos) return true;
    return false;
}

// Every range at its minimum, so a plan's distances are known and only directions are drawn.
void FixRanges(GetItemEffect& effect) {
    // Both ends of a range are equal, so a random draw has one possible result. With a width of
    // 1080 that gives a burst of 108 pixels, a jump of 54 to the side and 108 high, and a curve's
    // middle 216 away.
    effect.mExplostionRadius = {0.1f, 0.1f};
    effect.mJumpRadius = {0.05f, 0.05f};
    effect.mJumpHeight = {0.1f, 0.1f};
    effect.mFlyRadius = {0.2f, 0.2f};
}

// ---- the plans ----

struct PlanCase {
    // Becomes the last part of the test's name, so it has to be unique in the suite and made of
    // letters and digits.
    const char* name;
    GetItemEffectType type;
    std::vector<Kind> kinds;
    // Read with the same index as the kinds, so it needs one entry per leg, even for a pause,
    // where the easing changes nothing.
    std::vector<Ease> eases;
    // Checks the points of the plan and returns the seconds each leg should take.
    std::function<std::vector<float>(const FlightPlan&, Vec3 from, Vec3 to)> check;
};

// The parameterized cases run as Flights/FlightPlans, while the plain TESTs of the same name
// further down form a suite of their own and take no parameter. A filter on one name does not
// select the other.
class FlightPlans : public ::testing::TestWithParam<PlanCase> {};

// Calls PlanFlight directly and runs no frame, so the effect needs neither entries nor a pool
// here.
TEST_P(FlightPlans, FollowTheirShapeAndTakeDistanceOverSpeedTimesWidth) {
    const PlanCase& c = GetParam();
    TestWorld world;
    GetItemEffect& effect = world.Create("Effect").Add<GetItemEffect>();
    FixRanges(effect);
    const Vec3 from{100, 200, 0}, to{400, 1000, 0};
    // Directions stay random even with fixed ranges, so the shape has to hold over several draws
    // and not just for one lucky direction.
    for (int draw = 0; draw < 20; ++draw) {
        FlightPlan plan = effect.PlanFlight(from, to, c.type, kW);
        ExpectNear(plan.start, from, 1e-4f, "start");
        // Has to stop the test before the check runs: the check and the loop below index the legs
        // without looking at their number.
        ASSERT_EQ(plan.legs.size(), c.kinds.size());
        std::vector<float> seconds = c.check(plan, from, to);
        for (size_t i = 0; i < plan.legs.size(); ++i) {
            EXPECT_EQ(plan.legs[i].kind, c.kinds[i]) << "leg " << i;
            EXPECT_EQ(plan.legs[i].ease, c.eases[i]) << "leg " << i;
            EXPECT_NEAR(plan.legs[i].seconds, seconds[i], 1e-4f) << "leg " << i;
        }
        ExpectNear(plan.legs.back().end, to, 1e-3f, "end");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Flights, FlightPlans,
    ::testing::Values(
        PlanCase{"Burst",
                 GetItemEffectType::Explostion_First,
                 {Kind::Move, Kind::Move},
                 {Ease::OutCubic, Ease::InCubic},
                 [](const FlightPlan& plan, Vec3 from, Vec3 to) {
                     Vec3 burst = plan.legs[0].end;
                     EXPECT_NEAR(Distance(from, burst), 0.1f * kW, 1e-2f);
                     EXPECT_EQ(burst.z, from.z);
                     // Times are distance over speed times width. The burst covers 0.1 widths at
                     // 0.5 widths a second, so 0.2 s, and the width cancels out. The second leg is
                     // measured from the random burst point, so its time differs from draw to
                     // draw. The speeds are the effect's own defaults, since the test sets none.
                     return std::vector<float>{0.1f / 0.5f, Distance(burst, to) / (2.5f * kW)};
                 }},
        PlanCase{
            "Jump",
            GetItemEffectType::JumpAway_First,
            {Kind::Jump, Kind::Pause, Kind::Move},
            {kDefaultEase, kDefaultEase, Ease::InCubic},
            [](const FlightPlan& plan, Vec3 from, Vec3 to) {
                Vec3 landing = plan.legs[0].end;
                // Straight to the side: the arc is its only motion up or down.
                EXPECT_EQ(landing.y, from.y);
                EXPECT_NEAR(std::fabs(landing.x - from.x), 0.05f * kW, 1e-2f);
                EXPECT_NEAR(plan.legs[0].height, 0.1f * kW, 1e-2f);
                // A pause still carries an end point, the landing itself, so the next leg starts
                // where the picture is.
                EXPECT_EQ(plan.legs[1].end, landing);
                // The jump's time comes from its height, not from its way to the side: 0.1 / 0.4
                // gives 0.25 s, where the side's 0.05 would give 0.125 s. The 0.3 is the pause, a
                // plain time that does not depend on the width.
                return std::vector<float>{0.1f / 0.4f, 0.3f, Distance(landing, to) / (2.5f * kW)};
            }},
        PlanCase{"Curve",
                 GetItemEffectType::FlyAway,
                 {Kind::Path},
                 {Ease::Linear},
                 [](const FlightPlan& plan, Vec3 from, Vec3 to) {
                     const std::vector<Vec3>& points = plan.legs[0].points;
                     const int samples = GetItemEffect::kCurveSamples;
                     // Each of the two stretches gives the same number of samples. The start is
                     // not among them, so sample k of a stretch lies at (k + 1) / samples, and the
                     // last sample of a stretch is its end point.
                     EXPECT_EQ(points.size(), static_cast<size_t>(2 * samples));
                     // EXPECT_EQ does not stop the lambda, and ASSERT cannot be used in one that
                     // returns a value. Without this return a short list would be read past its
                     // end.
                     if (points.size() != static_cast<size_t>(2 * samples))
                         return std::vector<float>{0};
                     Vec3 middle = points[samples - 1];
                     EXPECT_NEAR(Distance(from, middle), 0.2f * kW, 1e-2f);
                     // Samples of the Catmull-Rom curve through start, middle and destination.
                     const std::vector<Vec3> through{from, middle, to};
                     // Index samples / 2 - 1 is the halfway sample of the first stretch, hence the
                     // parameter 0.5.
                     ExpectNear(points[samples / 2 - 1], CatmullRomPoint(through, 0, 0.5f), 1e-2f,
                                "first half");
                     // The third sample of the second stretch, at 3 / samples. That equals 0.3
                     // with ten samples a stretch, so another kCurveSamples needs another
                     // parameter here.
                     ExpectNear(points[samples + 2], CatmullRomPoint(through, 1, 0.3f), 1e-2f,
                                "second half");
                     // The time is taken from the two straight lines by way of the middle, not
                     // from the longer curve, so the picture's real speed along the curve is a
                     // little higher than 1.5 widths a second.
                     return std::vector<float>{(Distance(from, middle) + Distance(to, middle)) /
                                               (1.5f * kW)};
                 }}),
    [](const ::testing::TestParamInfo<PlanCase>& info) { return std::string(info.param.name); });

// Uses the effect's default ranges. With 200 draws, evenly spread directions would practically
// never miss a quadrant or a side, so the counts at the end are stable without a fixed seed.
TEST(FlightPlans, DrawDistancesInTheirRangesAndDirectionsAllAround) {
    TestWorld world;
    GetItemEffect& effect = world.Create("Effect").Add<GetItemEffect>();
    const Vec3 from{0, 0, 0}, to{300, 900, 0};
    std::set<int> burstQuadrants, jumpSides;
    for (int draw = 0; draw < 200; ++draw) {
        Vec3 burst =
            effect.PlanFlight(from, to, GetItemEffectType::Explostion_First, kW).legs[0].end;
        float r = Distance(from, burst) / kW;
        EXPECT_TRUE(r >= 0.1f - 1e-4f && r <= 0.15f + 1e-4f) << r;
        // Packs the signs of x and y into a number from 0 to 3: a burst at (-50, 80) gives 0 + 2 =
        // 2. This works because the flight starts at the origin, so the burst point is also its
        // direction.
        burstQuadrants.insert((burst.x > 0 ? 1 : 0) + (burst.y > 0 ? 2 : 0));

        FlightPlan jump = effect.PlanFlight(from, to, GetItemEffectType::JumpAway_First, kW);
        // The start's x is 0, so the landing's x is the signed way to the side. The limits below
        // are checked on its absolute value.
        float side = jump.legs[0].end.x / kW, height = jump.legs[0].height / kW;
        EXPECT_TRUE(std::fabs(side) >= 0.05f - 1e-4f && std::fabs(side) <= 0.2f + 1e-4f) << side;
        EXPECT_TRUE(height >= 0.1f - 1e-4f && height <= 0.25f + 1e-4f) << height;
        jumpSides.insert(side > 0 ? 1 : -1);

        FlightPlan curve = effect.PlanFlight(from, to, GetItemEffectType::FlyAway, kW);
        float middle = Distance(from, curve.legs[0].points[GetItemEffect::kCurveSamples - 1]) / kW;
        EXPECT_TRUE(middle >= 0.2f - 1e-4f && middle <= 0.4f + 1e-4f) << middle;
    }
    EXPECT_EQ(burstQuadrants.size(), 4u);
    EXPECT_EQ(jumpSides.size(), 2u);
}

TEST(FlightPlans, WithoutAScreenWidthEveryTimedLegIsInstant) {
    TestWorld world;
    GetItemEffect& effect = world.Create("Effect").Add<GetItemEffect>();
    const Vec3 from{1, 2, 0}, to{3, 9, 0};
    // NaN is in the list because every ordering comparison with it is false, so a check written as
    // width <= 0 would let it through and spoil the times.
    for (float width : {0.0f, -4.0f, std::nanf("")}) {
        for (auto type : {GetItemEffectType::Explostion_First, GetItemEffectType::JumpAway_First,
                          GetItemEffectType::FlyAway}) {
            FlightPlan plan = effect.PlanFlight(from, to, type, width);
            for (const FlightLeg& leg : plan.legs) {
                EXPECT_TRUE(std::isfinite(leg.seconds));
                // A pause is given in seconds and not as a distance, so it keeps its length while
                // the moving legs drop to exactly 0.
                EXPECT_EQ(leg.seconds, leg.kind == Kind::Pause ? effect.mJumpToFlyDuration : 0.0f)
                    << "width " << width << " type " << static_cast<int>(type);
                // The end points are scaled by the width too, so a NaN width could reach them even
                // when the times are right.
                EXPECT_TRUE(std::isfinite(leg.end.x) && std::isfinite(leg.end.y));
            }
            ExpectNear(plan.legs.back().end, to, 1e-4f, "end");
        }
    }
}

// ---- flights in the world ----

class Flights : public ::testing::TestWithParam<GetItemEffectType> {};

// The picture flies the plan the effect draws for it (same seed, same draws): through each
// leg's end, landing on the counter at the plan's total time, then free with one sound.
TEST_P(Flights, AFlownPictureFollowsItsPlanAndLandsOnTheCounter) {
    const GetItemEffectType type = GetParam();
    TestWorld world;
    FlyoutRig rig(world);
    Random::Seed(99);
    const FlightPlan plan =
        rig.effect->PlanFlight(rig.SpawnAt(), rig.CounterAt(), type, GetItemEffect::ScreenWidth());
    // Drawing the plan above used up random numbers. Seeding again makes the launch draw the same
    // ones, so nothing that draws may come between this line and the launch.
    Random::Seed(99);
    rig.Launch(1, type);
    // The launch takes the first free picture in pool order, so the front of the pool is the one
    // that flies. The position check below runs before any frame: the picture is placed by the
    // launch itself.
    ASSERT_EQ(rig.Flying(), 1);
    GetItem& coin = *rig.Pool().front();
    ExpectNear(coin.GetTransform().Position(), rig.SpawnAt(), 1e-4f, "shown at the start");
    EXPECT_EQ(coin.mToWhere.Get(), rig.counter->Get<RectTransform>());
    const float total = plan.Seconds();
    // The flight has to land by itself. If the clean-up came first, it would free the picture and
    // the checks at the end would not be about a landing.
    ASSERT_LT(total + 4 * kFrame, GetItemEffect::kCleanupDelay);

    double elapsed = 0;
    float closestToMiddle = 1e9f;
    const bool curve = type == GetItemEffectType::FlyAway;
    // A curve is a single path leg, so its middle is no leg's end and has to be taken from the
    // samples. The other types leave this unused.
    const Vec3 middle = curve ? plan.legs[0].points[GetItemEffect::kCurveSamples - 1] : Vec3{};
    // The summed time of the legs already passed, which is when the current leg began.
    float legEnd = 0;
    size_t leg = 0;
    // Stops two frames early, so rounding in the summed time cannot let the landing slip into the
    // loop and break the checks that the picture is still flying.
    while (elapsed < total - 2 * kFrame) {
        world.Frames(1);
        elapsed += kFrame;
        const Vec3 at = coin.GetTransform().Position();
        // A frame rarely falls exactly on the middle, so the nearest distance over the whole
        // flight is kept and compared afterwards.
        if (curve) closestToMiddle = std::min(closestToMiddle, Distance(at, middle));
        // The last leg is left out, since its end is the landing, checked after the loop. The
        // frame that sees a leg end may already be a part of a step into the next one, which is
        // why the tolerance is wider than elsewhere.
        if (leg + 1 < plan.legs.size() && elapsed >= legEnd + plan.legs[leg].seconds) {
            legEnd += plan.legs[leg].seconds;
            if (plan.legs[leg].kind != Kind::Pause)
                ExpectNear(at, plan.legs[leg].end, 0.05f, "end of leg " + std::to_string(leg));
            ++leg;
        }
        // The pause of a jump holds the picture on its landing point.
        if (leg < plan.legs.size() && plan.legs[leg].kind == Kind::Pause &&
            elapsed > legEnd + 2 * kFrame && elapsed < legEnd + plan.legs[leg].seconds - kFrame)
            ExpectNear(at, plan.legs[leg].end, 1e-4f, "pause");
    }
    if (curve) {
        EXPECT_LT(closestToMiddle, 0.08f);
    }
    EXPECT_TRUE(coin.mIsInUse);
    EXPECT_EQ(rig.CollectSounds(), 0);
    // Covers the two frames the loop held back and two more for rounding.
    world.Frames(4);
    EXPECT_FALSE(coin.mIsInUse);
    EXPECT_FALSE(coin.Object().ActiveSelf());
    ExpectNear(coin.GetTransform().Position(), rig.CounterAt(), 1e-4f, "landed");
    EXPECT_EQ(rig.CollectSounds(), 1);
    EXPECT_TRUE(world.Errors().empty()) << world.Errors().front();
}

// The enum's number serves as the test's name, so a failing case is reported by its value.
INSTANTIATE_TEST_SUITE_P(AllTypes, Flights,
                         ::testing::Values(GetItemEffectType::Explostion_First,
                                           GetItemEffectType::JumpAway_First,
                                           GetItemEffectType::FlyAway),
                         [](const ::testing::TestParamInfo<GetItemEffectType>& info) {
                             return std::to_string(static_cast<int>(info.param));
                         });

// Distances are fractions of the screen's width: on the interface, its 1080 reference pixels.
TEST(Flights, ABurstGoesAFractionOfTheScreensWidthOnTheInterface) {
    TestWorld world;
    FlyoutRig rig(world);
    Random::Seed(5);
    const FlightPlan plan =
        rig.effect->PlanFlight(rig.SpawnAt(), rig.CounterAt(), GetItemEffectType::Explostion_First,
                               GetItemEffect::ScreenWidth());
    // Positions are in world units. Dividing by the canvas scale gives canvas units, in which the
    // screen is 1080 wide, so the burst should lie between 108 and 162, with half a unit for
    // rounding.
    const float pixels = Distance(plan.start, plan.legs[0].end) / rig.canvas->WorldPerCanvasUnit();
    EXPECT_GE(pixels, 0.1f * 1080 - 0.5f);
    EXPECT_LE(pixels, 0.15f * 1080 + 0.5f);
}

// ---- the pool ----

TEST(FlyoutPool, HoldsTwentyHiddenCopiesBesideTheHiddenTemplate) {
    TestWorld world;
    FlyoutRig rig(world);
    const Item& entry = rig.effect->mGetItem.front();
    ASSERT_TRUE(entry.mItemTemplate);
    EXPECT_FALSE(entry.mItemTemplate->Object().ActiveSelf());
    std::vector<GetItem*> pool = rig.Pool();
    EXPECT_EQ(pool.size(), 20u);
    // A set drops repeats, so equal sizes prove that no picture is listed twice. A repeated one
    // could be launched while it already flies.
    std::set<GetItem*> distinct(pool.begin(), pool.end());
    EXPECT_EQ(distinct.size(), pool.size());
    // The template has to stay out of the pool, since it is the source of the copies and is not
    // meant to fly.
    EXPECT_EQ(distinct.count(entry.mItemTemplate.Get()), 0u);
    for (GetItem* item : pool) {
        EXPECT_EQ(item->Object().Parent(), rig.layer);
        EXPECT_FALSE(item->Object().ActiveSelf());
        EXPECT_FALSE(item->mIsInUse);
        EXPECT_EQ(item->mRect.Get(), item->Object().Get<RectTransform>());
    }
    EXPECT_TRUE(world.Errors().empty()) << world.Errors().front();
}

TEST(FlyoutPool, LaunchesShareThePoolAndReuseItsPicturesOnceLanded) {
    TestWorld world;
    FlyoutRig rig(world);
    // Counted after the pool was built, so an equal count at the end proves that launches create
    // no objects.
    const size_t objects = world.engine().ObjectCount();
    std::vector<GetItem*> pool = rig.Pool();

    rig.Launch(7, GetItemEffectType::Explostion_First);
    EXPECT_EQ(rig.Flying(), 7);
    // The first ones in pool order fly.
    for (size_t i = 0; i < pool.size(); ++i) EXPECT_EQ(pool[i]->mIsInUse, i < 7) << i;
    rig.Launch(10, GetItemEffectType::FlyAway);
    EXPECT_EQ(rig.Flying(), 17);
    rig.Launch(10, GetItemEffectType::JumpAway_First);  // only 3 are left
    EXPECT_EQ(rig.Flying(), 20);
    EXPECT_EQ(rig.Shown(), 20);

    // Longer than the clean-up delay, so the pictures are free by now whether they landed or were
    // stopped.
    world.Seconds(1.3);
    EXPECT_EQ(rig.Flying(), 0);
    EXPECT_EQ(rig.Shown(), 0);
    rig.Launch(25, GetItemEffectType::Explostion_First);  // a doubled payout: the pool holds 20
    EXPECT_EQ(rig.Flying(), 20);
    // Compares pointers and their order, so it proves that the same pictures are used again and
    // not equal replacements.
    EXPECT_EQ(rig.Pool(), pool);
    EXPECT_EQ(world.engine().ObjectCount(), objects);
    EXPECT_TRUE(world.Errors().empty()) << world.Errors().front();
}

TEST(FlyoutPool, EveryEntryOfTheNameFliesFromTheFirstEntrysPool) {
    TestWorld world;
    // The first frame is held back because the pool is built in it, and the extra entries have to
    // be in the list by then.
    FlyoutRig rig(world, false);
    SceneObject& otherCounter = rig.Element(*rig.layer, "Keys", {-360, 850});
    rig.effect->mGetItem.push_back(rig.Entry("Coin", &otherCounter));
    rig.effect->mGetItem.push_back(rig.Entry("Key", &otherCounter));
    world.Frames(1);
    // Only the first entry gets copies. The others stay empty, even the one with a different name,
    // but their templates are still hidden.
    EXPECT_TRUE(rig.effect->mGetItem[1].mItems.empty());
    EXPECT_TRUE(rig.effect->mGetItem[2].mItems.empty());
    for (size_t i = 1; i < 3; ++i)
        EXPECT_FALSE(rig.effect->mGetItem[i].mItemTemplate->Object().ActiveSelf());

    // The count applies to each entry with the name: two "Coin" entries times 4 make 8 pictures,
    // all from one pool and told apart by where they fly to.
    rig.Launch(4, GetItemEffectType::FlyAway);
    EXPECT_EQ(rig.Flying(), 8);
    int toCounter = 0, toOther = 0;
    for (GetItem* item : rig.Pool()) {
        if (!item->mIsInUse) continue;
        if (item->mToWhere.Get() == rig.counter->Get<RectTransform>()) ++toCounter;
        if (item->mToWhere.Get() == otherCounter.Get<RectTransform>()) ++toOther;
    }
    EXPECT_EQ(toCounter, 4);
    EXPECT_EQ(toOther, 4);

    // A name without an entry starts nothing, so the 8 already in the air stay the whole count.
    // This call gives the start as a position instead of a transform.
    rig.effect->GetItem("Gem", 5, rig.SpawnAt(), nullptr, GetItemEffectType::FlyAway);
    EXPECT_EQ(rig.Flying(), 8);
}

// ---- the clean-up and early frees ----

// A flight longer than the clean-up is stopped by it: the picture is free and hidden, and its
// old flight never lands later, not even while the picture flies again.
TEST(FlyoutCleanup, FreesLongFlightsAndTheirLateArrivalsNeverCome) {
    TestWorld world;
    FlyoutRig rig(world);
    rig.effect->mJumpToFlyDuration = 2.0f;  // every flight lands 2.3 to 3.1 s after its start
    rig.Launch(3, GetItemEffectType::JumpAway_First);
    // The two waits enclose the clean-up: it has not run after 1.1 s and has run after 1.25 s.
    world.Seconds(1.1);
    EXPECT_EQ(rig.Flying(), 3);
    world.Seconds(0.15);
    EXPECT_EQ(rig.Flying(), 0);
    EXPECT_EQ(rig.Shown(), 0);
    // Clearing the in-use mark is not enough. A flight left running would still arrive and end the
    // picture's next flight too early.
    for (GetItem* item : rig.Pool())
        if (item->Flight().IsActive()) ADD_FAILURE() << item->Name() << " still has a flight";

    // The same pictures fly again, by hand (no clean-up), and land 3.5 s or more from now.
    rig.effect->mJumpToFlyDuration = 3.5f;
    for (int i = 0; i < 3; ++i) {
        rig.Pool()[static_cast<size_t>(i)]->PlayEffect(
            rig.SpawnAt(), rig.counter->Get<RectTransform>(), GetItemEffectType::JumpAway_First);
    }
    world.Seconds(2.1);  // 3.35 s after the first launch: its flights would have landed
    EXPECT_EQ(rig.Flying(), 3);
    EXPECT_EQ(rig.Shown(), 3);
    EXPECT_EQ(rig.CollectSounds(), 0);
    EXPECT_EQ(rig.counter->GetTransform().LocalScale(), (Vec3{1, 1, 1}));
    // Makes 4.6 s since the second start. The longest flight is 3.5 s of pause, 0.25 / 0.4 = 0.625
    // s of jump and about 0.38 s to the counter, so about 4.5 s.
    world.Seconds(2.5);
    EXPECT_EQ(rig.Flying(), 0);
    EXPECT_EQ(rig.CollectSounds(), 3);
}

TEST(FlyoutCleanup, APictureHiddenMidFlightIsFreeAndItsFlightStops) {
    TestWorld world;
    FlyoutRig rig(world);
    rig.Launch(2, GetItemEffectType::FlyAway);
    world.Seconds(0.2);
    // Switching off the parent hides the pictures without touching them directly, so they have to
    // free themselves when they become inactive.
    rig.layer->SetActive(false);
    for (GetItem* item : rig.Pool()) {
        EXPECT_FALSE(item->mIsInUse);
        EXPECT_FALSE(item->Flight().IsActive());
    }
    rig.layer->SetActive(true);
    // Long enough for both the flights and the clean-up to have passed, so neither brings a
    // picture back nor plays a late sound.
    world.Seconds(2);
    EXPECT_EQ(rig.Shown(), 0);
    EXPECT_EQ(rig.CollectSounds(), 0);
}

TEST(FlyoutCleanup, AgainSpawnReplacesThePoolWithoutLeavingCopiesBehind) {
    TestWorld world;
    FlyoutRig rig(world);
    const size_t objects = world.engine().ObjectCount();
    rig.Launch(5, GetItemEffectType::Explostion_First);
    // A copy of the handles, because againSpawn fills the entry's own list with new ones. The copy
    // later shows that the old pictures are really gone.
    std::vector<Handle<GetItem>> old = rig.effect->mGetItem.front().mItems;
    // Several rounds, so copies left behind would show up as a growing object count.
    for (int round = 0; round < 3; ++round) {
        rig.effect->againSpawn();
        world.Frames(1);
        EXPECT_EQ(world.engine().ObjectCount(), objects) << "round " << round;
        EXPECT_EQ(rig.Pool().size(), 20u);
        EXPECT_EQ(rig.Flying(), 0);
    }
    for (const Handle<GetItem>& item : old) EXPECT_TRUE(item.Gone());
    world.Seconds(1.5);  // the first launch's clean-up finds the new pool idle
    rig.Launch(20, GetItemEffectType::FlyAway);
    EXPECT_EQ(rig.Flying(), 20);
    EXPECT_TRUE(world.Errors().empty()) << world.Errors().front();
}

// ---- arrival ----

TEST(FlyoutArrival, PulsesTheCounterFromOneOneZeroAndBack) {
    TestWorld world;
    FlyoutRig rig(world);
    // Launching from the rig bypasses Example, so the counter to pulse is given to the effect
    // here, before anything lands.
    rig.effect->AnimTransfrom(rig.counter);
    rig.Launch(1, GetItemEffectType::Explostion_First);
    int frames = 0;
    while (rig.CollectSounds() == 0 && frames++ < 120) world.Frames(1);
    ASSERT_EQ(rig.CollectSounds(), 1);
    float biggest = 0;
    // Reads the scale before stepping, so the frame of the landing is looked at too. The peak can
    // fall between two frames, which is why the lower limit below stays under the full pulse.
    for (int i = 0; i < 6; ++i) {
        const Vec3 scale = rig.counter->GetTransform().LocalScale();
        EXPECT_LE(scale.x, GetItemEffect::kPulseScale + 1e-4f);
        biggest = std::max(biggest, scale.x);
        world.Frames(1);
    }
    EXPECT_GT(biggest, 1.03f);
    world.Seconds(0.1);
    // The pulse starts from a z of 0 and returns to it, so the counter does not get back the z of
    // 1 it had before its first pulse.
    EXPECT_EQ(rig.counter->GetTransform().LocalScale(), (Vec3{1, 1, 0}));
}

TEST(FlyoutArrival, EachLandingPlaysTheSoundAndThePulsesDoNotPileUp) {
    TestWorld world;
    FlyoutRig rig(world);
    rig.effect->AnimTransfrom(rig.counter);
    rig.Launch(12, GetItemEffectType::Explostion_First);
    // The longest burst flight takes 0.15 / 0.5 = 0.3 s plus about 0.4 s to the counter. All
    // twelve land well before the clean-up, which is why each one gets its sound.
    world.Seconds(1.1);
    EXPECT_EQ(rig.Flying(), 0);
    EXPECT_EQ(rig.CollectSounds(), 12);
    world.Seconds(0.2);
    EXPECT_EQ(rig.counter->GetTransform().LocalScale(), (Vec3{1, 1, 0}));
    EXPECT_FALSE(Tweens::IsTweening(&rig.counter->GetTransform()));
}

TEST(FlyoutArrival, LandingsTogetherRestartOnePulseInsteadOfStackingThem) {
    TestWorld world;
    FlyoutRig rig(world);
    rig.effect->AnimTransfrom(rig.counter);
    rig.effect->mExplostionSpeed = 0;  // both legs instant: all three land in the same frame
    rig.effect->mExplostionFlySpeed = 0;
    rig.Launch(3, GetItemEffectType::Explostion_First);
    int frames = 0;
    while (rig.CollectSounds() == 0 && frames++ < 10) world.Frames(1);
    // The loop ends at the first frame with a sound, so finding three here proves that they landed
    // together, as the pulse check needs.
    ASSERT_EQ(rig.CollectSounds(), 3);
    // KillTweensOf returns how many tweens it stopped. A result of 1 means each later landing
    // replaced the running pulse instead of adding one.
    EXPECT_EQ(Tweens::KillTweensOf(&rig.counter->GetTransform()), 1);
}

// ---- Example ----

TEST(FlyoutExample, PaysTenCoinsOrTwentyFiveDoubledWithARandomFlight) {
    TestWorld world;
    FlyoutRig rig(world);
    rig.example->OnClickMoney(false);
    EXPECT_EQ(rig.example->mItemNumber, 10);
    EXPECT_EQ(rig.Flying(), 10);
    EXPECT_EQ(rig.effect->TargetCoinsAnim.Get(), rig.counter);
    // Frees the first ten pictures. Without the wait, ten would be left for the doubled payout and
    // the total could not show that it fills the pool.
    world.Seconds(1.3);
    // Calls the handler by its name with a number, where 1 stands for true. It asks for 25 coins,
    // and 20 fly because the pool holds no more.
    ASSERT_TRUE(rig.example->CallOperation("OnClickMoney", 1));
    EXPECT_EQ(rig.example->mItemNumber, 25);
    EXPECT_EQ(rig.Flying(), 20);

    std::set<int> types;
    // A type is drawn even when no picture is free, so the clicks need no waiting. With even odds,
    // 40 draws miss one of the three types less than once in a million runs.
    for (int i = 0; i < 40; ++i) {
        rig.example->OnClickMoney(i % 2 == 0);
        types.insert(rig.example->mGetItemEffectType);
    }
    EXPECT_EQ(types, (std::set<int>{0, 1, 2}));
    EXPECT_TRUE(world.Errors().empty()) << world.Errors().front();
}

// ---- faults a scene or its tuning can cause ----

TEST(FlyoutFaults, AnEffectWithoutEntriesOrExampleWithoutEffectFliesNothingAndSaysSo) {
    TestWorld world;
    SceneObject& holder = world.Create("Flyout");
    GetItemEffect& effect = holder.Add<GetItemEffect>();
    holder.Add<AudioSource>();
    world.Frames(1);
    const size_t objects = world.engine().ObjectCount();
    effect.GetItem("Coin", 10, Vec3{}, nullptr, GetItemEffectType::FlyAway);
    EXPECT_TRUE(Logged(world, "mGetItem"));

    Example& example = holder.Add<Example>();
    example.OnClickMoney(true);
    EXPECT_TRUE(Logged(world, "itemEffect"));
    // Runs past the clean-up delay, so anything the two failed calls had scheduled would have
    // acted by now.
    world.Seconds(1.5);
    EXPECT_EQ(world.engine().ObjectCount(), objects);
}

struct SpeedCase {
    // Serves twice: as the text the logged error has to contain and as the test's name.
    const char* field;
    GetItemEffectType type;
    std::function<void(GetItemEffect&)> set;
};

class FlyoutSpeeds : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(FlyoutSpeeds, AZeroOrNegativeSpeedMakesItsLegInstantAndIsLogged) {
    const SpeedCase& c = GetParam();
    TestWorld world;
    FlyoutRig rig(world);
    // Set after the first frame, so the test also shows that speeds are read at the launch and not
    // when the pool is built.
    c.set(*rig.effect);
    rig.Launch(3, c.type);
    EXPECT_TRUE(Logged(world, c.field)) << c.field;
    world.Seconds(1.1);  // before the clean-up: they landed on their own
    EXPECT_EQ(rig.Flying(), 0);
    // The sound tells a landing from a clean-up, which frees pictures silently.
    EXPECT_EQ(rig.CollectSounds(), 3);
    ExpectNear(rig.Pool().front()->GetTransform().Position(), rig.CounterAt(), 1e-4f, "landed");
}

// Each case spoils one speed and leaves the others at their defaults. In the two-leg and jump
// flights the remaining legs still take their normal time, and zero and negative values are
// expected to act alike.
INSTANTIATE_TEST_SUITE_P(
    Tuning, FlyoutSpeeds,
    ::testing::Values(SpeedCase{"mExplostionSpeed", GetItemEffectType::Explostion_First,
                                [](GetItemEffect& e) { e.mExplostionSpeed = 0; }},
                      SpeedCase{"mExplostionFlySpeed", GetItemEffectType::Explostion_First,
                                [](GetItemEffect& e) { e.mExplostionFlySpeed = -1; }},
                      SpeedCase{"mJumpSpeed", GetItemEffectType::JumpAway_First,
                                [](GetItemEffect& e) { e.mJumpSpeed = 0; }},
                      SpeedCase{"mJumpFlySpeed", GetItemEffectType::JumpAway_First,
                                [](GetItemEffect& e) { e.mJumpFlySpeed = -3; }},
                      SpeedCase{"mFlySpeed", GetItemEffectType::FlyAway,
                                [](GetItemEffect& e) { e.mFlySpeed = 0; }}),
    [](const ::testing::TestParamInfo<SpeedCase>& info) { return std::string(info.param.field); });

}  // namespace
}  // namespace cs
