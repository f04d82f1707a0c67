// SDL_mixer output. Every voice gets a mixer channel; when a channel finishes on its own the
// mixer may give it to a later voice, so a channel is only halted by the voice that owns it.
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/base/Log.h"

namespace cs {
namespace {

constexpr int kFrequency = 44100;   // frames per second
constexpr int kChannels = 2;        // stereo output
constexpr int kChunkFrames = 1024;  // frames per mixing buffer (~23 ms)
constexpr int kMixChannels = 32;    // sounds at once; a play beyond that is dropped
constexpr const char* kSilentDriver = "dummy";

bool g_open = false;  // SDL_mixer has one output per process

int MixVolume(float v) {
    int m = static_cast<int>(v * MIX_MAX_VOLUME + 0.5f);
    return m < 0 ? 0 : (m > MIX_MAX_VOLUME ? MIX_MAX_VOLUME : m);
}

class SdlMixerBackend : public AudioBackend {
public:
    SdlMixerBackend() : owner_(kMixChannels, 0) {
        int freq = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&freq, &format, &channels);
        bytesPerSecond_ = static_cast<double>(freq) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
        const char* d = SDL_GetCurrentAudioDriver();
        driver_ = d ? d : "?";
    }
    ~SdlMixerBackend() override {
        Mix_HaltChannel(-1);
        for (Mix_Chunk* c : chunks_) Mix_FreeChunk(c);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        g_open = false;
    }

    std::string Name() const override { return "sdl_mixer/" + driver_; }

    int LoadClip(const std::string& path, float& seconds, std::string& error) override {
        Mix_Chunk* c = Mix_LoadWAV(path.c_str());
        if (!c) {
            error = Mix_GetError();
            return -1;
        }
        seconds = bytesPerSecond_ > 0 ? static_cast<float>(c->alen / bytesPerSecond_) : 0;
        chunks_.push_back(c);
        return static_cast<int>(chunks_.size()) - 1;
    }

    void Play(const VoiceStart& s) override {
        if (!s.clip || s.clip->BackendId() < 0 ||
            s.clip->BackendId() >= static_cast<int>(chunks_.size()))
            return;
        int ch = Mix_PlayChannel(-1, chunks_[s.clip->BackendId()], s.loop ? -1 : 0);
        if (ch < 0 || ch >= kMixChannels) {
            Log::Warning(Str("audio: no free channel for '", s.clip->Name(), "'"));
            return;
        }
        Mix_Volume(ch, MixVolume(s.volume));
        owner_[ch] = s.voice;
        channelOf_[s.voice] = ch;
    }

    void Stop(int voice) override {
        int ch = Channel(voice);
        channelOf_.erase(voice);
        if (ch < 0) return;
        owner_[ch] = 0;
        Mix_HaltChannel(ch);
    }

    void SetVolume(int voice, float volume) override {
        if (int ch = Channel(voice); ch >= 0) Mix_Volume(ch, MixVolume(volume));
    }

    void SetPaused(bool paused) override {
        if (paused)
            Mix_Pause(-1);
        else
            Mix_Resume(-1);
    }

private:
    // The channel still playing this voice, or -1.
    int Channel(int voice) const {
        auto it = channelOf_.find(voice);
        if (it == channelOf_.end() || owner_[it->second] != voice) return -1;
        return it->second;
    }

    std::vector<Mix_Chunk*> chunks_;
    std::vector<int> owner_;  // voice per channel
    std::map<int, int> channelOf_;
    double bytesPerSecond_ = 0;
    std::string driver_;
};

// True when this machine plainly has nowhere to play sound: no sound devices and no sound
// server. Then SDL's drivers are not tried at all (ALSA would print its own complaints).
bool NoSoundAnywhere() {
#ifdef __EMSCRIPTEN__
    return false;  // the browser always has its audio output (it starts at the first touch)
#else
    namespace fs = std::filesystem;
    std::error_code ec;
    if (std::getenv("SDL_AUDIODRIVER") || std::getenv("PULSE_SERVER")) return false;
    if (fs::exists("/dev/snd", ec)) return false;
    if (const char* run = std::getenv("XDG_RUNTIME_DIR"); run && *run) {
        if (fs::exists(fs::path(run) / "pulse" / "native", ec)) return false;
        if (fs::exists(fs::path(run) / "pipewire-0", ec)) return false;
    }
    return true;
#endif
}

bool OpenDevice(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kChannels, kChunkFrames) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kMixChannels);
    return true;
}

}  // namespace

std::unique_ptr<AudioBackend> OpenSdlMixerBackend(std::string& error) {
    if (g_open) {
        error = "the SDL_mixer output is already open";
        return nullptr;
    }
    std::string first = "no sound device or sound server on this machine";
    if (NoSoundAnywhere() || !OpenDevice(first)) {
        // No sound card (or no server): keep the game's timing with SDL's silent driver.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, kSilentDriver, SDL_HINT_OVERRIDE);
        std::string second;
        bool opened = OpenDevice(second);
        // Later opens try the configured driver again (a device may have appeared).
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        if (!opened) {
            error = Str("default driver: ", first, "; dummy driver: ", second);
            return nullptr;
        }
        Log::Warning(Str("audio: no sound device (", first, "); playing to SDL's silent '",
                         kSilentDriver, "' driver"));
    }
    g_open = true;
    return std::make_unique<SdlMixerBackend>();
}

}  // namespace cs
