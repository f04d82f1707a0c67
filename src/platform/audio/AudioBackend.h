// Where sound goes: the interface of the sound backends (SDL_mixer, NullAudioBackend). The
// AudioSystem decides when voices start and end in the engine's time; a backend only makes
// (or records) the sound, so game logic behaves the same on both. Main thread only.
#pragma once

#include <memory>
#include <string>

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

// Opens SDL audio and SDL_mixer. With no sound card SDL's default driver fails to open; we
// then retry with SDL's silent "dummy" driver. Returns null (with the reason) only when
// both fail.
std::unique_ptr<AudioBackend> OpenSdlMixerBackend(std::string& error);

// The backend the game boots with: null when asked, else SDL_mixer, else null (logged).
std::unique_ptr<AudioBackend> MakeAudioBackend(bool null);

}  // namespace cs
