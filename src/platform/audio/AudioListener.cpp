/*
 * Forwards each static call to the audio system of whichever engine is current at that moment;
 * nothing is cached here, so the settings belong to that engine's audio system.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioSystem.h"

namespace cs {
namespace {

AudioSystem& Current() {
    return Engine::Current().System<AudioSystem>();
}

}  // namespace

void AudioListener::SetVolume(float volume) {
    Current().SetMasterVolume(volume);
}
float AudioListener::Volume() {
    return Current().MasterVolume();
}
void AudioListener::SetPause(bool paused) {
    Current().SetPaused(paused);
}
bool AudioListener::Paused() {
    return Current().Paused();
}

}  // namespace cs
