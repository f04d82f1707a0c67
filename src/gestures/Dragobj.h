// Dragobj: a placed free-style sticker the player drags. Pressing it opens its selection frame
// (`Cage`) and closes whichever frame was open; every release starts a close of its own that
// shuts the frame 2 s after that release. A new release does not put off a close already on its
// way, so the earliest pending close decides; a press on the sticker, or a handle at work,
// stops them all. Each frame the sticker is kept within +-2.5 by +-4.5 local units and drawn
// above the others while its frame is open. Presses and drags are ignored while the input gate
// VideoPanals::touch is closed; releases never are.
//
// The class-wide counts of placed stickers (`a`) and accessories (`b`) live here, header-only,
// so the sticker panel can count without linking the gestures.
#pragma once

#include <vector>

#include "gestures/MissingReference.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Listeners.h"
#include "platform/core/Math.h"
#include "platform/core/ResetList.h"
#include "platform/input/ToolDrag.h"
#include "platform/input/ToolEvents.h"

namespace cs {

class SceneObject;
class SpriteRenderer;
class Transform;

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
    Handle<SceneObject> Cage;               // the selection frame; optional
    Handle<SpriteRenderer> spriteRenderer;  // the sticker picture
    Vec3 screenPoint{};                     // only z is used: the depth of the drag

    // ---- operations ----
    // Stops every timed routine (every pending frame close among them).
    void stopthecort();
    // Starts Wait.
    void startthecort();
    // One frame close: kFrameCloseDelay from now, whatever other closes are pending.
    void Wait();

    // True while any frame close is pending.
    bool FrameClosePending() const;
    Vec3 offset() const { return drag_.Offset(); }

    void RequireFields(RequiredFields& fields) const override;
    void OnStarted() override;
    void OnFrame() override;
    void OnPressBegan() override;
    void OnPressDragged() override;
    void OnPressReleased() override;
    const OperationTable* Operations() const override;

private:
    Routine CloseFrameLater();

    ToolDrag drag_;
    std::vector<RoutineId> pendingCloses_;  // started closes; finished or stopped ones drop out
    MissingReference missingPicture_{"spriteRenderer"};

    static inline ResetEntry resetStatics_{[] {
        instance = nullptr;
        a = 0;
        b = 0;
    }};
};

// Keeps a placed sticker or accessory within +-Dragobj::kLimitX by +-Dragobj::kLimitY local
// units; one pulled back sits on z 0.
void KeepWithinCase(Transform& item);

}  // namespace cs
