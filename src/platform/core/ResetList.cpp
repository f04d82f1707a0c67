/*
 * Holds the reset callbacks in one shared list and runs them in the order they were added, keeping
 * them for later runs.
 */
#include "platform/core/ResetList.h"

#include <vector>

namespace cs {
namespace {
std::vector<std::function<void()>>& Entries() {
    // Built on first use, so static ResetEntry objects in other source files can register during
    // start-up in any order.
    static std::vector<std::function<void()>> entries;
    return entries;
}
}  // namespace

void ResetList::Add(std::function<void()> reset) {
    Entries().push_back(std::move(reset));
}
void ResetList::RunAll() {
    for (auto& r : Entries()) r();
}

}  // namespace cs
