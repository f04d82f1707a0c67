#include "platform/app/Window.h"

#include <SDL.h>

#include <csignal>
#include <map>

#include "platform/base/Assert.h"
#include "platform/base/Log.h"
#include "platform/core/Camera.h"
#include "platform/core/ResetList.h"
#include "platform/input/Input.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/Renderer.h"
#include "platform/services/UrlService.h"

namespace cs {
namespace {

constexpr int kMinWindowWidth = 90;    // points
constexpr int kMinWindowHeight = 160;  // points

bool g_windowOpen = false;
std::string g_lastUrl;
ResetEntry resetApp{[] { g_lastUrl.clear(); }};

volatile std::sig_atomic_t g_quitSignal = 0;

extern "C" void NoteQuitSignal(int signal) {
    g_quitSignal = signal;
}

// Asks the engine to quit at the first frame after a signal came.
class QuitOnSignal : public EngineSystem {
public:
    explicit QuitOnSignal(Engine& engine) : engine_(engine) {}
    void Step(FrameStage, float) override {
        if (g_quitSignal != 0) engine_.RequestQuit();
    }

private:
    Engine& engine_;
};

// Window points to screen pixels (bottom-left origin) for HiDPI displays.
struct Scale {
    float x = 1, y = 1;
    int drawableH = 0;
    Vec2 Point(float px, float py) const { return {px * x, drawableH - py * y}; }
};

Scale Measure(SDL_Window* w) {
    int ww = 1, wh = 1, dw = 1, dh = 1;
    SDL_GetWindowSize(w, &ww, &wh);
    SDL_GL_GetDrawableSize(w, &dw, &dh);
    Camera::Main().SetScreenSize(static_cast<float>(dw), static_cast<float>(dh));
    Scale s;
    s.x = static_cast<float>(dw) / std::max(ww, 1);
    s.y = static_cast<float>(dh) / std::max(wh, 1);
    s.drawableH = dh;
    return s;
}

// SDL finger ids are large and arbitrary; the game's are small: the lowest free one.
class FingerIds {
public:
    int Acquire(SDL_FingerID f) {
        int id = 0;
        for (bool taken = true; taken; ++id) {
            taken = false;
            for (auto& [k, v] : ids_) taken = taken || v == id;
            if (!taken) break;
        }
        ids_[f] = id;
        return id;
    }
    int Find(SDL_FingerID f) const {
        auto it = ids_.find(f);
        return it == ids_.end() ? -1 : it->second;
    }
    void Drop(SDL_FingerID f) { ids_.erase(f); }
    std::map<SDL_FingerID, int> ids_;
};

}  // namespace

void InstallQuitSignals(Engine& engine) {
    CS_ASSERT(!engine.GetSystem<QuitOnSignal>(), "quit signals installed twice");
    // SDL is told to leave the signals alone when it is opened (platform/sdl), so a run
    // without a window never loads it.
    std::signal(SIGTERM, NoteQuitSignal);
    std::signal(SIGINT, NoteQuitSignal);
    engine.AddSystem(std::make_unique<QuitOnSignal>(engine), {FrameStage::Input});
}

int QuitSignal() {
    return static_cast<int>(g_quitSignal);
}

namespace {
// Follows the engine's screen-sleep wish; SDL is told only when it changes.
void ApplyScreenSleep(bool allowed, int& applied) {
    if (applied == static_cast<int>(allowed)) return;
    applied = static_cast<int>(allowed);
    if (allowed)
        SDL_EnableScreenSaver();
    else
        SDL_DisableScreenSaver();
}
}  // namespace

bool OpenUrl(const std::string& url) {
    g_lastUrl = url;
    if (url.empty()) {
        Log::Error("open URL: empty address");
        return false;
    }
    if (!g_windowOpen) {
        Log::Info(Str("open URL (no window, not opened): ", url));
        return true;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Error(Str("open URL '", url, "': ", SDL_GetError()));
        return false;
    }
    return true;
}
const std::string& LastOpenedUrl() {
    return g_lastUrl;
}

int RunWindow(Engine& engine, const WindowOptions& options) {
    // The renderer is always there; a window only with the GL one (the null renderer has
    // none: headless runs draw nothing).
    Renderer& renderer = engine.System<Renderer>();
    auto* window = static_cast<SDL_Window*>(renderer.Device().NativeWindow());
    if (!window) {
        Log::Error("the window needs the GL renderer; this engine has the null one");
        return 1;
    }
    SDL_SetWindowTitle(window, options.title.c_str());
    SDL_SetWindowSize(window, options.width, options.height);
    SDL_SetWindowMinimumSize(window, kMinWindowWidth, kMinWindowHeight);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    SDL_ShowWindow(window);
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches come as fingers only
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    int sleepApplied = -1;
    ApplyScreenSleep(engine.ScreenSleepAllowed(), sleepApplied);
    bool vsync = SDL_GL_SetSwapInterval(1) == 0;
    g_windowOpen = true;
    engine.System<UrlService>().SetOpener(OpenUrl);

    Scale scale = Measure(window);
    Input& input = engine.System<Input>();
    FingerIds fingers;
    bool mouseDown = false;
    Uint64 freq = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();

    while (!engine.QuitRequested() && g_quitSignal == 0) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT:
                    engine.RequestQuit();
                    break;
                case SDL_WINDOWEVENT:
                    switch (e.window.event) {
                        case SDL_WINDOWEVENT_SIZE_CHANGED:
                        case SDL_WINDOWEVENT_RESIZED:
                            scale = Measure(window);
                            break;
                        case SDL_WINDOWEVENT_FOCUS_GAINED:
                            engine.SendFocus(true);
                            break;
                        case SDL_WINDOWEVENT_FOCUS_LOST:
                            // The system took the pointer: end every press so none stays stuck.
                            if (mouseDown) input.CancelFinger(0);
                            for (auto& [f, id] : fingers.ids_) input.CancelFinger(id);
                            mouseDown = false;
                            fingers.ids_.clear();
                            engine.SendFocus(false);
                            break;
                        case SDL_WINDOWEVENT_MINIMIZED:
                        case SDL_WINDOWEVENT_HIDDEN:
                            engine.SendPause(true);
                            break;
                        case SDL_WINDOWEVENT_RESTORED:
                        case SDL_WINDOWEVENT_SHOWN:
                            engine.SendPause(false);
                            break;
                        case SDL_WINDOWEVENT_CLOSE:
                            engine.RequestQuit();
                            break;
                    }
                    break;
                case SDL_MOUSEBUTTONDOWN:
                    if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                        break;
                    mouseDown = true;
                    input.PressFinger(0, scale.Point(e.button.x, e.button.y));
                    break;
                case SDL_MOUSEMOTION:
                    if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown) break;
                    input.MoveFinger(0, scale.Point(e.motion.x, e.motion.y));
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT ||
                        !mouseDown)
                        break;
                    mouseDown = false;
                    input.ReleaseFinger(0);
                    break;
                case SDL_FINGERDOWN:
                case SDL_FINGERMOTION:
                case SDL_FINGERUP: {
                    int dw = 0, dh = 0;
                    SDL_GL_GetDrawableSize(window, &dw, &dh);
                    Vec2 p{e.tfinger.x * dw, dh - e.tfinger.y * dh};  // normalised 0..1, y down
                    if (e.type == SDL_FINGERDOWN) {
                        input.PressFinger(fingers.Acquire(e.tfinger.fingerId), p);
                    } else if (int id = fingers.Find(e.tfinger.fingerId); id >= 0) {
                        if (e.type == SDL_FINGERMOTION) {
                            input.MoveFinger(id, p);
                        } else {
                            input.ReleaseFinger(id);
                            fingers.Drop(e.tfinger.fingerId);
                        }
                    }
                    break;
                }
                case SDL_KEYDOWN:
                    if (!e.key.repeat &&
                        (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
                        input.PressBack();
                    break;
            }
        }
        engine.Frame();
        renderer.Device().Present();
        ApplyScreenSleep(engine.ScreenSleepAllowed(), sleepApplied);
        // Without vsync (or when the game asks for fewer frames) pace to the target rate.
        const int fps = engine.TargetFrameRate();
        Uint64 frameTicks = freq / static_cast<Uint64>(fps);
        Uint64 now = SDL_GetPerformanceCounter();
        if ((!vsync || fps < Engine::kDefaultFrameRate) && now - last < frameTicks)
            SDL_Delay(static_cast<Uint32>((frameTicks - (now - last)) * 1000 / freq));
        last = SDL_GetPerformanceCounter();
    }
    g_windowOpen = false;
    SDL_HideWindow(window);
    return 0;
}

}  // namespace cs
