/*
 * Keeps a table of voices timed by the engine clock and mirrors it to the backend. Whether a voice
 * has ended is worked out from its start time and clip length, not asked of the device. StartVoice
 * adds entries, StopVoice and Step remove them, and volume changes are pushed to those still in
 * the table. Pausing freezes the time that voices are measured by.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/base/Log.h"

namespace cs {
namespace {

std::string DefaultAssetRoot() {
    if (const char* a = std::getenv("CASESTUDIO_ASSETS"); a && *a) return a;
#ifdef CS_ASSET_DIR
    return CS_ASSET_DIR;
#else
    return "assets";
#endif
}

}  // namespace

AudioSystem::AudioSystem(Engine& engine, std::unique_ptr<AudioBackend> backend)
    : engine_(engine), backend_(std::move(backend)), assetRoot_(DefaultAssetRoot()) {
    if (!backend_) backend_ = std::make_unique<NullAudioBackend>();
}

AudioSystem::~AudioSystem() {
    for (auto& [id, v] : voices_) backend_->Stop(id);
    voices_.clear();
}

// ---------------------------------------------------------------- clips

ClipRef AudioSystem::LoadClip(const std::string& path) {
    // Failed loads are cached too, so a bad path is logged once and not tried again, even if the
    // asset root changes later.
    if (auto it = clips_.find(path); it != clips_.end()) return it->second;
    namespace fs = std::filesystem;
    std::error_code ec;
    std::string file = path;
    // A relative path that exists as given wins over the asset root. If neither exists, file keeps
    // the given path and the check below reports it.
    if (fs::path(path).is_relative() && !fs::exists(path, ec) && !assetRoot_.empty()) {
        std::string under = (fs::path(assetRoot_) / path).string();
        if (fs::exists(under, ec)) file = under;
    }
    float seconds = 0;
    std::string error;
    int id = -1;
    if (!fs::is_regular_file(file, ec))
        error = "no such file";
    else
        id = backend_->LoadClip(file, seconds, error);
    if (id < 0) {
        Log::Error(Str("audio: cannot load clip '", path, "': ", error));
        seconds = 0;
    }
    auto clip =
        std::make_shared<const AudioClip>(path, fs::path(path).stem().string(), id, seconds);
    clips_[path] = clip;
    return clip;
}

// ---------------------------------------------------------------- master

float AudioSystem::DeviceVolume(float volume) const {
    // The clamp comes before the master factor: volume 0.8 with scale 2 gives 1.6, clamped to 1,
    // and a master of 0.5 then sends 0.5.
    return muted_ ? 0.0f : Clamp01(volume) * master_;
}

void AudioSystem::PushVolumes() {
    for (auto& [id, v] : voices_) backend_->SetVolume(id, DeviceVolume(v.volume * v.scale));
}

void AudioSystem::SetMasterVolume(float volume) {
    master_ = Clamp01(volume);
    PushVolumes();
}

void AudioSystem::SetMuted(bool muted) {
    muted_ = muted;
    PushVolumes();
}

void AudioSystem::SetPaused(bool paused) {
    // A repeated pause would overwrite pausedAt_, and a repeated resume would shift the start
    // times twice.
    if (paused == paused_) return;
    // Example: a voice started at 10 s, paused at 12 and resumed at 20 gets its start moved to 18,
    // so 2 s count as played.
    double now = engine_.Now();
    if (paused) {
        pausedAt_ = now;
    } else {
        // Paused time does not count toward a voice's length.
        for (auto& [id, v] : voices_) v.start += now - pausedAt_;
    }
    paused_ = paused;
    backend_->SetPaused(paused);
}

double AudioSystem::PlayTime() const {
    return paused_ ? pausedAt_ : engine_.Now();
}

// ---------------------------------------------------------------- voices

int AudioSystem::StartVoice(const ClipRef& clip, float volume, float scale, bool loop, bool oneShot,
                            const void* owner, const std::string& sourceName) {
    if (!clip || !clip->IsLoaded()) return 0;
    int id = nextVoice_++;
    Voice v;
    v.clip = clip;
    v.volume = volume;
    v.scale = scale;
    v.loop = loop;
    v.owner = owner;
    // While paused this is pausedAt_, so the shift on resume moves the start to the moment of
    // resuming and the voice gets its full length.
    v.start = PlayTime();
    voices_[id] = v;
    VoiceStart s;
    s.voice = id;
    s.clip = clip.get();
    s.volume = DeviceVolume(volume * scale);
    s.loop = loop;
    s.oneShot = oneShot;
    s.time = engine_.Now();
    s.source = sourceName;
    backend_->Play(s);
    return id;
}

bool AudioSystem::Ended(const Voice& v) const {
    // v.clip is never null here, since StartVoice refuses missing and unloaded clips.
    return !v.loop && PlayTime() - v.start >= v.clip->Length();
}

void AudioSystem::StopVoice(int voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    voices_.erase(it);
    backend_->Stop(voice);
}

void AudioSystem::StopVoicesOf(const void* owner) {
    // Ids are collected first because StopVoice erases from voices_, which would invalidate the
    // iterator of a loop over it.
    std::vector<int> doomed;
    for (auto& [id, v] : voices_)
        if (v.owner == owner) doomed.push_back(id);
    for (int id : doomed) StopVoice(id);
}

bool AudioSystem::VoicePlaying(int voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && !Ended(it->second);
}

bool AudioSystem::AnyVoicePlaying(const void* owner) const {
    for (auto& [id, v] : voices_)
        if (v.owner == owner && !Ended(v)) return true;
    return false;
}

void AudioSystem::SetVoicesVolume(const void* owner, float volume) {
    for (auto& [id, v] : voices_)
        if (v.owner == owner) {
            v.volume = volume;
            backend_->SetVolume(id, DeviceVolume(v.volume * v.scale));
        }
}

int AudioSystem::LiveVoiceCount() const {
    int n = 0;
    for (auto& [id, v] : voices_) n += Ended(v) ? 0 : 1;
    return n;
}

// A finished voice stays in the table until this runs, which is why the playing queries and
// LiveVoiceCount test Ended themselves.
void AudioSystem::Step(FrameStage, float) {
    std::vector<int> done;
    for (auto& [id, v] : voices_)
        if (Ended(v)) done.push_back(id);
    for (int id : done) StopVoice(id);
}

AudioSystem& InstallAudio(Engine& engine, bool nullBackend) {
    return engine.AddSystem<AudioSystem>(
        std::make_unique<AudioSystem>(engine, MakeAudioBackend(nullBackend)), {FrameStage::Render});
}

}  // namespace cs
