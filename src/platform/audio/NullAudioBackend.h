// The null sound backend: makes no sound and records every play, stop and volume change for
// tests and runs without a sound device. Clip lengths come from WAV headers, so a voice plays
// for the real length of its file in simulated time; do not drive it from another thread.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace cs {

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

}  // namespace cs
