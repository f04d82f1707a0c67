#include "state/SoundManager.h"

#include "platform/core/Engine.h"
#include "platform/core/ResetList.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Singleton.h"
#include "platform/store/SettingsStore.h"

namespace cs {

Handle<SoundManager> SoundManager::instance;

namespace {
ResetEntry resetSoundManager{[] { SoundManager::instance = nullptr; }};

bool SoundOff(const Behaviour& b) {
    return b.Object().GetEngine().System<SettingsStore>().GetInt("Soundoff") != 0;
}
bool MusicOff(const Behaviour& b) {
    return b.Object().GetEngine().System<SettingsStore>().GetInt("Musicoff") != 0;
}
}  // namespace

void SoundManager::OnCreated() {
    if (!ClaimSingleton(instance, *this)) return;
}

void SoundManager::OnDestroyed() {
    if (instance.Get() == this) instance = nullptr;
}

void SoundManager::PlaySound(AudioSource* Sound) {
    if (Sound && !SoundOff(*this)) Sound->Play();
}

void SoundManager::StopSound(AudioSource* Sound) {
    if (Sound) Sound->Stop();
}

void SoundManager::PlayBGMusic(AudioSource* Sound) {
    if (Sound && !MusicOff(*this)) Sound->Play();
}

void SoundManager::StopBGMusic(AudioSource* Sound) {
    if (Sound) Sound->Stop();
}

void SoundManager::PlayTabSound() {
    if (AudioSource* tap = tapAudio.Get(); tap && !SoundOff(*this)) tap->PlayOneShot(TabAudioClip);
}

void SoundManager::PlayWithClip(const ClipRef& Clip) {
    if (AudioSource* source = PlayWithClipAudio.Get()) source->PlayOneShot(Clip);
}

}  // namespace cs
