/*
 * Starts and stops audio sources that callers pass in, reading the stored switch at every gated
 * start, so a changed setting takes effect with the next sound. Stopping ignores the switches. The
 * shared handle is claimed on creation and released on destruction; the static entry goes through
 * it and does nothing while it is empty.
 */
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
constexpr int kFramesPerSecond = 60;

// True while the switch `key` ("Soundoff" or "Musicoff") is on.
bool SwitchedOff(const Behaviour& owner, const char* key) {
    // Any nonzero value counts as on, not just 1.
    return owner.Object().GetEngine().System<SettingsStore>().GetInt(key) != 0;
}
}  // namespace

void SoundManager::OnCreated() {
    if (!ClaimSingleton(instance, *this)) return;
}

void SoundManager::OnStarted() {
    Object().GetEngine().SetTargetFrameRate(kFramesPerSecond);
}

void SoundManager::OnDestroyed() {
    // A duplicate that goes away must leave the handle alone, since it still points at the
    // surviving instance.
    if (instance.Get() == this) instance = nullptr;
}

void SoundManager::PlaySound(AudioSource* sound) {
    if (sound && !SwitchedOff(*this, "Soundoff")) sound->Play();
}

void SoundManager::StopSound(AudioSource* sound) {
    if (sound) sound->Stop();
}

void SoundManager::PlayBGMusic(AudioSource* sound) {
    if (sound && !SwitchedOff(*this, "Musicoff")) sound->Play();
}

void SoundManager::StopBGMusic(AudioSource* sound) {
    if (sound) sound->Stop();
}

void SoundManager::PlayTabSound() {
    if (AudioSource* tap = tapAudio.Get(); tap && !SwitchedOff(*this, "Soundoff"))
        tap->PlayOneShot(TabAudioClip);
}

void SoundManager::PlayTabSoundIfAny() {
    if (SoundManager* sounds = instance.Get()) sounds->PlayTabSound();
}

void SoundManager::PlayWithClip(const ClipRef& clip) {
    if (AudioSource* source = PlayWithClipAudio.Get()) source->PlayOneShot(clip);
}

}  // namespace cs
