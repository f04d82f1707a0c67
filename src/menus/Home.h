// Home: the title screen. Its first visit unlocks level 1; the mute toggle (key
// "isGameSoundOn", 1 = muted, reset by every splash) sets the master volume and swaps its two
// pictures; the privacy notice (Set1) shows until it is accepted, the normal buttons (Set2)
// after. Play waits 0.2 s and leaves for "ModeSelection", the shop for "Shop", both through
// "Loading".
#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace cs {

class Home : public Behaviour {
public:
    static Handle<Home> instance;

    Handle<SceneObject> setting;    // the settings panel
    Handle<SceneObject> settingbg;  // its card, scaled away when it closes
    Handle<AudioSource> settingAudio;
    Handle<SceneObject> Set1;  // the privacy notice
    Handle<SceneObject> Set2;  // the normal home buttons
    Handle<SceneObject> soundOnBtn;
    Handle<SceneObject> soundOffBtn;

    void OnCreated() override;
    void OnEnabled() override;
    void OnStarted() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void RequireFields(RequiredFields& f) const override;

    // Shows the privacy notice or the normal buttons as "PrivacyPolicyAccapt" says.
    void privacypolicy();
    void movetonext();
    void Nextmove();
    void ToMode();
    void movetoShop();
    void soundBtnFun();
    void scalezero();

    const OperationTable* Operations() const override;

private:
    void ShowSound(bool audible);
};

}  // namespace cs
