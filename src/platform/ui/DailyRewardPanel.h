// The daily reward's panel, built with the kit: seven day tiles (the day, its coins, a tick
// once claimed, today's tile in pink), a claim button and a close button. The panel's
// backdrop ("DailyRewardPanel", built hidden) carries a DailyRewardView, whose operations the
// buttons call; it shows the calendar again each time it is shown and after each claim.
#pragma once

#include <array>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Handle.h"
#include "platform/services/DailyReward.h"

namespace cs {

class Button;
class SceneObject;
class UiText;

class DailyRewardView : public Behaviour {
public:
    struct Tile {
        Handle<SceneObject> face;  // a kit shape, recoloured by state
        Handle<UiText> title, amount;
        Handle<SceneObject> tick;
    };
    std::array<Tile, DailyReward::kDays> tiles;
    Handle<Button> claimButton;
    Handle<UiText> status;  // under the tiles: what to do next

    // The claim button: pays today's prize (through the daily reward's payer).
    void ClaimDailyReward();
    // Shows / hides the panel (its backdrop is this behaviour's object).
    void OpenDailyReward();
    void CloseDailyReward();
    // Shows the calendar as it stands.
    void Refresh();

    void OnEnabled() override { Refresh(); }
    void RequireFields(RequiredFields& f) const override;
    const OperationTable* Operations() const override;
};

// The panel under `parent` (a canvas); returns its backdrop, hidden.
SceneObject& MakeDailyRewardPanel(Engine& engine, SceneObject& parent);

}  // namespace cs
