// Saves what the main camera shows as a PNG: renders one frame of the current scene into an
// off-screen target the size of the screen (540 x 960 when there is no window) and writes it
// with the rows the right way up. Needs the GL renderer; logs an error and returns false
// without one, or when the file cannot be written.
#pragma once

#include <string>

#include "platform/core/Engine.h"

namespace cs {

bool SaveScreenshot(Engine& engine, const std::string& pngPath);

}  // namespace cs
