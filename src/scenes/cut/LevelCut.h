// The "LevelCut" scene: the shop counter where a customer walks in and asks for a case
// (arrival) or waits for the finished cover and walks out with it (return). The CutScene
// controller on the root object decides which; the parts below build what it moves.
#pragma once

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

namespace cs {

class CutScene;
class AudioSource;
class SceneObject;

inline constexpr const char* kLevelCutScene = "LevelCut";

void RegisterLevelCutScene(Engine& engine);
void BuildLevelCutScene(Engine& engine);

namespace levelcut {

// ---- layout: world units unless named pixels (192 reference pixels to a world unit) ----
inline constexpr float kPixel = 1.0f / 192.0f;  // world units per reference pixel
// Where a customer stands at the counter: the centre of the body picture.
inline constexpr Vec3 kStandAt{0, -250 * kPixel, 0};
// The body picture's size and, from its top left, the neck and the phone hand (pixels).
inline constexpr Vec2 kBodySize{520, 1100};
inline constexpr Vec2 kNeck{260, 330};
inline constexpr Vec2 kHand{400, 600};
inline constexpr float kPhoneScale = 0.7f;  // the phone in the hand, and the cover
// How far in from the side a customer walks, and how long it takes (seconds at speed 1).
inline constexpr float kWalkDistance = 1000;  // pixels
inline constexpr float kWalkSeconds = 2.6f;

// ---- sorting orders ----
inline constexpr int kBackdropOrder = -10;
inline constexpr int kPhoneOrder = 4;
inline constexpr int kBodyOrder = 1;
inline constexpr int kHeadOrder = 2;
inline constexpr int kBlinkOrder = 3;
inline constexpr int kCounterOrder = 10;
inline constexpr int kCoverOrder = 12;
inline constexpr int kHintOrder = 13;
inline constexpr int kBubbleOrder = 14;
inline constexpr int kBubbleCaseOrder = 15;
inline constexpr int kThanksOrder = 16;
inline constexpr int kPanelOrder = 20;

// The phone hand's world point when the customer stands at the counter, with the phone
// held a little above the hand.
Vec3 PhoneAtCounter();

// What the customers share: the thought bubble, the spoken request, the Next button and
// the footsteps.
struct CustomerShared {
    SceneObject* thought = nullptr;
    SceneObject* dialogue = nullptr;
    SceneObject* next = nullptr;
    AudioSource* steps = nullptr;
};

// Characters[0..23] and Phones[0..23] under `parent` (a customer's space in reference pixels):
// entry 0 an empty stand-in, entries 1..23 built from assets/front/customers.
void BuildCustomers(Engine& engine, Transform& parent, CutScene& cut, const CustomerShared& shared);

}  // namespace levelcut
}  // namespace cs
