/*
 * Stands in for a sound device by keeping records: plays_ and stops_ grow as a history until
 * cleared, while live_ maps each voice not yet stopped to its current volume. Clip ids come from a
 * counter and lead to no sound data; loading a clip only settles its length.
 */
#include "platform/audio/NullAudioBackend.h"

#include <filesystem>

#include "platform/audio/Wav.h"

namespace cs {

int NullAudioBackend::LoadClip(const std::string& path, float& seconds, std::string& error) {
    namespace fs = std::filesystem;
    std::string ext = fs::path(path).extension().string();
    if (ext == ".wav" || ext == ".WAV") {
        WavInfo info;
        if (!ReadWavInfo(path, info, error)) return -1;
        seconds = static_cast<float>(info.Seconds());
        return nextClip_++;
    }
    // Other formats are not decoded here: the file must be readable; its length is a guess.
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        error = "no such file";
        return -1;
    }
    seconds = kUnknownLength;
    return nextClip_++;
}

void NullAudioBackend::Play(const VoiceStart& s) {
    PlayRecord r;
    r.clip = s.clip ? s.clip->Path() : std::string();
    r.clipName = s.clip ? s.clip->Name() : std::string();
    r.time = s.time;
    r.volume = s.volume;
    r.loop = s.loop;
    r.oneShot = s.oneShot;
    r.source = s.source;
    r.voice = s.voice;
    plays_.push_back(r);
    // SetVolume changes this entry alone, so the record in plays_ keeps the volume the voice
    // started with.
    live_[s.voice] = s.volume;
}

void NullAudioBackend::Stop(int voice) {
    // Stopping a voice twice records one stop. Voices that ran to their end are listed too,
    // because AudioSystem::Step stops them here.
    if (live_.erase(voice)) stops_.push_back(voice);
}

void NullAudioBackend::SetVolume(int voice, float volume) {
    if (auto it = live_.find(voice); it != live_.end()) it->second = volume;
}

int NullAudioBackend::CountPlays(const std::string& clip) const {
    int n = 0;
    for (auto& p : plays_) n += (p.clip == clip || p.clipName == clip) ? 1 : 0;
    return n;
}

float NullAudioBackend::VoiceVolume(int voice) const {
    auto it = live_.find(voice);
    return it == live_.end() ? -1.0f : it->second;
}

}  // namespace cs
