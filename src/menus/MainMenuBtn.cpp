/*
 * Keeps three stored switches and their pictures in step, and animates the menu open and closed.
 * Each switch handler writes its key and then redraws all the pictures from the store, so the
 * store is the single source of what is shown. MenuBtn locks its own button before animating, and
 * Interact unlocks it when the movement ends.
 */
#include "menus/MainMenuBtn.h"

#include "menus/MenuCommon.h"
#include "menus/WebAddresses.h"
#include "platform/core/Engine.h"
#include "platform/services/UrlService.h"
#include "platform/store/SettingsStore.h"
#include "platform/tween/Tweens.h"
#include "state/SoundManager.h"

namespace cs {
namespace {
SettingsStore& Store() {
    return SettingsStore::Current();
}

// 0: the On picture shows; 1: the Off picture; any other value leaves both as they are.
void RefreshSwitch(const char* key, const Handle<SceneObject>& on, const Handle<SceneObject>& off) {
    const int value = Store().GetInt(key);
    // An unexpected value returns before either picture is touched, so the pair never ends up half
    // updated.
    if (value != 0 && value != 1) return;
    if (SceneObject* o = off.Get()) o->SetActive(value == 1);
    if (SceneObject* o = on.Get()) o->SetActive(value == 0);
}

void Play(const Handle<AudioSource>& source) {
    if (AudioSource* s = source.Get()) s->Play();
}
}  // namespace

void MainMenuBtn::RequireFields(RequiredFields& f) const {
    f.Need("MenuBtns", MenuBtns);
    f.Need("MenuButton", MenuButton);
    f.Need("PolicyButton", PolicyButton);
    f.Need("RateButton", RateButton);
    f.Need("SoundOn", SoundOn);
    f.Need("SoundOff", SoundOff);
    f.Need("MusicOn", MusicOn);
    f.Need("MusicOff", MusicOff);
    f.Need("ViberationOn", ViberationOn);
    f.Need("ViberationOff", ViberationOff);
}

void MainMenuBtn::OnStarted() {
    RefreshSwitches();
}

void MainMenuBtn::RefreshSwitches() {
    RefreshSwitch("Soundoff", SoundOn, SoundOff);
    RefreshSwitch("Musicoff", MusicOn, MusicOff);
    RefreshSwitch("Viboff", ViberationOn, ViberationOff);
}

// Named after the picture being pressed, not the result: pressing On stores 1, so the On picture
// hides and the Off picture shows. The other switch handlers follow the same pattern.
void MainMenuBtn::SoundOnfunction() {
    Store().SetInt("Soundoff", 1);
    RefreshSwitches();
}
void MainMenuBtn::SoundOfffunction() {
    Store().SetInt("Soundoff", 0);
    RefreshSwitches();
}
void MainMenuBtn::VibOnfunction() {
    Store().SetInt("Viboff", 1);
    RefreshSwitches();
}
void MainMenuBtn::VibOfffunction() {
    Store().SetInt("Viboff", 0);
    RefreshSwitches();
}

void MainMenuBtn::MusicOnfunction() {
    Store().SetInt("Musicoff", 1);
    RefreshSwitches();
    // The stored key alone does not silence a tune that is already playing, so it is stopped here
    // as well.
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->StopBGMusic(BG.Get());
}

// Changes the key and the pictures only; no music is started from here.
void MainMenuBtn::MusicOfffunction() {
    Store().SetInt("Musicoff", 0);
    RefreshSwitches();
}

void MainMenuBtn::MenuBtn() {
    SceneObject* menu = MenuBtns.Get();
    Button* button = MenuButton.Get();
    SceneObject* policy = PolicyButton.Get();
    SceneObject* rate = RateButton.Get();
    // All four objects are checked before the button is locked, so a missing one cannot leave it
    // locked halfway through.
    CS_FAIL_IF(!menu || !button || !policy || !rate,
               "MainMenuBtn.MenuBtn: MenuBtns, MenuButton, PolicyButton or RateButton is gone");
    // A second press during the animation would start opposing tweens on the same objects.
    button->SetInteractable(false);
    // The container's own active flag is the open or closed state; there is no separate variable
    // to keep in step.
    if (menu->ActiveSelf()) {
        Tweens::LocalRotate(button->GetTransform(), 0, kCloseTime).SetLink(*this);
        Tweens::LocalMoveY(policy->GetTransform(), 0, kCloseTime).SetLink(*this);
        // The three closing tweens share the same 0.3 s, so one callback on the last stands for
        // all of them. The container is hidden there, after the slide, and the button is unlocked.
        Tweens::LocalMoveY(rate->GetTransform(), 0, kCloseTime).SetLink(*this).OnComplete([this] {
            if (SceneObject* m = MenuBtns.Get()) m->SetActive(false);
            Interact();
        });
        return;
    }
    Tweens::LocalRotate(button->GetTransform(), kOpenTurn, kOpenTime).SetLink(*this);
    // Shown at once, while the button is still turning, unlike closing, where hiding waits for the
    // tweens.
    menu->SetActive(true);
    // The delay equals the turn time, so the button accepts presses again at about 0.6 s, when it
    // reaches 90 degrees. The string must match the name in Operations.
    Invoke("Interact", kOpenTime);
}

void MainMenuBtn::Interact() {
    // The handle is looked up again because the button may have gone during the delay.
    if (Button* button = MenuButton.Get()) button->SetInteractable(true);
}

void MainMenuBtn::RateUs() {
    // The click sound is optional: Play skips an empty source, and BTN is not among the required
    // fields.
    Play(BTN);
    Engine& engine = Object().GetEngine();
    engine.System<UrlService>().Open(kStorePageUrl);
    LogScreenEvent(engine, "_Rateus");
}

void MainMenuBtn::VisitPrivacy() {
    Play(BTN);
    Object().GetEngine().System<UrlService>().Open(kPrivacyPolicyUrl);
}

const OperationTable* MainMenuBtn::Operations() const {
    static const OperationTable table = OperationTable::Of<MainMenuBtn>()
                                            .Add("SoundOnfunction", &MainMenuBtn::SoundOnfunction)
                                            .Add("SoundOfffunction", &MainMenuBtn::SoundOfffunction)
                                            .Add("MusicOnfunction", &MainMenuBtn::MusicOnfunction)
                                            .Add("MusicOfffunction", &MainMenuBtn::MusicOfffunction)
                                            .Add("VibOnfunction", &MainMenuBtn::VibOnfunction)
                                            .Add("VibOfffunction", &MainMenuBtn::VibOfffunction)
                                            .Add("MenuBtn", &MainMenuBtn::MenuBtn)
                                            .Add("Interact", &MainMenuBtn::Interact)
                                            .Add("RateUs", &MainMenuBtn::RateUs)
                                            .Add("VisitPrivacy", &MainMenuBtn::VisitPrivacy);
    return &table;
}

}  // namespace cs
