/*
 * Flies one pooled picture along a plan drawn up by its GetItemEffect. PlayEffect turns the plan's
 * legs into one tween sequence, whose end goes through Arrived to the effect and back to Free.
 * mIsInUse tells the pool whether the picture can be taken, so each way out of a flight clears it.
 */
#include "economy/GetItem.h"

#include "economy/GetItemEffect.h"
#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Tweens.h"

namespace cs {

void GetItem::OnCreated() {
    if (!mRect) mRect = Object().Get<RectTransform>();
}

void GetItem::PlayEffect(Vec3 from, RectTransform* to, GetItemEffectType type,
                         const std::function<void()>&) {
    GetItemEffect* owner = effect.Get();
    if (!owner) owner = GetItemEffect::mInstance.Get();
    CS_FAIL_IF(!owner, "GetItem '", Name(), "': no GetItemEffect to fly with; it stays put");
    CS_FAIL_IF(!to, "GetItem '", Name(), "': no destination; it stays put");

    // Stops an earlier flight first, so that two sequences never move the same transform and the
    // old one cannot report an arrival for the new.
    flight_.Kill();
    mIsInUse = true;
    Object().SetActive(true);
    Transform& transform = GetTransform();
    transform.SetPosition(from);
    mToWhere = to;

    // The destination is read once, here; a counter that moves later is not followed.
    const FlightPlan plan =
        owner->PlanFlight(from, to->GetTransform().Position(), type, GetItemEffect::ScreenWidth());
    Sequence flight = Tweens::NewSequence();
    for (const FlightLeg& leg : plan.legs) {
        switch (leg.kind) {
            case FlightLeg::Kind::Move:
                flight.Append(Tweens::Move(transform, leg.end, leg.seconds).SetEase(leg.ease));
                break;
            case FlightLeg::Kind::Jump:
                flight.Append(Tweens::Jump(transform, leg.end, leg.height, 1, leg.seconds));
                break;
            case FlightLeg::Kind::Pause:
                flight.AppendInterval(leg.seconds);
                break;
            case FlightLeg::Kind::Path:
                flight.Append(Tweens::Path(transform, leg.points, leg.seconds, PathType::Linear)
                                  .SetEase(leg.ease));
                break;
        }
    }
    flight.SetLink(*this);
    flight.OnComplete([this] { Arrived(); });
    flight_ = flight;
}

void GetItem::Arrived() {
    flight_ = Sequence();
    GetItemEffect* owner = effect.Get();
    if (!owner) owner = GetItemEffect::mInstance.Get();
    if (owner)
        owner->ItemArrived(*this);
    else
        Free();
}

// Clears mIsInUse before hiding the object, so when hiding leads to OnDisabled, that method sees
// no flight and does not hide it again.
void GetItem::Free() {
    flight_.Kill();
    flight_ = Sequence();
    mIsInUse = false;
    Object().SetActive(false);
}

void GetItem::OnDisabled() {
    // Hidden while flying (by the clean-up or by anything above it): the flight ends here.
    const bool wasFlying = mIsInUse;
    flight_.Kill();
    flight_ = Sequence();
    mIsInUse = false;
    // Free means hidden: a picture stopped by a hidden parent stays hidden when it shows again.
    if (wasFlying && !IsDestroyed() && !Object().IsDestroyed()) Object().SetActive(false);
}

}  // namespace cs
