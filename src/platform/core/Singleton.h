// The rule of the game's persistent singletons: the first behaviour of its kind becomes
// the instance and its scene object survives scene loads; a later duplicate (a scene that
// carries one of its own) destroys its own scene object and leaves the first in place.
#pragma once

#include "platform/core/Engine.h"
#include "platform/core/Handle.h"

namespace cs {

// Call from OnCreated. Returns false when `self` was a duplicate and is being destroyed.
template <class T>
bool ClaimSingleton(Handle<T>& instance, T& self) {
    Engine& engine = self.Object().GetEngine();
    if (instance && instance.Get() != &self) {
        engine.Destroy(&self.Object());
        return false;
    }
    instance = &self;
    engine.KeepAcrossScenes(self.Object());
    return true;
}

}  // namespace cs
