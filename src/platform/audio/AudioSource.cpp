/*
 * Turns a source's play, stop and volume calls into voices of the engine's audio system. The
 * source's address is the owner key for all its voices, while voice_ remembers just the latest
 * Play, so a restart cuts that one voice and Stop ends them all.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioSystem.h"
#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"

namespace cs {

AudioSystem& AudioSource::System() const {
    return Object().GetEngine().System<AudioSystem>();
}

bool AudioSource::CanPlay(const char* what) {
    if (!IsActiveAndEnabled()) {
        Log::Warning(
            Str("audio: ", what, " on the disabled audio source of '", Name(), "' plays nothing"));
        return false;
    }
    return true;
}

void AudioSource::Play() {
    if (!CanPlay("Play")) return;
    AudioSystem& audio = System();
    // voice_ may be 0 or name a voice already dropped; StopVoice ignores unknown ids. One-shots
    // never enter voice_, so they play on.
    audio.StopVoice(voice_);
    voice_ = audio.StartVoice(clip, volume_, 1.0f, loop, false, this, Name());
}

void AudioSource::PlayOneShot(const ClipRef& oneShot, float volumeScale) {
    if (!CanPlay("PlayOneShot")) return;
    System().StartVoice(oneShot, volume_, volumeScale, false, true, this, Name());
}

// Has no CanPlay check, because OnDisabled relies on it to silence the source.
void AudioSource::Stop() {
    voice_ = 0;
    System().StopVoicesOf(this);
}

bool AudioSource::IsPlaying() const {
    return System().AnyVoicePlaying(this);
}

void AudioSource::SetVolume(float volume) {
    volume_ = Clamp01(volume);
    System().SetVoicesVolume(this, volume_);
}

void AudioSource::OnEnabled() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisabled() {
    Stop();
}

const OperationTable* AudioSource::Operations() const {
    static const OperationTable table = OperationTable::Of<AudioSource>()
                                            .Add("Play", &AudioSource::Play)
                                            .Add("Stop", &AudioSource::Stop);
    return &table;
}

}  // namespace cs
