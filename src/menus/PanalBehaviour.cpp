/*
 * Holds three behaviours for pop-up panels. The first closes a card with a shrink and handles
 * privacy consent, passing the result to Home through its static handle. The second ties a shared
 * touch flag to being enabled. The third opens an exit panel on the back control and either
 * dismisses it or quits the app.
 */
#include "menus/PanalBehaviour.h"

#include "ads/VideoPanals.h"
#include "menus/Home.h"
#include "menus/MenuCommon.h"
#include "menus/WebAddresses.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/ResetList.h"
#include "platform/input/Input.h"
#include "platform/services/UrlService.h"
#include "platform/store/SettingsStore.h"
#include "platform/tween/Tweens.h"
#include "state/SoundManager.h"

namespace cs {

Handle<PanalToUse> PanalToUse::instance;

namespace {
ResetEntry resetPanalToUse{[] { PanalToUse::instance = nullptr; }};
}  // namespace

// ---------------------------------------------------------------- PanalBehaviour

void PanalBehaviour::CloseBtn() {
    // The sound is optional and is skipped when the manager or its source is gone; the card below
    // is required.
    if (SoundManager* sounds = SoundManager::instance.Get())
        if (AudioSource* close = sounds->pop_up_close.Get()) close->Play();
    SceneObject* card = panal.Get();
    CS_FAIL_IF(!card, "PanalBehaviour on '", Object().Name(), "': panal is gone");
    // The card shrinks first and the backdrop goes when that completes. Linking the tween to this
    // object keeps the callback from using `this` after it is gone.
    Tweens::Scale(card->GetTransform(), 0.0f, kCloseTime).SetLink(*this).OnComplete([this] {
        if (SceneObject* backdrop = panalbg.Get()) backdrop->SetActive(false);
    });
}

void PanalBehaviour::AccaptPrivacy() {
    // Must be stored before Home is called: privacypolicy reads this key, and with 1 in place it
    // hides Set1 and shows Set2. With the old 0 it would show the notice again.
    SettingsStore::Current().SetInt("PrivacyPolicyAccapt", 1);
    CloseBtn();
    Home* home = Home::instance.Get();
    CS_FAIL_IF(!home, "PanalBehaviour.AccaptPrivacy on '", Object().Name(),
               "': no Home is running to show its buttons");
    home->privacypolicy();
}

void PanalBehaviour::VisitPrivacy() {
    // Closing begins before the page is opened, and consent is not stored, so reading the policy
    // does not count as accepting it.
    CloseBtn();
    Object().GetEngine().System<UrlService>().Open(kPrivacyPolicyUrl);
}

const OperationTable* PanalBehaviour::Operations() const {
    static const OperationTable table = OperationTable::Of<PanalBehaviour>()
                                            .Add("CloseBtn", &PanalBehaviour::CloseBtn)
                                            .Add("AccaptPrivacy", &PanalBehaviour::AccaptPrivacy)
                                            .Add("VisitPrivacy", &PanalBehaviour::VisitPrivacy);
    return &table;
}

// ---------------------------------------------------------------- PanalOpen

void PanalOpen::OnEnabled() {
    // Paired with OnDisabled, so the flag comes back however the panel is hidden, whether by a
    // button or by its parent being switched off.
    VideoPanals::touch = false;
}

void PanalOpen::OnDisabled() {
    VideoPanals::touch = true;
}

// ---------------------------------------------------------------- PanalToUse

void PanalToUse::OnStarted() {
    instance = this;
}

void PanalToUse::OnDestroyed() {
    // A later PanalToUse may have registered already, so only the object's own registration is
    // cleared.
    if (instance.Get() == this) instance = nullptr;
}

void PanalToUse::OnFrame() {
    // Polled each frame and acts on release, so holding the control down does not open the panel.
    // If the panel is already showing, it stays as it is.
    if (!Object().GetEngine().System<Input>().BackReleased()) return;
    if (SceneObject* panel = exit.Get()) panel->SetActive(true);
}

void PanalToUse::scalezero() {
    SoundManager::PlayTabSoundIfAny();
    SceneObject* card = exitpanal.Get();
    CS_FAIL_IF(!card, "PanalToUse on '", Object().Name(), "': exitpanal is gone");
    // The card shrinks to 0, then `exit` is hidden. `exit` is looked up inside the callback
    // because it may have gone during the tween.
    Tweens::Scale(card->GetTransform(), 0.0f, kCloseTime).SetLink(*this).OnComplete([this] {
        if (SceneObject* panel = exit.Get()) panel->SetActive(false);
    });
}

void PanalToUse::ExitPanal() {
    SoundManager::PlayTabSoundIfAny();
    if (SceneObject* card = exitpanal.Get()) card->SetActive(false);
}

void PanalToUse::ExitGame() {
    SoundManager::PlayTabSoundIfAny();
    // Only asks the engine to quit; the tap sound is started before the request.
    Object().GetEngine().RequestQuit();
}

const OperationTable* PanalToUse::Operations() const {
    static const OperationTable table = OperationTable::Of<PanalToUse>()
                                            .Add("scalezero", &PanalToUse::scalezero)
                                            .Add("ExitPanal", &PanalToUse::ExitPanal)
                                            .Add("ExitGame", &PanalToUse::ExitGame);
    return &table;
}

}  // namespace cs
