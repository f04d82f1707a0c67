// The audio system: loads clips (once per path), starts and stops voices for audio sources,
// and applies the master volume, mute and pause. A voice plays from the engine time it
// started for its clip's length (forever when looping), paused time excluded; that is what
// AudioSource::IsPlaying reports, on the null backend and on SDL_mixer alike.
//
// Always installed (silent without a sound device): fetch it with engine.System<AudioSystem>().
// Clip paths are used as given when the file exists, else looked up under the asset root
// (CASESTUDIO_ASSETS or the source tree's assets/).
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/Engine.h"

namespace cs {

class AudioSystem : public EngineSystem {
public:
    AudioSystem(Engine& engine, std::unique_ptr<AudioBackend> backend);
    ~AudioSystem() override;

    // ---- clips ----
    // The same path gives the same clip. A missing or unreadable file logs an error naming
    // it and gives a clip that is not loaded (silent when played).
    ClipRef LoadClip(const std::string& path);
    void SetAssetRoot(std::string folder) { assetRoot_ = std::move(folder); }
    const std::string& AssetRoot() const { return assetRoot_; }

    // ---- master ----
    void SetMasterVolume(float volume);  // clamped to 0..1
    float MasterVolume() const { return master_; }
    // Mute and pause keep the master volume (adverts mute and pause the game's sound).
    void SetMuted(bool muted);
    bool Muted() const { return muted_; }
    void SetPaused(bool paused);
    bool Paused() const { return paused_; }

    // ---- voices (used by AudioSource) ----
    // Returns a voice id > 0, or 0 when nothing plays (no clip, clip not loaded).
    // The device gets volume x scale x master volume.
    int StartVoice(const ClipRef& clip, float volume, float scale, bool loop, bool oneShot,
                   const void* owner, const std::string& sourceName);
    void StopVoice(int voice);
    void StopVoicesOf(const void* owner);
    bool VoicePlaying(int voice) const;
    bool AnyVoicePlaying(const void* owner) const;
    // Sets the volume (not the scale) of every voice of `owner`.
    void SetVoicesVolume(const void* owner, float volume);
    int LiveVoiceCount() const;

    AudioBackend& Backend() { return *backend_; }
    // The null backend's records, or null when the backend is real.
    NullAudioBackend* Recorder() { return dynamic_cast<NullAudioBackend*>(backend_.get()); }

    // Drops voices that have finished (and tells the device).
    void Step(FrameStage stage, float dt) override;

private:
    struct Voice {
        ClipRef clip;
        float volume = 1;  // the source's volume
        float scale = 1;   // a one-shot's own factor
        bool loop = false;
        const void* owner = nullptr;
        double start = 0;  // engine time, shifted forward by pauses
    };
    bool Ended(const Voice& v) const;
    float DeviceVolume(float volume) const;
    void PushVolumes();
    double PlayTime() const;

    Engine& engine_;
    std::unique_ptr<AudioBackend> backend_;
    std::map<std::string, ClipRef> clips_;
    std::map<int, Voice> voices_;
    int nextVoice_ = 1;
    std::string assetRoot_;
    float master_ = 1;
    bool muted_ = false;
    bool paused_ = false;
    double pausedAt_ = 0;
};

// Adds the audio system to the engine (render stage): the null backend when `nullBackend`,
// else SDL_mixer, falling back to SDL's dummy driver and then to the null backend.
AudioSystem& InstallAudio(Engine& engine, bool nullBackend);

}  // namespace cs
