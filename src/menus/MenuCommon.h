// What the menu screens share: the screen's event pairs (named after the active scene), the
// banners every menu asks for when it opens, and the tap played straight on the sound
// manager's tap source (no sound switch, as the menu buttons do).
#pragma once

#include <string>

namespace cs {

class Engine;

// Active scene name + `suffix` through FirebaseInitialize.LogEventGame, and the lower-case
// form of both as a design event ("Home" + "_Start": "Home_Start" and "home_start").
void LogScreenEvent(Engine& engine, const std::string& suffix);
// Top and bottom banners, the bottom one not hidden by adverts. Nothing without the facade.
void ShowMenuBanners();
// Plays the sound manager's `tapAudio` directly; nothing when either is gone.
void PlayTapAudio();

}  // namespace cs
