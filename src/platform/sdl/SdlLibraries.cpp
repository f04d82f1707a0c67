/*
 * Puts a forwarding function in front of each SDL call listed below, so that a library is opened
 * on first use. A call lands in its wrapper, which asks Symbol for the real address once; Symbol
 * goes through Handle, which opens the library and, before any other, SDL itself. They share
 * g_opened, one slot a library, which SdlLibraryLoaded reads without opening anything. The browser
 * build needs none of this and answers both queries with constants.
 */
#include "platform/sdl/SdlLibraries.h"

#ifdef __EMSCRIPTEN__

// The page links the libraries in: there is nothing to open, and the game's calls go straight
// to them.
namespace cs {

// Nothing is opened by these names in this build; they only tell the libraries apart.
const char* SdlLibraryName(SdlLibrary library) {
    switch (library) {
        case SdlLibrary::Sdl:
            return "SDL2";
        case SdlLibrary::Image:
            return "SDL2_image";
        case SdlLibrary::Ttf:
            return "SDL2_ttf";
        case SdlLibrary::Mixer:
            return "SDL2_mixer";
    }
    return "";
}

// The argument is ignored: the answer is true even before the first call, while the other build's
// turns true on opening.
bool SdlLibraryLoaded(SdlLibrary) {
    return true;
}

}  // namespace cs

#else

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <dlfcn.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace cs {
namespace {

// The once flag lets one thread open the library while others that need it wait. The handle is
// never closed again, so the function pointers kept by the wrappers stay valid until the process
// ends.
struct Opened {
    std::once_flag once;
    void* handle = nullptr;
    // Atomic because SdlLibraryLoaded reads it without going through the once flag.
    std::atomic<bool> loaded{false};
};

// Indexed by the enum's value, Sdl 0 to Mixer 3. A new SdlLibrary needs a larger array, or Of
// reaches past its end.
Opened g_opened[4];

Opened& Of(SdlLibrary library) {
    return g_opened[static_cast<int>(library)];
}

// Does not return, so callers can use a handle or symbol after their null check without another
// branch. A null reason must not reach %s, hence the fallback text.
[[noreturn]] void Fatal(const char* what, const char* name, const char* why) {
    std::fprintf(stderr, "casestudio: cannot %s '%s': %s\n", what, name, why ? why : "unknown");
    std::abort();
}

// Opens the library on the first call and returns the same handle afterwards. Asking for Image
// first runs Handle(Sdl) inside Image's once block; that is another flag, so the two do not block
// each other. The test against Sdl keeps SDL from entering its own flag twice.
void* Handle(SdlLibrary library) {
    Opened& opened = Of(library);
    std::call_once(opened.once, [&] {
        // SDL itself first, whichever library asked: it must be told about the signals before
        // anything starts it.
        if (library != SdlLibrary::Sdl) Handle(SdlLibrary::Sdl);
        const char* name = SdlLibraryName(library);
        // RTLD_NOW makes an unresolved function fail here, with a reason to print, rather than
        // during a later call. RTLD_LOCAL keeps the library's symbols out of the lookups of
        // libraries opened afterwards.
        opened.handle = dlopen(name, RTLD_NOW | RTLD_LOCAL);
        if (!opened.handle) Fatal("load", name, dlerror());
        // The hint is looked up by hand: Symbol, or the SDL_SetHint wrapper below, would enter
        // Handle(Sdl) again while its once flag is still held.
        if (library == SdlLibrary::Sdl) {
            // The game turns SIGTERM and SIGINT into a quit of its own (see Window.h); SDL
            // would make them a quit event only the window loop reads.
            auto setHint =
                reinterpret_cast<decltype(&SDL_SetHint)>(dlsym(opened.handle, "SDL_SetHint"));
            if (!setHint) Fatal("find SDL_SetHint in", name, dlerror());
            setHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        }
        // Set last, so true means opened and, for SDL, hinted as well. A first call to IMG_Load
        // sets it for Sdl and then for Image.
        opened.loaded = true;
    });
    return opened.handle;
}

// Never returns null, which is why the wrappers call the result unchecked.
void* Symbol(SdlLibrary library, const char* name) {
    void* symbol = dlsym(Handle(library), name);
    if (!symbol) Fatal(name, SdlLibraryName(library), dlerror());
    return symbol;
}

}  // namespace

// These are the run-time names, with the ABI number in them; the plain .so names usually come only
// with development packages.
const char* SdlLibraryName(SdlLibrary library) {
    switch (library) {
        case SdlLibrary::Sdl:
            return "libSDL2-2.0.so.0";
        case SdlLibrary::Image:
            return "libSDL2_image-2.0.so.0";
        case SdlLibrary::Ttf:
            return "libSDL2_ttf-2.0.so.0";
        case SdlLibrary::Mixer:
            return "libSDL2_mixer-2.0.so.0";
    }
    return "";
}

// Asking opens nothing, so a headless run can be checked for having stayed clear of a library.
bool SdlLibraryLoaded(SdlLibrary library) {
    return Of(library).loaded;
}

}  // namespace cs

// Each function: the signature its header declares, and a call through the real one, looked
// up once.
#define CS_SDL(library, result, name, params, args)                                        \
    extern "C" result name params {                                                        \
        static const auto real =                                                           \
            reinterpret_cast<decltype(&name)>(cs::Symbol(cs::SdlLibrary::library, #name)); \
        return real args;                                                                  \
    }

// The static pointer is filled on the wrapper's first call, safely even if two threads arrive
// together; later calls go straight through it. SDL_Delay(16) first opens SDL if need be, finds
// "SDL_Delay" and passes 16 on. The parameter list must match the header's declaration or the file
// does not compile, and args must repeat the parameter names in the same order.
CS_SDL(Sdl, SDL_Surface*, SDL_ConvertSurfaceFormat, (SDL_Surface * s, Uint32 f, Uint32 fl),
       (s, f, fl))
CS_SDL(Sdl, SDL_Surface*, SDL_CreateRGBSurfaceWithFormatFrom,
       (void* p, int w, int h, int d, int pitch, Uint32 f), (p, w, h, d, pitch, f))
CS_SDL(Sdl, SDL_Window*, SDL_CreateWindow, (const char* t, int x, int y, int w, int h, Uint32 f),
       (t, x, y, w, h, f))
CS_SDL(Sdl, void, SDL_Delay, (Uint32 ms), (ms))
CS_SDL(Sdl, void, SDL_DestroyWindow, (SDL_Window * w), (w))
CS_SDL(Sdl, void, SDL_DisableScreenSaver, (void), ())
CS_SDL(Sdl, void, SDL_EnableScreenSaver, (void), ())
CS_SDL(Sdl, void, SDL_FreeSurface, (SDL_Surface * s), (s))
CS_SDL(Sdl, SDL_GLContext, SDL_GL_CreateContext, (SDL_Window * w), (w))
CS_SDL(Sdl, void, SDL_GL_DeleteContext, (SDL_GLContext c), (c))
CS_SDL(Sdl, void, SDL_GL_GetDrawableSize, (SDL_Window * win, int* w, int* h), (win, w, h))
CS_SDL(Sdl, int, SDL_GL_MakeCurrent, (SDL_Window * w, SDL_GLContext c), (w, c))
CS_SDL(Sdl, int, SDL_GL_SetAttribute, (SDL_GLattr a, int v), (a, v))
CS_SDL(Sdl, int, SDL_GL_SetSwapInterval, (int i), (i))
CS_SDL(Sdl, void, SDL_GL_SwapWindow, (SDL_Window * w), (w))
CS_SDL(Sdl, const char*, SDL_GetCurrentAudioDriver, (void), ())
CS_SDL(Sdl, const char*, SDL_GetError, (void), ())
CS_SDL(Sdl, const char*, SDL_GetHint, (const char* n), (n))
CS_SDL(Sdl, Uint64, SDL_GetPerformanceCounter, (void), ())
CS_SDL(Sdl, Uint64, SDL_GetPerformanceFrequency, (void), ())
CS_SDL(Sdl, void, SDL_GetWindowSize, (SDL_Window * win, int* w, int* h), (win, w, h))
CS_SDL(Sdl, void, SDL_HideWindow, (SDL_Window * w), (w))
CS_SDL(Sdl, int, SDL_InitSubSystem, (Uint32 f), (f))
CS_SDL(Sdl, int, SDL_LockSurface, (SDL_Surface * s), (s))
CS_SDL(Sdl, int, SDL_OpenURL, (const char* u), (u))
CS_SDL(Sdl, int, SDL_PollEvent, (SDL_Event * e), (e))
CS_SDL(Sdl, void, SDL_QuitSubSystem, (Uint32 f), (f))
CS_SDL(Sdl, SDL_RWops*, SDL_RWFromConstMem, (const void* m, int n), (m, n))
CS_SDL(Sdl, int, SDL_RWclose, (SDL_RWops * c), (c))
CS_SDL(Sdl, SDL_bool, SDL_ResetHint, (const char* n), (n))
CS_SDL(Sdl, SDL_bool, SDL_SetHint, (const char* n, const char* v), (n, v))
CS_SDL(Sdl, SDL_bool, SDL_SetHintWithPriority, (const char* n, const char* v, SDL_HintPriority p),
       (n, v, p))
CS_SDL(Sdl, void, SDL_SetWindowMinimumSize, (SDL_Window * win, int w, int h), (win, w, h))
CS_SDL(Sdl, void, SDL_SetWindowPosition, (SDL_Window * win, int x, int y), (win, x, y))
CS_SDL(Sdl, void, SDL_SetWindowSize, (SDL_Window * win, int w, int h), (win, w, h))
CS_SDL(Sdl, void, SDL_SetWindowTitle, (SDL_Window * w, const char* t), (w, t))
CS_SDL(Sdl, void, SDL_ShowWindow, (SDL_Window * w), (w))
CS_SDL(Sdl, void, SDL_UnlockSurface, (SDL_Surface * s), (s))

CS_SDL(Image, SDL_Surface*, IMG_Load, (const char* f), (f))
CS_SDL(Image, SDL_Surface*, IMG_LoadSizedSVG_RW, (SDL_RWops * s, int w, int h), (s, w, h))
CS_SDL(Image, SDL_Surface*, IMG_Load_RW, (SDL_RWops * s, int free), (s, free))
CS_SDL(Image, int, IMG_SavePNG, (SDL_Surface * s, const char* f), (s, f))

CS_SDL(Ttf, void, TTF_CloseFont, (TTF_Font * f), (f))
CS_SDL(Ttf, int, TTF_Init, (void), ())
CS_SDL(Ttf, TTF_Font*, TTF_OpenFont, (const char* f, int size), (f, size))
CS_SDL(Ttf, void, TTF_Quit, (void), ())
CS_SDL(Ttf, SDL_Surface*, TTF_RenderUTF8_Blended, (TTF_Font * f, const char* t, SDL_Color c),
       (f, t, c))
CS_SDL(Ttf, SDL_Surface*, TTF_RenderUTF8_Blended_Wrapped,
       (TTF_Font * f, const char* t, SDL_Color c, Uint32 wrap), (f, t, c, wrap))
CS_SDL(Ttf, int, TTF_SizeUTF8, (TTF_Font * f, const char* t, int* w, int* h), (f, t, w, h))

CS_SDL(Mixer, int, Mix_AllocateChannels, (int n), (n))
CS_SDL(Mixer, void, Mix_CloseAudio, (void), ())
CS_SDL(Mixer, void, Mix_FreeChunk, (Mix_Chunk * c), (c))
CS_SDL(Mixer, int, Mix_HaltChannel, (int ch), (ch))
CS_SDL(Mixer, Mix_Chunk*, Mix_LoadWAV, (const char* f), (f))
CS_SDL(Mixer, int, Mix_OpenAudio, (int freq, Uint16 format, int ch, int chunk),
       (freq, format, ch, chunk))
CS_SDL(Mixer, void, Mix_Pause, (int ch), (ch))
CS_SDL(Mixer, int, Mix_PlayChannel, (int ch, Mix_Chunk* c, int loops), (ch, c, loops))
CS_SDL(Mixer, int, Mix_QuerySpec, (int* freq, Uint16* format, int* ch), (freq, format, ch))
CS_SDL(Mixer, void, Mix_Resume, (int ch), (ch))
CS_SDL(Mixer, int, Mix_Volume, (int ch, int v), (ch, v))

#endif  // __EMSCRIPTEN__
