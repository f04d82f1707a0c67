/*
 * Builds the daily reward panel and keeps it in step with the DailyReward system, which holds the
 * calendar. MakeDailyRewardPanel creates the tiles and buttons and stores handles to them in a
 * DailyRewardView on the backdrop. The buttons call the view's operations by name; claiming and
 * opening both end in Refresh, which reads the calendar again and rewrites the tiles, the claim
 * button and the status line. The view keeps no copy of the reward state.
 */
#include "platform/ui/DailyRewardPanel.h"

#include "platform/core/RequiredFields.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/KitButton.h"
#include "platform/ui/KitPanel.h"
#include "platform/ui/KitShapes.h"
#include "platform/ui/KitStyle.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace cs {

namespace {

constexpr Vec2 kCardSize{920, 1320};
constexpr Vec2 kTileSize{250, 290};
constexpr Vec2 kWideTile{790, 230};  // day 7, the big prize

UiText& Label(Engine& engine, SceneObject& parent, const std::string& name, Vec2 at, Vec2 size,
              int fontSize, Color color, const std::string& text = "") {
    UiElementDef d;
    d.name = name;
    d.anchoredPosition = at;
    d.sizeDelta = size;
    auto& label = CreateUiElement(engine, parent, d).Add<UiText>(text);
    label.font = Kit::kTitleFont;
    label.fontSize = fontSize;
    label.SetColor(color);
    return label;
}

// Builds one tile and returns handles to the parts that Refresh changes. `day` counts from 0, so
// the name and title show day + 1. The amount stays empty until Refresh fills it.
DailyRewardView::Tile MakeTile(Engine& engine, SceneObject& card, int day, Vec2 at, Vec2 size) {
    UiElementDef d;
    d.name = "Day" + std::to_string(day + 1);
    d.anchoredPosition = at;
    d.sizeDelta = size;
    SceneObject& tile = CreateUiElement(engine, card, d);
    const float radius = 36;
    // The edge is made before the face and sits kEdgeHeight lower, so the face covers all but a
    // strip at the bottom.
    Kit::MakeRoundedRect(engine, tile, "Edge", {0, -Kit::kEdgeHeight}, size, radius,
                         Kit::WhiteEdge);
    DailyRewardView::Tile t;
    t.face = &Kit::MakeRoundedRect(engine, tile, "Face", {0, 0}, size, radius, Kit::Lilac);
    // A tile wider than tall lays title, coin and amount out in a row; others stack them. For the
    // 790 wide tile the title is at x -265 and the amount at 255, with the coin between.
    const bool wide = size.x > size.y;
    const float coin = wide ? 130 : 110;
    t.title = &Label(engine, tile, "Title", wide ? Vec2{-size.x / 2 + 130, 0} : Vec2{0, 100},
                     {220, 60}, Kit::kSmallTextSize, Kit::Ink, "Day " + std::to_string(day + 1));
    Kit::MakePicture(engine, tile, "Coin", "ui/coin.svg", wide ? Vec2{0, 0} : Vec2{0, 5},
                     {coin, coin});
    t.amount = &Label(engine, tile, "Amount", wide ? Vec2{size.x / 2 - 140, 0} : Vec2{0, -95},
                      {220, 60}, Kit::kButtonTextSize, Kit::Ink);
    auto& tick = Kit::MakePicture(engine, tile, "Tick", "ui/check.svg",
                                  {size.x / 2 - 34, size.y / 2 - 34}, {60, 60}, Kit::Green);
    t.tick = &tick.Object();
    return t;
}

}  // namespace

// Title and status are not demanded here; Refresh skips them when they are absent.
void DailyRewardView::RequireFields(RequiredFields& f) const {
    for (const Tile& t : tiles) {
        f.Need("tiles.face", t.face);
        f.Need("tiles.amount", t.amount);
        f.Need("tiles.tick", t.tick);
    }
    f.Need("claimButton", claimButton);
}

// The table is built on first use and shared by all views. Its names must match the operation
// strings given to the buttons in MakeDailyRewardPanel.
const OperationTable* DailyRewardView::Operations() const {
    static const OperationTable table =
        OperationTable::Of<DailyRewardView>()
            .Add("ClaimDailyReward", &DailyRewardView::ClaimDailyReward)
            .Add("OpenDailyReward", &DailyRewardView::OpenDailyReward)
            .Add("CloseDailyReward", &DailyRewardView::CloseDailyReward);
    return &table;
}

void DailyRewardView::ClaimDailyReward() {
    Object().GetEngine().System<DailyReward>().Claim();
    // Runs whatever the claim's outcome, so the panel shows the state the reward system is now in.
    Refresh();
}

void DailyRewardView::OpenDailyReward() {
    Object().SetActive(true);
    Refresh();  // also when it was shown already
}

void DailyRewardView::CloseDailyReward() {
    Object().SetActive(false);
}

// Every handle is checked before use, so this may run before the tiles are filled in or after a
// part is destroyed.
void DailyRewardView::Refresh() {
    DailyReward& reward = Object().GetEngine().System<DailyReward>();
    const bool open = reward.CanClaim();
    const int today = reward.CurrentDay();
    const int claimed = reward.ClaimedDays();
    for (int i = 0; i < DailyReward::kDays; ++i) {
        Tile& t = tiles[static_cast<size_t>(i)];
        const bool isToday = i == today;
        // Today's colour wins over the claimed one. With today 2 and claimed 2, tiles 0 and 1 are
        // cream with ticks, tile 2 is pink and the rest are lilac. The tick depends on the claimed
        // count alone.
        if (SceneObject* face = t.face.Get())
            Kit::SetShapeColor(*face, isToday ? Kit::Pink : i < claimed ? Kit::Cream : Kit::Lilac);
        const Color text = isToday ? Kit::White : Kit::Ink;
        if (UiText* title = t.title.Get()) title->SetColor(text);
        if (UiText* amount = t.amount.Get()) {
            amount->SetText(reward.RewardAmount(i));
            amount->SetColor(text);
        }
        if (SceneObject* tick = t.tick.Get()) tick->SetActive(i < claimed);
    }
    if (Button* b = claimButton.Get()) b->SetInteractable(open);
    if (UiText* s = status.Get())
        s->SetText(open ? "Claim today's coins!" : "Come back tomorrow for more coins");
}

SceneObject& MakeDailyRewardPanel(Engine& engine, SceneObject& parent) {
    // The view lives on the backdrop the panel makes, so the close button is added here,
    // once the view exists to be its target.
    PanelDef pd;
    pd.name = "DailyRewardPanel";
    pd.title = "Daily Reward";
    pd.size = kCardSize;
    PanelParts panel = MakePanel(engine, parent, pd);
    SceneObject& card = *panel.card;

    DailyRewardView& view = panel.backdrop->Add<DailyRewardView>();
    for (int i = 0; i < 6; ++i) {
        // Two rows of three: columns at x -280, 0 and 280, rows at y 330 and 10. Tile 4, for
        // example, lands at {0, 10}. The row relies on i / 3 being integer division.
        Vec2 at{(i % 3 - 1) * 280.0f, 330 - (i / 3) * 320.0f};
        view.tiles[static_cast<size_t>(i)] = MakeTile(engine, card, i, at, kTileSize);
    }
    // The seventh day has index 6 and takes the row below the grid.
    view.tiles[6] = MakeTile(engine, card, 6, {0, -290}, kWideTile);
    view.status =
        &Label(engine, card, "Status", {0, -450}, {800, 60}, Kit::kSmallTextSize, Kit::Ink);

    ButtonDef claim;
    claim.name = "ClaimDailyReward";
    claim.label = "Claim";
    claim.position = {0, -570};
    claim.style = ButtonStyle::Green;
    claim.target = &view;
    claim.operation = "ClaimDailyReward";
    view.claimButton = &MakeButton(engine, card, claim);

    ButtonDef close;
    close.name = "DailyRewardPanelClose";
    close.icon = "ui/close.svg";
    close.size = {130, 130};
    // Works out to {421, 621}, 39 units in from the card's top right corner on both axes.
    close.position = {kCardSize.x / 2 - 39, kCardSize.y / 2 - 39};
    close.target = &view;
    close.operation = "CloseDailyReward";
    MakeButton(engine, card, close);

    // Fills the tiles while all handles are set, then the panel is hidden; OpenDailyReward shows
    // it again.
    view.Refresh();
    panel.backdrop->SetActive(false);
    return *panel.backdrop;
}

}  // namespace cs
