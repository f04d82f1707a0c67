// A post-processing step of the camera's picture (Renderer::AddImageEffect): it reads all of
// `source` and must write all of `dest`. It runs inside the Render stage; it must not keep
// either target after the call (both go back to the renderer's pool).
#pragma once

#include <functional>

namespace cs {

class RenderTarget;

// A post-processing step of the camera's picture: read `source`, write all of `dest`.
using ImageEffect = std::function<void(RenderTarget& source, RenderTarget& dest)>;

}  // namespace cs
