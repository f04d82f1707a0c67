// What a running level tells the tools that fly home (DragGen): whether they may move now,
// whether the accessory has touched the case, and the call that permits moving again. The
// level controller opens the gate when it becomes the running level; with no level running
// no tool may move and no accessory has touched anything.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/ResetList.h"

namespace cs {

class LevelGate {
public:
    virtual ~LevelGate() = default;
    virtual bool MovePermitted() const = 0;
    virtual void PermitMove() = 0;
    virtual bool AccessoryCollided() const = 0;

    // The running level's gate, or null once its behaviour is gone.
    static LevelGate* Current() { return owner_ ? gate_ : nullptr; }
    // `gate` is served for as long as `owner` lives (they are usually one object).
    static void Open(Behaviour& owner, LevelGate& gate) {
        owner_ = &owner;
        gate_ = &gate;
    }

private:
    static inline Handle<Behaviour> owner_;
    static inline LevelGate* gate_ = nullptr;
    static inline ResetEntry reset_{[] {
        owner_ = nullptr;
        gate_ = nullptr;
    }};
};

}  // namespace cs
