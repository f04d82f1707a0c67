// In the browser the game's files live in memory: the page copies the data folder into the
// browser's own storage (IndexedDB) before the game starts and after every write, so progress
// survives a reload and a closed tab. Elsewhere these do nothing.
#pragma once

#include <string>

namespace cs {

// The folder the page keeps in the browser's storage (the page mounts it before main runs).
constexpr const char* kBrowserDataDir = "/casestudio";

// Asks the page to copy the data folder into the browser's storage now. A copy the browser
// refuses reaches SettingsStore::ReportLostWrite of the running store.
void KeepInBrowserStorage();

// Why the browser could not give back the saved data when the page started (no storage, or
// it refused): then nothing of this run can be kept. Empty when all is well.
std::string BrowserStorageProblem();

}  // namespace cs
