// What a tween animates: the key it is killed by (Tweens::KillTweensOf) and, for a thing that
// can be destroyed, its life token, so that the tween dies silently with it. A bare key
// (TweenTarget::Key) is only compared, never watched: link such a tween to an owner instead.
#pragma once

#include <memory>

namespace cs {

class Transform;

// A Transform is guarded by its scene object; anything with Life() (scene objects,
// behaviours, renderers) by itself.
class TweenTarget {
public:
    TweenTarget() = default;
    TweenTarget(Transform* transform);
    TweenTarget(Transform& transform) : TweenTarget(&transform) {}
    template <class T>
    requires requires(T& t) { t.Life().Watch(); }
    TweenTarget(T* target) : key_(target) {
        if (target) {
            alive_ = target->Life().Watch();
            guarded_ = true;
        }
    }
    template <class T>
    requires requires(T& t) { t.Life().Watch(); }
    TweenTarget(T& target) : TweenTarget(&target) {}
    // A bare key with no life to watch: the tween runs until it ends or is killed.
    static TweenTarget Key(const void* key) {
        TweenTarget t;
        t.key_ = key;
        return t;
    }

    const void* KeyPtr() const { return key_; }
    bool Alive() const { return !guarded_ || !alive_.expired(); }

private:
    const void* key_ = nullptr;
    std::weak_ptr<bool> alive_;
    bool guarded_ = false;
};

}  // namespace cs
