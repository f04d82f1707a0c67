/*
 * Adds the seconds advanced so far to a base chosen afresh on each read.
 */
#include "platform/services/WallClock.h"

#include <chrono>

namespace cs {
namespace {
double SystemSeconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}
}  // namespace

WallClock::WallClock(Engine& engine) : engine_(engine), start_(SystemSeconds()) {}

double WallClock::Now() const {
    // On the fixed step, start 1000, run time 5 and 3600 advanced give 4605.
    const double base = engine_.GetClock().IsFixed() ? start_ + engine_.RunTime() : SystemSeconds();
    return base + moved_;
}

void WallClock::Advance(double seconds) {
    CS_ASSERT(seconds >= 0, "the wall clock only moves on, not by ", seconds, " s");
    moved_ += seconds;
}

}  // namespace cs
