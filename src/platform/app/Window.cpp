#include "platform/app/Window.h"

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <csignal>
#include <map>

#include "platform/app/BrowserPage.h"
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
    // SDL would turn the signals into a quit event only the window loop reads. On the desktop
    // it is told so when it is opened (platform/sdl), so a run without a window never loads it.
#ifdef __EMSCRIPTEN__
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
#endif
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

namespace {

// One window's frames: its events turned into the engine's fingers, focus, pause and back
// key, then the engine's frame and the picture shown. The desktop runs it in a loop of its
// own; in the browser the page calls Frame once per animation frame.
class WindowLoop {
public:
    WindowLoop(Engine& engine, Renderer& renderer, SDL_Window* window)
        : engine_(engine),
          renderer_(renderer),
          window_(window),
          input_(engine.System<Input>()),
          scale_(Measure(window)) {
        ApplyScreenSleep(engine_.ScreenSleepAllowed(), sleepApplied_);
    }

    // False once the engine asked to quit or a signal came: the loop ends.
    bool Running() const { return !engine_.QuitRequested() && g_quitSignal == 0; }
    int TargetFrameRate() const { return engine_.TargetFrameRate(); }

    void Frame() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) Handle(e);
        engine_.Frame();
        renderer_.Device().Present();
        ApplyScreenSleep(engine_.ScreenSleepAllowed(), sleepApplied_);
    }

private:
    void Handle(const SDL_Event& e) {
        switch (e.type) {
            case SDL_QUIT:
                engine_.RequestQuit();
                break;
            case SDL_WINDOWEVENT:
                HandleWindow(e.window.event);
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                    break;
                mouseDown_ = true;
                input_.PressFinger(0, scale_.Point(e.button.x, e.button.y));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
                input_.MoveFinger(0, scale_.Point(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT ||
                    !mouseDown_)
                    break;
                mouseDown_ = false;
                input_.ReleaseFinger(0);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                int dw = 0, dh = 0;
                SDL_GL_GetDrawableSize(window_, &dw, &dh);
                Vec2 p{e.tfinger.x * dw, dh - e.tfinger.y * dh};  // normalised 0..1, y down
                if (e.type == SDL_FINGERDOWN) {
                    input_.PressFinger(fingers_.Acquire(e.tfinger.fingerId), p);
                } else if (int id = fingers_.Find(e.tfinger.fingerId); id >= 0) {
                    if (e.type == SDL_FINGERMOTION) {
                        input_.MoveFinger(id, p);
                    } else {
                        input_.ReleaseFinger(id);
                        fingers_.Drop(e.tfinger.fingerId);
                    }
                }
                break;
            }
            case SDL_KEYDOWN:
                if (!e.key.repeat &&
                    (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
                    input_.PressBack();
                if (!e.key.repeat && e.key.keysym.sym == SDLK_SPACE) input_.SetSpaceKey(true);
                break;
            case SDL_KEYUP:
                if (e.key.keysym.sym == SDLK_SPACE) input_.SetSpaceKey(false);
                break;
        }
    }

    void HandleWindow(Uint8 event) {
        switch (event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_RESIZED:
                scale_ = Measure(window_);
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                engine_.SendFocus(true);
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                // The system took the pointer: end every press so none stays stuck.
                if (mouseDown_) input_.CancelFinger(0);
                for (auto& [f, id] : fingers_.ids_) input_.CancelFinger(id);
                mouseDown_ = false;
                fingers_.ids_.clear();
                engine_.SendFocus(false);
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN:
                engine_.SendPause(true);
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN:
                engine_.SendPause(false);
                break;
            case SDL_WINDOWEVENT_CLOSE:
                engine_.RequestQuit();
                break;
        }
    }

    Engine& engine_;
    Renderer& renderer_;
    SDL_Window* window_;
    Input& input_;
    Scale scale_;
    FingerIds fingers_;
    bool mouseDown_ = false;
    int sleepApplied_ = -1;
};

// The renderer's window, or null (with the error logged) for the null renderer.
SDL_Window* GameWindow(Renderer& renderer) {
    auto* window = static_cast<SDL_Window*>(renderer.Device().NativeWindow());
    if (!window) Log::Error("the window needs the GL renderer; this engine has the null one");
    return window;
}

}  // namespace

#ifdef __EMSCRIPTEN__

namespace {
// The browser calls this once per animation frame for as long as the page is open.
void BrowserFrame(void* loop) {
    static int pacedFor = Engine::kDefaultFrameRate;
    auto* frames = static_cast<WindowLoop*>(loop);
    // A game asking for fewer frames gets every second (third, ...) animation frame.
    if (int fps = frames->TargetFrameRate(); fps != pacedFor) {
        pacedFor = fps;
        int every =
            fps > 0 && fps < Engine::kDefaultFrameRate ? Engine::kDefaultFrameRate / fps : 1;
        emscripten_set_main_loop_timing(EM_TIMING_RAF, every);
    }
    if (!frames->Running()) {
        // The game asked to end: the frames stop and the page says so.
        emscripten_cancel_main_loop();
        g_windowOpen = false;
        delete frames;
        NoteGameEnded();
        return;
    }
    frames->Frame();
    NoteFrameShown();
}
}  // namespace

int RunWindow(Engine& engine, const WindowOptions& options) {
    // The page owns the canvas: it fills the page (its size is set by the page's style) and the
    // camera letterboxes the portrait picture inside it, at the device's pixel ratio.
    Renderer& renderer = engine.System<Renderer>();
    SDL_Window* window = GameWindow(renderer);
    if (!window) return 1;
    SDL_SetWindowTitle(window, options.title.c_str());
    SDL_ShowWindow(window);
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches come as fingers only
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    g_windowOpen = true;
    engine.System<UrlService>().SetOpener(OpenUrl);
    OpenBrowserPage(engine);
    // The browser paces the frames (its animation frame, the display's rate). This call does
    // not return: main's stack, with the engine on it, stays as it is while the page runs.
    emscripten_set_main_loop_arg(BrowserFrame, new WindowLoop(engine, renderer, window), 0, 1);
    return 0;
}

#else

constexpr int kMinWindowWidth = 90;    // points
constexpr int kMinWindowHeight = 160;  // points

int RunWindow(Engine& engine, const WindowOptions& options) {
    // The renderer is always there; a window only with the GL one (the null renderer has
    // none: headless runs draw nothing).
    Renderer& renderer = engine.System<Renderer>();
    SDL_Window* window = GameWindow(renderer);
    if (!window) return 1;
    SDL_SetWindowTitle(window, options.title.c_str());
    SDL_SetWindowSize(window, options.width, options.height);
    SDL_SetWindowMinimumSize(window, kMinWindowWidth, kMinWindowHeight);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    SDL_ShowWindow(window);
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches come as fingers only
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    bool vsync = SDL_GL_SetSwapInterval(1) == 0;
    g_windowOpen = true;
    engine.System<UrlService>().SetOpener(OpenUrl);

    WindowLoop frames(engine, renderer, window);
    Uint64 freq = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    while (frames.Running()) {
        frames.Frame();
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

#endif

}  // namespace cs
