// The wall clock the game reads for dates that outlive a run (the app-open advert's expiry):
// seconds since 1970-01-01 UTC. On the fixed step it is the moment the engine was made plus
// the run time, so scripted runs repeat; in a window it is the system's clock. Advance moves
// it on (the scenario command `clock +S`), as a player coming back hours later would.
#pragma once

#include "platform/core/Engine.h"

namespace cs {

class WallClock : public EngineSystem {
public:
    explicit WallClock(Engine& engine);
    double Now() const;
    // `seconds` >= 0; a negative step is a programming fault.
    void Advance(double seconds);
    double Moved() const { return moved_; }

private:
    Engine& engine_;
    double start_ = 0;  // seconds since 1970 when the engine was made
    double moved_ = 0;
};

}  // namespace cs
