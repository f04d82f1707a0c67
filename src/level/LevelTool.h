// What the dragged tools of a level share. Every tool (the pattern sheet, the glue gun, the
// accessory, the sticker) follows the finger with the tools' drag model, hides its hint while it
// is held and has a held scale and two sounds. The tools that land on the phone (LandingTool:
// the glue gun, the accessory and the sticker) land once, on the place the level controller
// gives them (SetLevelLanding), when the player lets go over the phone, and fly home otherwise.
#pragma once

#include <functional>

#include "level/LevelScene.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Listeners.h"
#include "platform/core/Math.h"
#include "platform/input/SwipeStep.h"
#include "platform/input/ToolDrag.h"
#include "platform/input/ToolEvents.h"

namespace cs {

class AudioSource;

// The swipe tracking of the dragged tools and the spray bottle, over the current touches: a
// touch that began resets both samples, a moving one is sampled and tested (unless only
// releases are watched), an ended one is sampled without a test.
struct ToolSwipe {
    SwipeStep step;
    // Both samples at the press point, so the first drag frame is measured from the press.
    void Begin(Vec2 pointer) { step.Begin(pointer); }
    // True on an upward step of more than `threshold` screen pixels.
    bool Track(float threshold, bool onlyAfterRelease);
};

class LevelTool : public Behaviour, public ToolEvents {
public:
    // ---- set by the scene ----
    Vec3 ScaleTo{1, 1, 1};        // local scale while held, swiped or placed
    Handle<AudioSource> pickup;   // optional: sounds at the press
    Handle<AudioSource> Appling;  // optional: sounds when the tool is applied

    // ---- set at run time ----
    Vec3 startposition{};  // the rest place: local (the pattern sheet's is a world position)

    Vec3 RestScale() const { return restScale_; }

protected:
    // Whether a drag frame moves the tool.
    virtual bool Follows() const { return true; }

    // Records the rest place (local position) and the rest scale.
    void RecordRest();
    // The press: `hint` hides, the drag takes the finger, the swipe starts there and the press
    // listeners are told.
    void TakeFinger(const Handle<SceneObject>& hint);
    // A drag frame: `hint` stays hidden; when the tool Follows() it moves with the finger and
    // the drag listeners are told. Returns whether it moved.
    bool FollowFinger(const Handle<SceneObject>& hint);
    // Stops the tool's tweens and sends it to `local` at `scale` over `seconds`; `arrived` runs
    // when it is there.
    void FlyTo(Vec3 local, Vec3 scale, float seconds, std::function<void()> arrived);

    Vec3 restScale_{1, 1, 1};
    ToolDrag drag_;
    ToolSwipe swipe_;  // the glue gun does not swipe
};

class LandingTool : public LevelTool, public LevelLanding {
public:
    static constexpr float kPanelAwayY = -7.0f;    // world y of the tool panel at the level's end
    static constexpr float kPanelAwayTime = 1.0f;  // seconds

    // Whether a release lands the tool (it is, or has been, over the phone body).
    virtual bool ReadyToLand() const = 0;
    // The tool touched its landing spot: it follows the finger no more.
    bool ReachedSpot() const { return reachedSpot_; }
    bool Landed() const { return CallsOnlyOnce; }

protected:
    // The controller's drag permission.
    virtual bool MoveAllowed() const;
    bool Follows() const override { return MoveAllowed() && !reachedSpot_; }
    // Moving is allowed and the tool has not started its landing.
    bool CanAct() const { return MoveAllowed() && !CallsOnlyOnce; }

    virtual void Land() = 0;
    virtual void SendHome() = 0;
    void LandOrReturn();
    // The finger lifts: the tool lands or flies home, the drag ends and the release listeners
    // are told.
    void LetGo();
    // The tool panel `panal` slides down out of view.
    void SlidePanelAway(const Handle<SceneObject>& panal);

    bool reachedSpot_ = false;
    bool CallsOnlyOnce = false;
};

// The running controller's drag permission (false without one).
bool LevelMoveAllowed();
// Plays `source` unless it is already sounding (one not set or gone is skipped).
void PlayUnlessPlaying(const Handle<AudioSource>& source);
// Plays a tool's spoken hint while the level plays voice-overs and the player has not grabbed
// the tool yet (one not set or gone is skipped).
void PlayVoiceOver(const Handle<AudioSource>& voice, bool grabbed);
// Hint slide of the level tools: `hint` is put where `tool` is (in the hint's parent space),
// made opaque white, and slid to `target` (local) with linear easing, restarting for ever.
// A hint not set or gone is skipped.
void StartHintSlide(const Handle<SceneObject>& hint, const Transform& tool, Vec3 target,
                    float seconds);
// Switches off the hint's animator and kills the tweens on its transform.
void QuietHint(const Handle<SceneObject>& hint);
// An in-game advert may follow a step: the first-run path is done and in-game adverts are on.
bool InGameAdvertsOn();
// Asks the advert timer for its short countdown before the advert at `placement`; true when it
// started (false without a timer).
bool StartAdvertCountdown(const char* placement);

}  // namespace cs
