// Where sound goes: SDL_mixer on a real (or SDL "dummy") device, or a null backend that only
// records what was asked of it. The AudioSystem decides when voices start and end in the
// engine's time; a backend only makes (or records) the sound, so game logic behaves the same
// on both. Backends are driven from the main thread only.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace cs {

struct VoiceStart {
    int voice = 0;  // id chosen by the AudioSystem
    const AudioClip* clip = nullptr;
    float volume = 1;  // what the device gets: source volume x master (0 if muted)
    bool loop = false;
    bool oneShot = false;
    double time = 0;     // engine seconds
    std::string source;  // name of the source's scene object
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual std::string Name() const = 0;
    // Loads a sound file; returns an id >= 0 and its length, or -1 with a reason.
    virtual int LoadClip(const std::string& path, float& seconds, std::string& error) = 0;
    virtual void Play(const VoiceStart& start) = 0;
    // Stopping a voice that already ended is harmless.
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual void SetPaused(bool paused) = 0;
};

// Records plays and stops; clip lengths come from WAV headers, so isPlaying follows
// the real length of the file in simulated time.
class NullAudioBackend : public AudioBackend {
public:
    static constexpr float kUnknownLength = 1.0f;  // seconds, for files that are not PCM WAV

    struct PlayRecord {
        std::string clip;      // clip path
        std::string clipName;  // clip name
        double time = 0;
        float volume = 1;
        bool loop = false;
        bool oneShot = false;
        std::string source;
        int voice = 0;
    };

    std::string Name() const override { return "null"; }
    int LoadClip(const std::string& path, float& seconds, std::string& error) override;
    void Play(const VoiceStart& start) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    void SetPaused(bool paused) override { paused_ = paused; }

    const std::vector<PlayRecord>& Plays() const { return plays_; }
    void ClearRecords() {
        plays_.clear();
        stops_.clear();
    }
    // Plays of the clip whose name (or path) is `clip`.
    int CountPlays(const std::string& clip) const;
    const std::vector<int>& Stops() const { return stops_; }
    // The volume a live voice has now (after master volume changes); -1 if not live.
    float VoiceVolume(int voice) const;
    bool Paused() const { return paused_; }

private:
    std::vector<PlayRecord> plays_;
    std::vector<int> stops_;
    std::map<int, float> live_;
    int nextClip_ = 0;
    bool paused_ = false;
};

// Opens SDL audio and SDL_mixer. With no sound card SDL's default driver fails to open; we
// then retry with SDL's silent "dummy" driver. Returns null (with the reason) only when
// both fail.
std::unique_ptr<AudioBackend> OpenSdlMixerBackend(std::string& error);

// The backend the game boots with: null when asked, else SDL_mixer, else null (logged).
std::unique_ptr<AudioBackend> MakeAudioBackend(bool null);

}  // namespace cs
