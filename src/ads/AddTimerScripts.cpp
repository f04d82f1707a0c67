/*
 * Shows a short on-screen countdown and then asks AdsManager for an interstitial. The idle
 * countdown is driven by OnFrame, which runs down a wait that input restarts and then arms the
 * countdown; the fixed one is started by a caller with a placement name. Both run as named
 * repeating calls, share CountdownTimer, and start only when adverts are on and an interstitial is
 * available.
 */
#include "ads/AddTimerScripts.h"

#include "ads/AdmobAdsManager.h"
#include "ads/AdsManager.h"
#include "ads/MediationInterstitial.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/ResetList.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"

namespace cs {

Handle<AddTimerScripts> AddTimerScripts::Instance;

namespace {
ResetEntry resetAddTimerScripts{[] { AddTimerScripts::Instance = nullptr; }};

// Operations registers the two tick methods under these same strings, so a renamed method needs
// both places changed.
constexpr const char* kIdleRepeat = "ShowTimerWithThreeSecond";
constexpr const char* kFixedRepeat = "ShowTimerWithFixedAds";

void ShowPanel(const Handle<SceneObject>& panel) {
    SceneObject* shown = panel.Get();
    if (!shown) return;
    shown->GetTransform().SetLocalScale({1, 1, 1});
    shown->SetActive(true);
}
}  // namespace

// The newest object takes the handle over, even from one that still holds it.
void AddTimerScripts::OnCreated() {
    Instance = this;
}

void AddTimerScripts::OnStarted() {
    InitialValueOfAds = kIdleSeconds;
}

void AddTimerScripts::OnDestroyed() {
    if (Instance.Get() == this) Instance = nullptr;
}

// Arming only sets flags, so the countdown can start on the next frame at the earliest. Input is
// read last, so a press in the arming frame undoes the arming.
void AddTimerScripts::OnFrame() {
    Engine& engine = Object().GetEngine();
    if (isCountingDown) {
        ShowAdsAfterThirtySecond();
    } else {
        interactionTimer -= engine.DeltaTime();
        if (interactionTimer <= kArmSeconds) {
            isCountingDown = true;
            TimeTocalledAds = true;
        }
    }
    // A press or the space bar starts the wait again; a finger held down keeps it waiting.
    const Input& input = engine.System<Input>();
    if (input.PointerWentDown() || input.SpacePressed()) RestTimer();
    if (input.PointerHeld() || input.SpaceHeld()) RestTimerTimer();
}

// Unlike RestTimerTimer alone, this also stops the idle ticks, so a press during the countdown
// drops its advert request.
void AddTimerScripts::RestTimer() {
    RestTimerTimer();
    CancelInvoke(kIdleRepeat);
    timer = 3;
}

void AddTimerScripts::RestTimerTimer() {
    isCountingDown = false;
    interactionTimer = InitialValueOfAds;
    ShowIfThere(AdsCountDownTimer, false);
    TimeTocalledAds = false;
}

bool AddTimerScripts::InterstitialReady() const {
    // AdMob first: asking it starts a load when it has none.
    return AdmobAdsManager::HasInterstitialAvailable() ||
           MediationInterstitial::IsInterstitialAvailable();
}

void AddTimerScripts::ShowAdsAfterThirtySecond() {
    // OnFrame calls this on each frame while armed, so a missing interstitial is simply tried
    // again. Clearing TimeTocalledAds below lets one arming start one countdown.
    if (!AdsManager::ShowAd || !TimeTocalledAds || !InterstitialReady()) return;
    CountdownTimer = kCountdownSteps;
    TimeTocalledAds = false;
    ShowPanel(AdsCountDownTimer);
    InvokeRepeating(kIdleRepeat, 0, kIdleStepSeconds);
}

void AddTimerScripts::ShowTimerWithThreeSecond() {
    // The count drops before it is shown: from a start of 3, say, the ticks show 2, 1 and 0, and
    // the fourth ends the countdown.
    --CountdownTimer;
    if (CountdownTimer >= 0) {
        ShowDigit(NumberImage, CountdownTimer);
        return;
    }
    ShowIfThere(AdsCountDownTimer, false);
    CancelInvoke(kIdleRepeat);
    CanShowIdleIds();
}

void AddTimerScripts::CanShowIdleIds() {
    if (!AdsManager::ShowAd) return;
    // The wait starts over before the manager is looked up, so a missing manager does not leave
    // the idle state armed.
    RestTimer();
    AdsManager* ads = AdsManager::Instance.Get();
    CS_FAIL_IF(!ads, "AddTimerScripts '", Name(), "': no AdsManager; idle interstitial dropped");
    ads->ShowInterstitialWithTimerIGameads(Object().GetEngine().Scenes().ActiveName() +
                                           kIdleSuffix);
}

// Returns whether a countdown began; on false no panel appears and no advert request will follow.
bool AddTimerScripts::ShowTimerCountDownShort(const std::string& Placment) {
    return StartFixedCountdown(Placment, kShortStepSeconds);
}

void AddTimerScripts::ShowTimerCountDown(const std::string& Placment) {
    StartFixedCountdown(Placment, kIdleStepSeconds);
}

bool AddTimerScripts::StartFixedCountdown(const std::string& placement, float step) {
    // Kept until the last tick, where CanShowIdleIdsFixed reads it. It is replaced even when no
    // countdown starts.
    AdPlacemnt = placement;
    if (!AdsManager::ShowAd || !InterstitialReady()) return false;
    CountdownTimer = kCountdownSteps;
    ShowPanel(AdsCountDownTimerFixed);
    // A countdown already running starts over: one repeat, one request at its end.
    CancelInvoke(kFixedRepeat);
    InvokeRepeating(kFixedRepeat, 0, step);
    return true;
}

void AddTimerScripts::ShowTimerWithFixedAds() {
    --CountdownTimer;
    if (CountdownTimer >= 0) {
        ShowDigit(NumberImageFixed, CountdownTimer);
        return;
    }
    CanShowIdleIdsFixed();
    ShowIfThere(AdsCountDownTimerFixed, false);
    CancelInvoke(kFixedRepeat);
}

void AddTimerScripts::CanShowIdleIdsFixed() {
    // Checked again because adverts may have been turned off while the digits were running.
    if (!AdsManager::ShowAd) return;
    AdsManager* ads = AdsManager::Instance.Get();
    CS_FAIL_IF(!ads, "AddTimerScripts '", Name(), "': no AdsManager; interstitial '", AdPlacemnt,
               "' dropped");
    ads->ShowInterstitialWithTimerIGameads(AdPlacemnt);
}

// The digit is used directly as an index and must not be negative; both callers check that. If the
// sprite is missing, the image keeps the one it had.
void AddTimerScripts::ShowDigit(const Handle<UiImage>& image, int digit) {
    UiImage* shown = image.Get();
    if (!shown) return;
    if (digit >= static_cast<int>(spNumber.size()) || !spNumber[digit]) {
        Log::Error(Str("AddTimerScripts '", Name(), "': spNumber has no digit ", digit, " (",
                       spNumber.size(), " set); the digit is not shown"));
        return;
    }
    shown->SetSprite(spNumber[digit]);
}

const OperationTable* AddTimerScripts::Operations() const {
    // Built on the first call and shared by all instances, so the returned pointer stays valid
    // after this object is gone.
    static const OperationTable table =
        OperationTable::Of<AddTimerScripts>()
            .Add("ShowTimerCountDown", &AddTimerScripts::ShowTimerCountDown)
            .Add("CanShowIdleIds", &AddTimerScripts::CanShowIdleIds)
            .Add("CanShowIdleIdsFixed", &AddTimerScripts::CanShowIdleIdsFixed)
            .Add("RestTimer", &AddTimerScripts::RestTimer)
            .Add("RestTimerTimer", &AddTimerScripts::RestTimerTimer)
            .Add("ShowTimerWithThreeSecond", &AddTimerScripts::ShowTimerWithThreeSecond)
            .Add("ShowTimerWithFixedAds", &AddTimerScripts::ShowTimerWithFixedAds);
    return &table;
}

}  // namespace cs
