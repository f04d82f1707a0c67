#include "platform/app/BrowserPage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <cstdio>
#include <string>

#include "platform/app/ScenarioScript.h"
#include "platform/base/Log.h"
#include "platform/core/Camera.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/store/SettingsStore.h"

namespace cs {
namespace {

Engine* g_engine = nullptr;
bool g_frameShown = false;
std::string g_answer;  // the text of the last answer, valid until the next question

EM_JS(void, cs_console_error, (const char* text), { console.error(UTF8ToString(text)); });
EM_JS(void, cs_first_frame, (), {
    if (Module.csFirstFrame) Module.csFirstFrame();
});
EM_JS(void, cs_game_ended, (), {
    if (Module.csGameEnded) Module.csGameEnded();
});

std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char code[8];
            std::snprintf(code, sizeof code, "\\u%04x", c);
            out += code;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

}  // namespace

void OpenBrowserPage(Engine& engine) {
    CS_ASSERT(!g_engine, "the browser page is opened once");
    g_engine = &engine;
    // The log's own output is printed on the page's error stream; once the game turns that
    // off, errors still go to the console so the page (and its test) sees every one.
    Log::AddListener([](LogLevel level, const std::string& message) {
        if (level == LogLevel::Error && !Log::OutputEnabled())
            cs_console_error(Str("[error] ", message).c_str());
    });
}

void NoteFrameShown() {
    if (g_frameShown) return;
    g_frameShown = true;
    cs_first_frame();
}

void NoteGameEnded() {
    cs_game_ended();
}

}  // namespace cs

using cs::g_answer;
using cs::g_engine;

// Where the active object a selector names ("name:Play", "op:movetonext", as in scripts) is:
// {"found":true,"min":[x,y],"max":[x,y],"point":[x,y],"screen":[w,h],"view":[x,y,w,h]} in screen
// pixels with the origin at the bottom left ("view" is the letterboxed picture); {"found":false}
// when no active object matches; {"error":"..."} for a selector that cannot be read.
extern "C" EMSCRIPTEN_KEEPALIVE const char* cs_page_locate(const char* selector) {
    cs::Selector parsed;
    std::string error;
    if (!g_engine || !cs::Selector::Parse(selector ? selector : "", parsed, error)) {
        g_answer = "{\"error\":" + cs::Quoted(g_engine ? error : "the game is not running") + "}";
        return g_answer.c_str();
    }
    cs::SceneObject* object = cs::Resolve(*g_engine, parsed);
    if (!object || !object->ActiveInHierarchy()) {
        g_answer = "{\"found\":false}";
        return g_answer.c_str();
    }
    cs::ScreenPlace place = g_engine->System<cs::Input>().Locate(*object);
    const cs::Camera& camera = cs::Camera::Main();
    g_answer = cs::Str("{\"found\":true,\"min\":[", place.bounds.min.x, ",", place.bounds.min.y,
                       "],\"max\":[", place.bounds.max.x, ",", place.bounds.max.y, "],\"point\":[",
                       place.point.x, ",", place.point.y, "],\"screen\":[", camera.ScreenWidth(),
                       ",", camera.ScreenHeight(), "],\"view\":[", camera.ViewX(), ",",
                       camera.ViewY(), ",", camera.ViewWidth(), ",", camera.ViewHeight(), "]}");
    return g_answer.c_str();
}

// The scene that runs now.
extern "C" EMSCRIPTEN_KEEPALIVE const char* cs_page_scene() {
    g_answer = g_engine ? g_engine->Scenes().ActiveName() : "";
    return g_answer.c_str();
}

// A setting as JSON: a number, a string, or null when the key is not set.
extern "C" EMSCRIPTEN_KEEPALIVE const char* cs_page_setting(const char* key) {
    if (!g_engine || !key) {
        g_answer = "null";
        return g_answer.c_str();
    }
    auto& store = g_engine->System<cs::SettingsStore>();
    const auto& all = store.All();
    auto it = all.find(key);
    if (it == all.end())
        g_answer = "null";
    else if (const int* number = std::get_if<int>(&it->second))
        g_answer = std::to_string(*number);
    else
        g_answer = cs::Quoted(std::get<std::string>(it->second));
    return g_answer.c_str();
}

#else

namespace cs {
void OpenBrowserPage(Engine&) {}
void NoteFrameShown() {}
void NoteGameEnded() {}
}  // namespace cs

#endif
