// MainMenuBtn: the settings menu. Its three switches show the keys "Soundoff", "Musicoff" and
// "Viboff" (pressing a switch's On picture turns the thing off); the music switch stops the
// menu music at once and never restarts it. The menu button turns a quarter and opens the
// menu; pressed again it turns back while the entries slide home, then the menu closes. The
// button takes no presses while it turns. Rate and privacy open our web pages.
#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/ui/Button.h"

namespace cs {

class MainMenuBtn : public Behaviour {
public:
    static constexpr float kOpenTurn = 90;     // degrees
    static constexpr float kOpenTime = 0.6f;   // seconds
    static constexpr float kCloseTime = 0.3f;  // seconds

    Handle<SceneObject> MenuBtns;  // the container of the menu's entries
    Handle<Button> MenuButton;     // opens and closes the menu
    Handle<SceneObject> PolicyButton;
    Handle<SceneObject> RateButton;
    Handle<SceneObject> SoundOn, SoundOff;
    Handle<SceneObject> MusicOn, MusicOff;
    Handle<SceneObject> ViberationOn, ViberationOff;
    Handle<AudioSource> BTN;  // click sound
    Handle<AudioSource> BG;   // the music the music switch stops

    void OnStarted() override;
    void RequireFields(RequiredFields& f) const override;

    void SoundOnfunction();
    void SoundOfffunction();
    void MusicOnfunction();
    void MusicOfffunction();
    void VibOnfunction();
    void VibOfffunction();
    void MenuBtn();
    void Interact();
    void RateUs();
    void VisitPrivacy();

    const OperationTable* Operations() const override;

private:
    void RefreshSwitches();
};

}  // namespace cs
