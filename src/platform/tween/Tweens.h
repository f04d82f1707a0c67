// The tween system: animates positions, scales, rotations and any value through a getter
// and a setter, over a duration with an easing curve (OutQuad unless told otherwise).
// Installed in the Tweens stage; all tweens advance there, after behaviours' OnFrame and
// timed routines, and their callbacks run there on the main thread.
//
//   Tweens::Move(t, {0, 2, 0}, 0.5f).SetEase(Ease::Linear).OnComplete([this] { Land(); });
//
// Promises: a tween ends exactly on its end value; a tween whose target (or SetLink owner)
// is destroyed stops silently; tweens made, killed or restarted inside a callback are safe
// (new tweens first advance in the next frame); the cost of a frame follows the tweens held,
// never the number of scene objects. Tweens on bare keys (TweenTarget::Key) outlive scene
// loads: link them to an owner if their callbacks touch the scene.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/tween/Ease.h"
#include "platform/tween/PathType.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenTarget.h"

namespace cs {

class Transform;

namespace tween_detail {
class TweenCore;
}  // namespace tween_detail

class Tweens : public EngineSystem {
public:
    Tweens() = default;
    ~Tweens() override;

    void Step(FrameStage stage, float dt) override;

    // The tween system of the current engine; never null. The boot step always installs it,
    // so its absence (or no engine running) is a wiring fault and asserts.
    static Tweens* Current();

    // ---- transforms: world or local position, scale, rotation in degrees about z ----
    static Tween Move(Transform& t, Vec3 end, float duration);
    static Tween MoveX(Transform& t, float x, float duration);
    static Tween MoveY(Transform& t, float y, float duration);
    static Tween MoveXY(Transform& t, Vec2 end, float duration);  // z untouched
    static Tween LocalMove(Transform& t, Vec3 end, float duration);
    static Tween LocalMoveX(Transform& t, float x, float duration);
    static Tween LocalMoveY(Transform& t, float y, float duration);
    static Tween LocalMoveXY(Transform& t, Vec2 end, float duration);
    static Tween Scale(Transform& t, Vec3 end, float duration);
    static Tween Scale(Transform& t, float uniform, float duration);  // all three axes
    static Tween ScaleXY(Transform& t, Vec2 end, float duration);     // z untouched
    // Absolute angles turn the short way round; relative ones turn by exactly the amount.
    static Tween Rotate(Transform& t, float degrees, float duration);
    static Tween LocalRotate(Transform& t, float degrees, float duration);
    // `jumps` hops of height `power` on the way to `end`.
    static Tween Jump(Transform& t, Vec3 end, float power, int jumps, float duration);
    static Tween LocalJump(Transform& t, Vec3 end, float power, int jumps, float duration);
    // Through the waypoints, starting from where the object is when the tween starts.
    static Tween Path(Transform& t, std::vector<Vec3> waypoints, float duration,
                      PathType type = PathType::Linear);
    static Tween LocalPath(Transform& t, std::vector<Vec3> waypoints, float duration,
                           PathType type = PathType::Linear);

    // ---- any value (renderer colours, interface fill amounts, ...) ----
    static Tween To(TweenTarget target, std::function<float()> get, std::function<void(float)> set,
                    float end, float duration);
    static Tween To(TweenTarget target, std::function<Vec2()> get, std::function<void(Vec2)> set,
                    Vec2 end, float duration);
    static Tween To(TweenTarget target, std::function<Vec3()> get, std::function<void(Vec3)> set,
                    Vec3 end, float duration);
    static Tween To(TweenTarget target, std::function<Color()> get, std::function<void(Color)> set,
                    Color end, float duration);
    // The alpha of a colour only; the other channels are read fresh at every step.
    static Tween Fade(TweenTarget target, std::function<Color()> get,
                      std::function<void(Color)> set, float alpha, float duration);

    static Sequence NewSequence();

    // ---- by target key or id; each returns how many tweens it touched ----
    // Nested tweens in sequences count too; their sequences keep running.
    // complete: each tween jumps to its end and calls OnComplete first.
    static int KillTweensOf(const void* key, bool complete = false);
    static bool IsTweening(const void* key);  // a tween on key that has not finished
    static int Kill(const std::string& id, bool complete = false);
    static int Restart(const std::string& id);
    static int Pause(const std::string& id);
    static int Play(const std::string& id);
    static int KillAll(bool complete = false);

    // Scales the time of every tween that does not ignore it (0 stops them).
    static void SetTimeScale(float scale);
    static float TimeScale();

    // Tweens held (playing, paused, waiting, or finished and kept), not counting nested ones.
    size_t Count() const;

    // Takes a new tween made by one of the factories above.
    Tween Adopt(std::shared_ptr<tween_detail::TweenCore> core, TweenTarget target, float duration);

private:
    std::vector<std::shared_ptr<tween_detail::TweenCore>> TopLevel() const;
    template <class Pred, class Act>
    int ForMatching(Pred pred, Act act);

    // Held tweens; new ones wait in pending_ until the next step so that nothing changes
    // the list being walked.
    std::vector<std::shared_ptr<tween_detail::TweenCore>> tweens_, pending_;
    float timeScale_ = 1;
};

}  // namespace cs
