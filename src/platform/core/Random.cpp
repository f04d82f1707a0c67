#include "platform/core/Random.h"

#include <atomic>
#include <chrono>
#include <random>

namespace cs {
namespace {
constexpr uint64_t kFirstSeed = 12345;  // until the boot step seeds the run

std::mt19937_64& Gen() {
    static std::mt19937_64 gen{kFirstSeed};
    return gen;
}
uint64_t& SeedInUse() {
    static uint64_t seed = kFirstSeed;
    return seed;
}

// splitmix64's finaliser: every input bit reaches every output bit.
uint64_t Mix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}
}  // namespace

void Random::Seed(uint64_t seed) {
    SeedInUse() = seed;
    Gen().seed(seed);
}

uint64_t Random::CurrentSeed() {
    return SeedInUse();
}

uint64_t Random::FreshSeed() {
    static std::atomic<uint64_t> calls{0};
    std::random_device device;
    uint64_t entropy = (static_cast<uint64_t>(device()) << 32) ^ device();
    // The seed is the one thing taken from outside the game's clock: where the entropy source
    // is weak (some platforms make it deterministic), the time still tells two starts apart.
    auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return Mix(entropy ^ Mix(static_cast<uint64_t>(now)) ^ Mix(calls.fetch_add(1) + 1));
}

float Random::Value() {
    // 24 random bits over 2^24 - 1 so that both 0 and 1 can come out.
    return static_cast<float>(Gen()() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float lo, float hi) {
    return lo + (hi - lo) * Value();
}

int Random::Range(int lo, int hi) {
    if (hi <= lo) return lo;
    std::uniform_int_distribution<int> d(lo, hi - 1);
    return d(Gen());
}

}  // namespace cs
