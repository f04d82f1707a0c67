// GetItem: one flying reward picture of GetItemEffect's pool. PlayEffect shows it at a world
// point and flies it to a destination by one of the three flights; when it arrives the effect
// pulses the counter and plays the collect sound, and the picture is free (hidden) again.
// Freeing it early (the launch's clean-up, being hidden by anything else) kills its flight,
// so a flight never ends on a picture that has been freed or has started another one.
#pragma once

#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/RectTransform.h"

namespace cs {

class GetItemEffect;
enum class GetItemEffectType : int;

class GetItem : public Behaviour {
public:
    Handle<RectTransform> mRect;  // its own rectangle (found on its object when not set)
    bool mIsInUse = false;        // true while flying
    Handle<RectTransform> mToWhere;

    // Flies from world point `from` to `to` (its position now) with the flight of `type`.
    // The tuning and the arrival are those of `effect` (set when the effect made the picture)
    // or else of GetItemEffect::mInstance. `onArrive` is accepted and not called.
    void PlayEffect(Vec3 from, RectTransform* to, GetItemEffectType type,
                    const std::function<void()>& onArrive = {});
    // Marks it free and hides it; a flight still running stops where it is.
    void Free();
    // The sequence of the current flight (inactive when not flying).
    const Sequence& Flight() const { return flight_; }

    Handle<GetItemEffect> effect;

    void OnCreated() override;
    void OnDisabled() override;

private:
    void Arrived();
    Sequence flight_;
};

}  // namespace cs
