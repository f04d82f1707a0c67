// Dragobj: a placed free-style sticker the player drags. Pressing it opens its selection frame
// (`Cage`) and closes whichever frame was open; releasing it closes its frame 2 s later unless
// a press or a handle of the sticker cancels that first. Each frame the sticker is kept within
// +-2.5 by +-4.5 local units and drawn above the others while its frame is open. Presses and
// drags are ignored while the input gate VideoPanals::touch is closed; releases never are.
//
// The class-wide counts of placed stickers (`a`) and accessories (`b`) live here, header-only,
// so the sticker panel can count without linking the gestures.
#pragma once

#include "platform/input/ToolDrag.h"
#include "platform/input/ToolEvents.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/ResetList.h"
#include "platform/core/Listeners.h"

namespace cs {

class SceneObject;
class SpriteRenderer;

class Dragobj : public Behaviour, public ToolEvents {
public:
    static constexpr float kLimitX = 2.5f;           // local units either side
    static constexpr float kLimitY = 4.5f;           // local units either side
    static constexpr float kFrameCloseDelay = 2.0f;  // seconds after a release
    static constexpr int kSelectedOrder = 59;        // sorting order while the frame is open
    static constexpr int kRestingOrder = 58;
    static constexpr const char* kFrameName = "Cage";

    // The last Dragobj that started; the handles keep its frame open.
    static inline Handle<Dragobj> instance;
    // Stickers and accessories placed in the current free-style scene.
    static inline int a = 0;
    static inline int b = 0;

    // ---- set by the scene ----
    SceneObject* Cage = nullptr;               // the selection frame; optional
    SpriteRenderer* spriteRenderer = nullptr;  // the sticker picture
    Vec3 screenPoint{};                        // only z is used: the depth of the drag

    // ---- operations ----
    // Stops every timed routine (the pending frame close among them).
    void stopthecort();
    // (Re)schedules the frame close kFrameCloseDelay from now.
    void startthecort();
    void Wait() { startthecort(); }

    bool FrameClosePending() const;
    Vec3 offset() const { return drag_.Offset(); }

    void OnStarted() override;
    void OnFrame() override;
    void OnPressBegan() override;
    void OnPressDragged() override;
    void OnPressReleased() override;
    const OperationTable* Operations() const override;

private:
    Routine CloseFrameLater();

    ToolDrag drag_;
    RoutineId close_{};

    static inline ResetEntry resetStatics_{[] {
        instance = nullptr;
        a = 0;
        b = 0;
    }};
};

}  // namespace cs
