// One list of class-wide state resets. Every static member the game keeps across scenes
// (singletons, input gates, counters) registers a reset here, so that every test and
// every run of the engine starts from the same values.
#pragma once

#include <functional>

namespace cs {

class ResetList {
public:
    static void Add(std::function<void()> reset);
    static void RunAll();
};

// static inline ResetEntry resetTouch{[] { touch = true; }};
struct ResetEntry {
    explicit ResetEntry(std::function<void()> reset) { ResetList::Add(std::move(reset)); }
};

}  // namespace cs
