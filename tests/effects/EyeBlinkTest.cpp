/*
 * Runs a blinking behaviour frame by frame and checks which of two sets of eye parts is showing.
 * MakeFace builds the face switched off, a test adjusts it and then activates the head, and
 * Changes steps the world and records each flip. Times in the record count from the call to
 * Changes, so a test that judges the first wait has to enable the behaviour right before that
 * call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "effects/EyeBlink.h"
#include "platform/core/SceneObject.h"
#include "testworld/TestWorld.h"

using namespace cs;

namespace {
struct Face {
    SceneObject* head = nullptr;
    SceneObject* open = nullptr;
    SceneObject* closed = nullptr;
    EyeBlink* blink = nullptr;
};

Face MakeFace(TestWorld& w) {
    Face f;
    f.head = &w.Create("Head");
    // The head stays inactive while the parts are assigned, so the behaviour first runs with its
    // lists filled in.
    f.head->SetActive(false);
    f.open = &w.Create("Open", f.head);
    f.closed = &w.Create("Closed", f.head);
    f.blink = &f.head->Add<EyeBlink>();
    f.blink->OpenEye_Parts = {f.open};
    f.blink->CloseEye_Parts = {f.closed};
    return f;
}

// The times (seconds after enabling) at which the eyes change, and whether they opened.
struct Change {
    double at;
    bool opened;
};

// Compares both sets with the previous frame's state, so the state at the call is the baseline and
// is not recorded. A change is stamped with the end of its frame, which can be up to one kTestStep
// late.
std::vector<Change> Changes(TestWorld& w, const Face& f, double seconds) {
    std::vector<Change> out;
    bool open = f.open->ActiveSelf(), closed = f.closed->ActiveSelf();
    double now = 0;
    while (now < seconds) {
        w.Frames(1);
        now += kTestStep;
        if (f.open->ActiveSelf() != open || f.closed->ActiveSelf() != closed) {
            open = f.open->ActiveSelf();
            closed = f.closed->ActiveSelf();
            EXPECT_NE(open, closed) << "one set of eyes at a time, at " << now;
            out.push_back({now, open});
        }
    }
    return out;
}
}  // namespace

TEST(EyeBlink, AlternatesWithRandomWaitsInTheirRanges) {
    TestWorld w;
    Face f = MakeFace(w);
    f.open->SetActive(false);  // starts with the eyes shut
    f.head->SetActive(true);
    const std::vector<Change> changes = Changes(w, f, 8);
    // Without a minimum the loop below would pass on an empty list. Twelve changes in 8 s means an
    // average wait of at most about 0.67 s.
    ASSERT_GE(changes.size(), 12u);
    const double slack = kTestStep + 1e-6;
    double before = 0;
    double shortest = 1, longest = 0;
    for (size_t i = 0; i < changes.size(); ++i) {
        // The eyes start shut, so changes 0, 2, 4 and so on must be openings.
        const bool opens = i % 2 == 0;
        EXPECT_EQ(changes[i].opened, opens) << i;
        const double wait = changes[i].at - before;
        const double lo = opens ? EyeBlink::kBeforeOpenMin : EyeBlink::kBeforeCloseMin;
        const double hi = opens ? EyeBlink::kBeforeOpenMax : EyeBlink::kBeforeCloseMax;
        EXPECT_GE(wait, lo - slack) << i;
        EXPECT_LE(wait, hi + slack) << i;
        shortest = std::min(shortest, wait);
        longest = std::max(longest, wait);
        before = changes[i].at;
    }
    EXPECT_GT(longest - shortest, 0.1 + slack) << "the waits are drawn, not fixed";
}

TEST(EyeBlink, DisablingStopsItAndEnablingStartsWithAnOpening) {
    TestWorld w;
    Face f = MakeFace(w);
    f.head->SetActive(true);
    w.Seconds(1.2);
    f.blink->SetEnabled(false);
    const bool open = f.open->ActiveSelf();
    EXPECT_TRUE(Changes(w, f, 2).empty());
    EXPECT_EQ(f.open->ActiveSelf(), open);

    // The eyes are shut by hand because Changes sees only differences: an opening of eyes already
    // open would go unrecorded.
    f.closed->SetActive(true);
    f.open->SetActive(false);
    f.blink->SetEnabled(true);
    const std::vector<Change> changes = Changes(w, f, 0.6);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_TRUE(changes[0].opened);
}

TEST(EyeBlink, APartNotSetIsLoggedAndTheOthersStillBlink) {
    TestWorld w;
    Face f = MakeFace(w);
    // The null lands at index 1, behind the real closed part, and that index must appear in the
    // log line.
    f.blink->CloseEye_Parts.push_back(nullptr);
    f.head->SetActive(true);
    ASSERT_EQ(w.Errors().size(), 1u);
    EXPECT_NE(w.Errors()[0].find("CloseEye_Parts[1]"), std::string::npos) << w.Errors()[0];
    EXPECT_GE(Changes(w, f, 2).size(), 3u);
}
