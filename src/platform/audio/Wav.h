// Reading the header of a PCM WAV file (for the length of a clip without a sound device)
// and writing 16-bit PCM WAV files (for tests and tools).
// ReadWavInfo never reads the samples; it accepts only uncompressed PCM.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace cs {

struct WavInfo {
    int sampleRate = 0;  // frames per second
    int channels = 0;
    int bitsPerSample = 0;
    uint32_t dataBytes = 0;
    double Seconds() const;
};

// False with a reason in `error` when the file is missing, short or not PCM WAV.
bool ReadWavInfo(const std::string& path, WavInfo& out, std::string& error);

// Interleaved samples; false when the file cannot be written.
bool WriteWavPcm16(const std::string& path, const std::vector<int16_t>& samples, int sampleRate,
                   int channels = 1);

}  // namespace cs
