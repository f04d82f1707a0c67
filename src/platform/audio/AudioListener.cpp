#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioSystem.h"

namespace cs {
namespace {

AudioSystem* Current() {
    Engine* e = Engine::CurrentOrNull();
    return e ? e->GetSystem<AudioSystem>() : nullptr;
}

}  // namespace

void AudioListener::SetVolume(float volume) {
    if (auto* a = Current()) a->SetMasterVolume(volume);
}
float AudioListener::Volume() {
    auto* a = Current();
    return a ? a->MasterVolume() : 1.0f;
}
void AudioListener::SetPause(bool paused) {
    if (auto* a = Current()) a->SetPaused(paused);
}
bool AudioListener::Paused() {
    auto* a = Current();
    return a && a->Paused();
}

}  // namespace cs
