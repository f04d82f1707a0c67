// Saves what the main camera shows as a PNG: renders one frame of the current scene into an
// off-screen target the size of the screen (540 x 960 when there is no window) and writes it
// with the rows the right way up. Needs the GL renderer (a headless run has it only with
// --render); logs an error and returns false with the null one, or when the file cannot be
// written.
#pragma once

#include <string>

#include "platform/core/Engine.h"

namespace cs {

bool SaveScreenshot(Engine& engine, const std::string& pngPath);

}  // namespace cs
