/*
 * Chooses where sound goes: a requested null backend skips SDL altogether, and a failed SDL open
 * is logged and replaced by the null backend, so callers get a usable backend either way.
 */
#include "platform/audio/AudioBackend.h"

#include <string>

#include "platform/audio/NullAudioBackend.h"
#include "platform/base/Log.h"

namespace cs {

std::unique_ptr<AudioBackend> MakeAudioBackend(bool null) {
    if (null) return std::make_unique<NullAudioBackend>();
    std::string error;
    if (auto sdl = OpenSdlMixerBackend(error)) return sdl;
    Log::Error(Str("audio: no sound output (", error, "); sounds are only recorded"));
    return std::make_unique<NullAudioBackend>();
}

}  // namespace cs
