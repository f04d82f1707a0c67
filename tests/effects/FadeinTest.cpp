#include <gtest/gtest.h>

#include "effects/Fadein.h"
#include "platform/core/SceneObject.h"
#include "testworld/LevelWorld.h"

using namespace cs;

namespace {
struct GlueMark {
    SceneObject* panel = nullptr;
    SceneObject* mark = nullptr;
    SceneObject* circle = nullptr;
    SceneObject* access = nullptr;
    SceneObject* current = nullptr;
    SceneObject* next = nullptr;
    SceneObject* done = nullptr;  // `panal`
    Fadein* fadein = nullptr;
};

// A mark inside a moved and scaled panel, flying to a circle elsewhere.
GlueMark MakeMark(TestWorld& w, bool last) {
    GlueMark g;
    g.panel = &w.Create("Panel");
    g.panel->GetTransform().SetPosition({1, 2, 0});
    g.panel->GetTransform().SetLocalScale({2, 2, 1});
    g.circle = &w.Create("Circle");
    g.circle->GetTransform().SetPosition({-1.5f, 0.5f, 0});
    g.access = &w.Create("AccessIndicator");
    g.current = &w.Create("ThisIndicator");
    g.next = &w.Create("NextIndicator");
    g.done = &w.Create("Done");
    for (SceneObject* o : {g.access, g.next, g.done}) o->SetActive(false);
    g.mark = &w.Create("GlueMark", g.panel);
    // Kept inactive until the fields below are set, because activating the mark is what sets the
    // sequence going.
    g.mark->SetActive(false);
    g.fadein = &g.mark->Add<Fadein>();
    g.fadein->circle = g.circle;
    g.fadein->last = last;
    g.fadein->panal = g.done;
    g.fadein->AccessIndicator = g.access;
    g.fadein->thisIndicator = g.current;
    g.fadein->nextIndicator = g.next;
    return g;
}

void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
}  // namespace

TEST(Fadein, FliesToTheCircleShrinksAndHandsOverHalfASecondLater) {
    // Both values of `last` go through the same flight and hand-over; only the moment at which
    // `panal` shows differs. Errors are not checked here, since the bare world logs a line when
    // `last` is false.
    for (bool last : {false, true}) {
        TestWorld w;
        GlueMark g = MakeMark(w, last);
        g.mark->SetActive(true);
        EXPECT_EQ(g.done->ActiveSelf(), last) << "`panal` shows at once only for the last step";
        // At 1.05 s the flight and the shrink are over but the pause is not. The 0.5 s added
        // further down makes 1.55 s, just past the hand-over.
        w.Seconds(1.05);
        ExpectNear(g.mark->GetTransform().Position(), g.circle->GetTransform().Position());
        ExpectNear(g.mark->GetTransform().LocalScale(), {0.5f, 0.5f, 0});
        EXPECT_TRUE(g.current->ActiveSelf()) << "no hand-over before the half second";
        EXPECT_EQ(g.mark->Parent(), g.panel);

        w.Seconds(0.5);
        // Leaving the panel must not move or resize the mark in the world: its position is still
        // the circle's, and its local 0.5 under a panel scaled by 2 becomes a scale of 1 with no
        // parent.
        EXPECT_EQ(g.mark->Parent(), nullptr);
        ExpectNear(g.mark->GetTransform().Position(), g.circle->GetTransform().Position());
        ExpectNear(g.mark->GetTransform().LossyScale(), {1, 1, 0});  // 0.5 in a panel of 2
        EXPECT_TRUE(g.access->ActiveSelf());
        EXPECT_TRUE(g.next->ActiveSelf());
        EXPECT_FALSE(g.current->ActiveSelf());
    }
}

TEST(Fadein, OutsideALevelTheNextStepIsSkippedWithALogLine) {
    TestWorld w;
    GlueMark g = MakeMark(w, false);
    g.mark->SetActive(true);
    w.Seconds(1.6);
    ASSERT_EQ(w.Errors().size(), 1u);
    EXPECT_NE(w.Errors()[0].find("LevelFun3"), std::string::npos) << w.Errors()[0];
    EXPECT_TRUE(g.next->ActiveSelf()) << "the rest of the hand-over still happens";
}

TEST(Fadein, InALevelTheNextStepRuns) {
    LevelWorld w;
    StandInLevel level(w);
    level.Start(1);
    w.Frames(2);
    SceneObject* accessoryPanel = level.level->panalObjs[3].Get();
    ASSERT_NE(accessoryPanel, nullptr);
    // Starting the level may log lines of its own, so only an increase after this point counts
    // against the mark.
    const size_t errorsBefore = w.Errors().size();
    const float alphaBefore = LevelWorld::Alpha(accessoryPanel);
    GlueMark g = MakeMark(w, false);
    g.mark->SetActive(true);
    // The hand-over comes at about 1.5 s, which leaves roughly 0.3 s for the fade to shift the
    // alpha. The check asks only for a difference, not for a finished fade.
    w.Seconds(1.8);
    EXPECT_EQ(w.Errors().size(), errorsBefore);
    EXPECT_NE(LevelWorld::Alpha(accessoryPanel), alphaBefore)
        << "LevelFun3 fades the accessory panel";
}

TEST(Fadein, WithoutACircleItLogsAndStaysPut) {
    TestWorld w;
    GlueMark g = MakeMark(w, false);
    g.fadein->circle = nullptr;
    const Vec3 before = g.mark->GetTransform().Position();
    g.mark->SetActive(true);
    w.Seconds(2);
    // Two seconds is longer than a whole normal run, so an unmoved mark and a still active current
    // indicator show that neither the flight nor the hand-over took place.
    ASSERT_EQ(w.Errors().size(), 1u);
    EXPECT_NE(w.Errors()[0].find("circle"), std::string::npos);
    EXPECT_EQ(g.mark->GetTransform().Position(), before);
    EXPECT_TRUE(g.current->ActiveSelf());
}
