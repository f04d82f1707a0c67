// AddTimerScripts: the idle interstitial and the short countdown before an in-game one.
//
// Idle: every frame without a touch takes its time off `interactionTimer` (30 s after the
// last touch). At 3 s left the countdown is armed; as soon as the interval allows adverts
// (AdsManager::ShowAd) and AdMob or the mediation network has an interstitial, the idle panel
// shows the digits 2, 1, 0 a second apart and then asks the facade for the in-game
// interstitial "<scene>Idle_inter" (shown about a second later). A press or a finger held
// puts the timer back to 30 s and ends a running idle countdown at once (the engine reads no
// keyboard keys besides the back key, so a desktop's space key does not).
//
// In-game: ShowTimerCountDownShort(placement) shows the fixed panel's digits 2, 1, 0 at
// 0.8 s steps and then asks for the interstitial `placement`; it answers whether the
// countdown started (callers wait longer when it did). A second call while one runs starts
// the countdown over with the new placement: there is only ever one. These countdowns neither
// reset the idle timer nor stop for touches. ShowTimerCountDown is the same with 1 s steps.
//
// One per scene that uses it (static `Instance`). The panels and digit images are optional
// (a scene without them still counts and asks); spNumber needs at least three digits when a
// digit image is set.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/render/Sprite.h"
#include "platform/ui/UiImage.h"

namespace cs {

class AddTimerScripts : public Behaviour {
public:
    static constexpr float kIdleSeconds = 30.0f;      // idle time before the idle advert
    static constexpr float kArmSeconds = 3.0f;        // idle time left when the countdown arms
    static constexpr int kCountdownSteps = 3;         // digits 2, 1, 0
    static constexpr float kIdleStepSeconds = 1.0f;   // idle countdown step
    static constexpr float kShortStepSeconds = 0.8f;  // in-game countdown step
    static constexpr const char* kIdleSuffix = "Idle_inter";

    static Handle<AddTimerScripts> Instance;

    bool isCountingDown = false;  // idle time is down to 3 s
    float timer = 3;              // set to 3 on every reset; nothing reads it
    float interactionTimer = kIdleSeconds;
    std::vector<SpritePtr> spNumber;   // the digits, index = digit
    Handle<UiImage> NumberImage;       // the idle countdown's digit
    Handle<UiImage> NumberImageFixed;  // the in-game countdown's digit
    int CountdownTimer = 0;            // steps left in the running countdown
    float InitialValueOfAds = kIdleSeconds;
    Handle<SceneObject> AdsCountDownTimer;       // the idle countdown panel
    Handle<SceneObject> AdsCountDownTimerFixed;  // the in-game countdown panel
    bool TimeTocalledAds = false;                // the idle countdown may start
    std::string AdPlacemnt;                      // placement of the pending in-game countdown

    // True when the in-game countdown started.
    bool ShowTimerCountDownShort(const std::string& Placment);
    void ShowTimerCountDown(const std::string& Placment);
    // The end of the idle countdown and of the in-game one: the interstitial request.
    void CanShowIdleIds();
    void CanShowIdleIdsFixed();
    // A touch: back to the full idle time, the idle countdown ended.
    void RestTimer();
    // A finger held: the same, leaving the countdown's repeat alone.
    void RestTimerTimer();

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;
    void OnFrame() override;
    const OperationTable* Operations() const override;

private:
    void ShowAdsAfterThirtySecond();
    void ShowTimerWithThreeSecond();
    void ShowTimerWithFixedAds();
    bool StartFixedCountdown(const std::string& placement, float step);
    bool InterstitialReady() const;
    void ShowDigit(const Handle<UiImage>& image, int digit);
};

}  // namespace cs
