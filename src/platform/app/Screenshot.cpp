#include "platform/app/Screenshot.h"

#include <cmath>

#include "platform/app/AppOptions.h"
#include "platform/base/Log.h"
#include "platform/core/Camera.h"
#include "platform/render/Assets.h"
#include "platform/render/Image.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Renderer.h"

namespace cs {

bool SaveScreenshot(Engine& engine, const std::string& pngPath) {
    Renderer* renderer = &engine.System<Renderer>();
    if (!renderer->HasGpu()) {
        Log::Error(Str("screenshot '", Printable(pngPath),
                       "': the null renderer draws nothing (a headless run draws with --render)"));
        return false;
    }
    // The window's size; headless, the hidden window's (540 x 960). The camera's view is
    // scaled to it, so touches keep their meaning whatever size the picture has.
    int w = 0, h = 0;
    renderer->Device().WindowSize(w, h);
    if (w <= 0 || h <= 0) {
        w = static_cast<int>(std::lround(Camera::Main().ScreenWidth()));
        h = static_cast<int>(std::lround(Camera::Main().ScreenHeight()));
    }
    RenderTargetPtr target = renderer->GetTemporary(w, h, false, true);
    renderer->RenderFrame(target.get());
    Image img;
    bool ok = renderer->ReadPixels(*target, img);
    renderer->ReleaseTemporary(target);
    if (!ok) {
        Log::Error(Str("screenshot '", Printable(pngPath), "': the frame could not be read back"));
        return false;
    }
    for (size_t i = 3; i < img.rgba.size(); i += 4) img.rgba[i] = 255;  // a screen is opaque
    return SavePng(img, pngPath);
}

}  // namespace cs
