/*
 * Reads and writes WAV headers as single bytes through small little-endian helpers, so the result
 * does not depend on the byte order of the machine. Reading walks the chunks until it meets the
 * sample data and takes the format chunk on the way; Seconds then turns the collected fields into
 * a length. Writing puts out one fixed header followed by the samples.
 */
#include "platform/audio/Wav.h"

#include <cstring>
#include <fstream>

namespace cs {
namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xFFFE;

uint32_t U32(const unsigned char* p) {
    // p[3] is widened to unsigned first: as an int, a byte of 0x80 or more shifted by 24 would run
    // into the sign bit.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t U16(const unsigned char* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

void Put32(std::ofstream& f, uint32_t v) {
    unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                          static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
    f.write(reinterpret_cast<char*>(b), 4);
}
void Put16(std::ofstream& f, uint16_t v) {
    unsigned char b[2] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
    f.write(reinterpret_cast<char*>(b), 2);
}

}  // namespace

double WavInfo::Seconds() const {
    int frameBytes = channels * (bitsPerSample / 8);
    if (sampleRate <= 0 || frameBytes <= 0) return 0;
    // Whole frames only: 176400 bytes of 16-bit stereo at 44100 Hz are 176400 / 4 = 44100 frames,
    // so 1.0 s.
    return static_cast<double>(dataBytes / frameBytes) / sampleRate;
}

bool ReadWavInfo(const std::string& path, WavInfo& out, std::string& error) {
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        error = "cannot open the file";
        return false;
    }
    unsigned char riff[12];
    if (!f.read(reinterpret_cast<char*>(riff), 12) || std::memcmp(riff, "RIFF", 4) != 0 ||
        std::memcmp(riff + 8, "WAVE", 4) != 0) {
        error = "not a RIFF/WAVE file";
        return false;
    }
    bool haveFormat = false;
    unsigned char head[8];
    while (f.read(reinterpret_cast<char*>(head), 8)) {
        uint32_t size = U32(head + 4);
        if (std::memcmp(head, "fmt ", 4) == 0) {
            unsigned char fmt[16];
            if (size < 16 || !f.read(reinterpret_cast<char*>(fmt), 16)) break;
            uint16_t tag = U16(fmt);
            if (tag != kFormatPcm && tag != kFormatExtensible) {
                error = "not uncompressed PCM";
                return false;
            }
            out.channels = U16(fmt + 2);
            out.sampleRate = static_cast<int>(U32(fmt + 4));
            out.bitsPerSample = U16(fmt + 14);
            haveFormat = true;
            // 16 bytes are read already, and a chunk of odd size is followed by a pad byte: size
            // 18 skips 2 more, size 17 skips 1 + 1.
            f.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (std::memcmp(head, "data", 4) == 0) {
            // Samples mean nothing without a format, so data ahead of it ends as "no format
            // chunk".
            if (!haveFormat) break;
            out.dataBytes = size;
            // At least 8 bits keeps bitsPerSample / 8 in Seconds from being 0.
            if (out.channels <= 0 || out.sampleRate <= 0 || out.bitsPerSample < 8) {
                error = "bad format chunk";
                return false;
            }
            return true;
        } else {
            f.seekg(size + (size & 1), std::ios::cur);
        }
    }
    error = haveFormat ? "no data chunk" : "no format chunk";
    return false;
}

bool WriteWavPcm16(const std::string& path, const std::vector<int16_t>& samples, int sampleRate,
                   int channels) {
    std::ofstream f(path, std::ios::binary);
    if (!f) return false;
    uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    f.write("RIFF", 4);
    // The RIFF size leaves out the first 8 bytes of the file: a 44-byte header less 8 is 36.
    Put32(f, 36 + dataBytes);
    f.write("WAVEfmt ", 8);
    Put32(f, 16);
    Put16(f, kFormatPcm);
    Put16(f, static_cast<uint16_t>(channels));
    Put32(f, static_cast<uint32_t>(sampleRate));
    Put32(f, static_cast<uint32_t>(sampleRate * channels * 2));
    Put16(f, static_cast<uint16_t>(channels * 2));
    Put16(f, 16);
    f.write("data", 4);
    Put32(f, dataBytes);
    for (int16_t s : samples) Put16(f, static_cast<uint16_t>(s));
    return static_cast<bool>(f);
}

}  // namespace cs
