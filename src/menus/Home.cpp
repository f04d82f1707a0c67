/*
 * Settles the screen in stages: creation applies the stored mute state, enabling picks between
 * Set1 and Set2, and starting publishes the object as `instance`, logs the opening and asks for
 * banners. From then on button handlers drive it, reached by name through the operation table.
 * PanalBehaviour::AccaptPrivacy relies on `instance` to call privacypolicy again, so the buttons
 * appear without reloading the scene.
 */
#include "menus/Home.h"

#include "menus/MenuCommon.h"
#include "menus/loadingScene.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/ResetList.h"
#include "platform/store/SettingsStore.h"
#include "platform/tween/Tweens.h"

namespace cs {

Handle<Home> Home::instance;

namespace {
// The static handle outlives any one Home object, so the reset list gets an entry that clears it.
ResetEntry resetHome{[] { Home::instance = nullptr; }};
constexpr float kPlayDelay = 0.2f;         // seconds
constexpr float kSettingCloseTime = 0.3f;  // seconds

SettingsStore& Store() {
    return SettingsStore::Current();
}
void SetActive(const Handle<SceneObject>& object, bool on) {
    if (SceneObject* o = object.Get()) o->SetActive(on);
}
}  // namespace

void Home::RequireFields(RequiredFields& f) const {
    f.Need("Set1", Set1);
    f.Need("Set2", Set2);
    f.Need("soundOnBtn", soundOnBtn);
    f.Need("soundOffBtn", soundOffBtn);
}

void Home::ShowSound(bool audible) {
    Object().GetEngine().System<AudioSystem>().SetMasterVolume(audible ? 1.0f : 0.0f);
    SetActive(soundOnBtn, audible);
    SetActive(soundOffBtn, !audible);
}

void Home::OnCreated() {
    // A key of 0 means this setup has not run on this store; writing 1 at the end of the block
    // keeps later visits from repeating it.
    if (Store().GetInt("isGameStartsFirstTime") == 0) {
        Store().SetInt("Level1", 1);
        ShowSound(true);
        Store().SetInt("isGameStartsFirstTime", 1);
    }
    ShowSound(Store().GetInt("isGameSoundOn") == 0);
}

void Home::OnEnabled() {
    privacypolicy();
}

void Home::OnStarted() {
    instance = this;
    LogScreenEvent(Object().GetEngine(), "_Start");
    ShowMenuBanners();
}

void Home::OnDisabled() {
    LogScreenEvent(Object().GetEngine(), "_End");
}

void Home::OnDestroyed() {
    // Clears the handle only if it still points here, so a newer Home that has already started
    // keeps its registration.
    if (instance.Get() == this) instance = nullptr;
}

void Home::privacypolicy() {
    switch (Store().GetInt("PrivacyPolicyAccapt")) {
        case 0:
            SetActive(Set2, false);
            SetActive(Set1, true);
            break;
        case 1:
            SetActive(Set1, false);
            SetActive(Set2, true);
            break;
        // Any value other than 0 or 1 leaves both sets as they stand.
        default:
            break;
    }
}

void Home::movetonext() {
    // Nextmove is named by string here and in Operations, so renaming it means changing both
    // strings.
    Invoke("Nextmove", kPlayDelay);
}

void Home::Nextmove() {
    LogScreenEvent(Object().GetEngine(), "_Play");
    Store().SetInt("ShowLoading", 1);
    loadingScene::GoVia(Object().GetEngine(), "ModeSelection");
}

// Reaches the same scene as Nextmove, but at once, with no "_Play" event and without setting
// "ShowLoading".
void Home::ToMode() {
    loadingScene::GoVia(Object().GetEngine(), "ModeSelection");
}

void Home::movetoShop() {
    LogScreenEvent(Object().GetEngine(), "_Shop_btn_click");
    PlayTapAudio();
    loadingScene::GoVia(Object().GetEngine(), "Shop");
}

void Home::soundBtnFun() {
    // The old value decides both the new picture and the new key. With 0 stored, muted is false,
    // so the volume drops to 0 and 1 is stored; the next press reads 1 and reverses both.
    const bool muted = Store().GetInt("isGameSoundOn") != 0;
    ShowSound(muted);
    Store().SetInt("isGameSoundOn", muted ? 0 : 1);
}

void Home::scalezero() {
    if (AudioSource* audio = settingAudio.Get()) audio->Play();
    SceneObject* card = settingbg.Get();
    CS_FAIL_IF(!card, "Home.scalezero: settingbg is not set");
    // The panel is hidden when the 0.3 s shrink completes; hiding it sooner would cut the
    // animation off. The link to this object matters because the callback captures `this`.
    Tweens::Scale(card->GetTransform(), 0.0f, kSettingCloseTime).SetLink(*this).OnComplete([this] {
        SetActive(setting, false);
    });
}

const OperationTable* Home::Operations() const {
    static const OperationTable table = OperationTable::Of<Home>()
                                            .Add("privacypolicy", &Home::privacypolicy)
                                            .Add("movetonext", &Home::movetonext)
                                            .Add("Nextmove", &Home::Nextmove)
                                            .Add("ToMode", &Home::ToMode)
                                            .Add("movetoShop", &Home::movetoShop)
                                            .Add("soundBtnFun", &Home::soundBtnFun)
                                            .Add("scalezero", &Home::scalezero);
    return &table;
}

}  // namespace cs
