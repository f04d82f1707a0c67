#include "state/SoundManager.h"

#include "platform/core/Engine.h"
#include "platform/core/ResetList.h"
#include "platform/core/Singleton.h"
#include "platform/store/SettingsStore.h"

namespace cs {

Handle<SoundManager> SoundManager::instance;

namespace {
ResetEntry resetSoundManager{[] { SoundManager::instance = nullptr; }};

bool SoundOff() {
    return SettingsStore::Current().GetInt("Soundoff") != 0;
}
bool MusicOff() {
    return SettingsStore::Current().GetInt("Musicoff") != 0;
}
}  // namespace

void SoundManager::OnCreated() {
    if (!ClaimSingleton(instance, *this)) return;
}

void SoundManager::OnDestroyed() {
    if (instance.Get() == this) instance = nullptr;
}

void SoundManager::PlaySound(AudioSource* Sound) {
    if (Sound && !SoundOff()) Sound->Play();
}

void SoundManager::StopSound(AudioSource* Sound) {
    if (Sound) Sound->Stop();
}

void SoundManager::PlayBGMusic(AudioSource* Sound) {
    if (Sound && !MusicOff()) Sound->Play();
}

void SoundManager::StopBGMusic(AudioSource* Sound) {
    if (Sound) Sound->Stop();
}

void SoundManager::PlayTabSound() {
    if (tapAudio && !SoundOff()) tapAudio->PlayOneShot(TabAudioClip);
}

void SoundManager::PlayWithClip(const ClipRef& Clip) {
    if (PlayWithClipAudio) PlayWithClipAudio->PlayOneShot(Clip);
}

}  // namespace cs
