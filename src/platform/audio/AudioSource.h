// AudioSource: a behaviour that plays a clip. Play restarts the source's clip; PlayOneShot
// adds an overlapping play of any clip that Play and other one-shots do not cut. Stop,
// disabling the behaviour or deactivating the object ends every sound of the source;
// playOnAwake plays the clip each time the source becomes enabled.
//
// IsPlaying is true while the clip or any one-shot of this source still sounds (engine
// time). A source with no clip, or with a clip that failed to load, plays silently. Playing a
// disabled source or one on an inactive object does nothing (a warning is logged).
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"

namespace cs {

class AudioSystem;

class AudioSource : public Behaviour {
public:
    ClipRef clip;
    bool loop = false;
    bool playOnAwake = false;

    void Play();
    void Stop();
    bool IsPlaying() const;
    void PlayOneShot(const ClipRef& oneShot, float volumeScale = 1.0f);

    // 0..1; applies at once to what is sounding.
    void SetVolume(float volume);
    float Volume() const { return volume_; }

    void OnEnabled() override;
    void OnDisabled() override;
    const OperationTable* Operations() const override;

private:
    AudioSystem& System() const;
    bool CanPlay(const char* what);

    float volume_ = 1;
    int voice_ = 0;
};

}  // namespace cs
