#include "effects/EffectRandom.h"

#include <cstdint>
#include <optional>
#include <random>

#include "platform/core/Random.h"
#include "platform/core/ResetList.h"

namespace cs {
namespace {
// Keeps this stream apart from the game's own even though both start from the run's seed.
constexpr unsigned long long kStreamSalt = 0x9E3779B97F4A7C15ull;

struct Stream {
    std::mt19937_64 generator;
    uint64_t seed = 0;  // the run's seed it was made from
};

std::optional<Stream>& Current() {
    static std::optional<Stream> stream;
    return stream;
}
ResetEntry resetStream{[] { Current().reset(); }};
}  // namespace

float EffectRandom::Range(float lo, float hi) {
    auto& stream = Current();
    // Made at the first draw of a run (after the boot step has seeded the game's numbers) and
    // made again whenever the run is given another seed.
    const uint64_t seed = Random::CurrentSeed();
    if (!stream || stream->seed != seed) stream = Stream{std::mt19937_64{seed ^ kStreamSalt}, seed};
    if (hi <= lo) return lo;
    const double unit = std::generate_canonical<double, 53>(stream->generator);
    const float value = lo + static_cast<float>(unit) * (hi - lo);
    return value > hi ? hi : value;
}

}  // namespace cs
