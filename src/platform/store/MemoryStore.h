// The settings store kept in memory only: everything written is gone with the store. Tests
// and runs without a data folder use it; do not use it where the player's progress must
// survive a restart.
#pragma once

#include <string>

#include "platform/store/SettingsStore.h"

namespace cs {

class MemoryStore : public SettingsStore {
protected:
    bool Persist(const std::string&, const Value*) override { return true; }
};

}  // namespace cs
