// SoundManager: the persistent sound singleton every screen plays through. PlaySound and
// PlayTabSound stay silent while the key "Soundoff" is 1, PlayBGMusic while "Musicoff" is 1;
// sounds played straight on its audio sources are never gated. A duplicate made by a later
// scene destroys its own scene object. Once started it asks the platform for 60 frames a
// second.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace cs {

class SoundManager : public Behaviour {
public:
    static Handle<SoundManager> instance;

    // Audio sources set by the scene; any may be unset or gone, and is then not played.
    Handle<AudioSource> BG;
    Handle<AudioSource> tapAudio;
    Handle<AudioSource> pop_up_open;
    Handle<AudioSource> pop_up_close;
    Handle<AudioSource> UiClick;
    Handle<AudioSource> Click;
    Handle<AudioSource> PlayWithClipAudio;
    Handle<AudioSource> EnouhCoins;
    ClipRef TabAudioClip;

    // `sound` may be null: nothing is played or stopped.
    void PlaySound(AudioSource* sound);
    void StopSound(AudioSource* sound);
    void PlayBGMusic(AudioSource* sound);
    void StopBGMusic(AudioSource* sound);
    void PlayTabSound();
    // PlayTabSound on the run's sound manager; nothing when there is none.
    static void PlayTabSoundIfAny();
    void PlayWithClip(const ClipRef& clip);

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;
};

}  // namespace cs
