// The daily reward panel through the real input: it is built hidden, shows the calendar
// when opened, pays once per day through its claim button and shows the claim at once.
#include "UiFixture.h"
#include "platform/ui/DailyRewardPanel.h"
#include "platform/ui/KitShapes.h"
#include "platform/ui/KitStyle.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace cs {
namespace {

const int64_t kDay = Clock::DayNumber(2026, 6, 1);

class DailyRewardPanelTest : public UiTest {
protected:
    DailyRewardPanelTest() {
        w.engine().GetClock().SetStartDate(kDay, 9 * 3600.0);
        reward().SetPayer([this](int a) { paid.push_back(a); });
        panel = &MakeDailyRewardPanel(w.engine(), Root());
        view = panel->Get<DailyRewardView>();
    }
    DailyReward& reward() { return w.engine().System<DailyReward>(); }
    SceneObject& Tile(int day) { return *view->tiles[static_cast<size_t>(day)].tick->Parent(); }
    Color FaceColor(int day) {
        SceneObject* face = view->tiles[static_cast<size_t>(day)].face.Get();
        return face->GetTransform().Children().front()->Object().Get<UiImage>()->GetColor();
    }
    bool Ticked(int day) { return view->tiles[static_cast<size_t>(day)].tick->ActiveSelf(); }
    SceneObject& ClaimButton() { return view->claimButton->Object(); }

    SceneObject* panel = nullptr;
    DailyRewardView* view = nullptr;
    std::vector<int> paid;
};

TEST_F(DailyRewardPanelTest, ClaimsOncePerDayAndShowsTheCalendar) {
    EXPECT_FALSE(panel->ActiveSelf());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Tile(6).Name(), "Day7");
    view->OpenDailyReward();
    EXPECT_EQ(FaceColor(0), Kit::Pink) << "today";
    EXPECT_EQ(FaceColor(1), Kit::Lilac);
    EXPECT_EQ(view->tiles[6].amount->Text(), "500");
    EXPECT_FALSE(Ticked(0));

    Tap(CentreOf(ClaimButton()));
    EXPECT_EQ(paid, std::vector<int>{50});
    EXPECT_TRUE(Ticked(0)) << "shown at once after the claim";
    EXPECT_FALSE(view->claimButton->Interactable());
    Tap(CentreOf(ClaimButton()));
    EXPECT_EQ(paid, std::vector<int>{50}) << "once a day";

    // Closed and opened again on the next day: day 2 is today, day 1 keeps its tick.
    Tap(CentreOf(*w.Select("op:CloseDailyReward")));
    EXPECT_FALSE(panel->ActiveSelf());
    w.engine().GetClock().SetStartDate(kDay + 1, 9 * 3600.0);
    view->OpenDailyReward();
    EXPECT_EQ(FaceColor(1), Kit::Pink);
    EXPECT_NE(FaceColor(0), Kit::Pink);
    EXPECT_TRUE(Ticked(0));
    EXPECT_TRUE(view->claimButton->Interactable());
    EXPECT_TRUE(w.Tap("op:ClaimDailyReward"));
    EXPECT_EQ(paid, (std::vector<int>{50, 75}));
    EXPECT_TRUE(Ticked(1));
    EXPECT_TRUE(w.Errors().empty());
}

}  // namespace
}  // namespace cs
