// The desktop window and its main loop, plus the application services the game asks of the
// platform (open a URL, frame rate, screen sleep). The window is the GL renderer's own SDL
// window, shown here: portrait 540 x 960 by default, resizable, the picture letterboxed to
// 9:16. The mouse is finger 0, touch-screen fingers are fingers from 0 up; Escape and the
// Android back key are the back key. Screen pixels have their origin at the bottom left.
#pragma once

#include <string>

#include "platform/core/Engine.h"

namespace cs {

struct WindowOptions {
    int width = 540;   // window points
    int height = 960;  // window points
    std::string title = "Case Studio";
};

// Runs frames until the engine is asked to quit or the window is closed. Returns the exit
// code: 0, or 1 when the engine has no GL renderer to show.
int RunWindow(Engine& engine, const WindowOptions& options = {});

// ---- application services ----
// Frames per second the loop aims for (vsync when the display gives 60, else pacing).
void SetTargetFrameRate(int fps);
int TargetFrameRate();
// false keeps the screen awake (no screen saver) while the game runs.
void SetScreenSleep(bool allowed);
bool ScreenSleepAllowed();
// Opens the address in the system browser through SDL (never a shell). Without a window
// (headless runs, tests) nothing is opened; the address is only remembered and logged.
bool OpenUrl(const std::string& url);
const std::string& LastOpenedUrl();

}  // namespace cs
