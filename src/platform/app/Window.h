// The desktop window and its main loop, plus the application services the game asks of the
// platform (open a URL; the frame rate and screen sleep the engine carries). The window is the GL
// renderer's own SDL window, shown here: portrait 540 x 960 by default, resizable, the picture
// letterboxed to 9:16. In the browser the window is the page's canvas, which fills the page, and
// the browser drives the frames (one per animation frame). The mouse is finger 0, touch-screen
// fingers are fingers from 0 up; Escape and the Android back key are the back key. Screen pixels
// have their origin at the bottom left.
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
// code: 0, or 1 when the engine has no GL renderer to show. In the browser it hands the frames
// to the page and never returns (the engine and everything on the caller's stack stay alive).
int RunWindow(Engine& engine, const WindowOptions& options = {});

// ---- ending on a signal ----
// Makes SIGTERM and SIGINT end the run: the handler only notes the signal, and a check the
// engine runs at the start of every frame asks it to quit, so every loop that runs frames
// (the window, headless runs, screenshots, scripts) stops within a frame. SDL's own handlers
// are kept out. Call once, before the engine runs.
void InstallQuitSignals(Engine& engine);
// The signal that asked the game to quit, or 0.
int QuitSignal();

// ---- application services ----
// The loop aims for the engine's TargetFrameRate (vsync when the display gives 60, else
// pacing) and keeps the screen awake while the engine's ScreenSleepAllowed is false.
// Opens the address in the system browser through SDL (never a shell). Without a window
// (headless runs, tests) nothing is opened; the address is only remembered and logged.
bool OpenUrl(const std::string& url);
const std::string& LastOpenedUrl();

}  // namespace cs
