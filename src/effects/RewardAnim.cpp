/*
 * Looks up the object's Animator once at start and draws its speed from EffectRandom, leaving the
 * game's own random numbers undisturbed.
 */
#include "effects/RewardAnim.h"

#include "effects/EffectRandom.h"
#include "platform/anim/Animator.h"
#include "platform/base/Assert.h"
#include "platform/core/SceneObject.h"

namespace cs {

void RewardAnim::OnStarted() {
    Anim = Object().Get<Animator>();
    CS_FAIL_IF(!Anim, "RewardAnim on '", Object().Name(), "': the object has no Animator");
    Anim->SetSpeed(EffectRandom::Range(kSlowest, kFastest));
}

}  // namespace cs
