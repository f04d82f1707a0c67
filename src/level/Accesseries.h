// Accesseries: a placed free-style accessory. The player drags it freely (no input gate), but
// each frame it is kept within a box of +-2.5 by +-4.5 local units; its delete cross shows at
// every press and hides 2 s after the release, unless a new press comes first. The box and the
// drag are the placed sticker's (Dragobj).
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Listeners.h"
#include "platform/core/Math.h"
#include "platform/input/ToolDrag.h"
#include "platform/input/ToolEvents.h"

namespace cs {

class Accesseries : public Behaviour, public ToolEvents {
public:
    static constexpr float kCrossShowTime = 2.0f;  // seconds after a release

    Handle<SceneObject> Cross;  // the delete cross; one missing is logged by name

    // Stops the pending cross-hiding routine / starts it.
    void stopthecort();
    void startthecort();

    void RequireFields(RequiredFields& fields) const override;
    void OnFrame() override;
    void OnPressBegan() override;
    void OnPressDragged() override;
    void OnPressReleased() override;
    const OperationTable* Operations() const override;

private:
    Routine HideCrossLater();

    ToolDrag drag_;
    RoutineId hideCross_{};
};

}  // namespace cs
