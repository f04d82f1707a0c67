// The SDL libraries are opened when the game first calls one of their functions (a window, the
// GL device, an image or a font, the SDL_mixer output), not when the program starts: a headless
// run with the null backends never loads them. Every SDL function the game uses is defined in
// SdlLibraries.cpp with its own signature and goes to the real one through the opened library.
// A library that cannot be opened ends the program with a message naming it, as the system's
// loader would have at start-up. The browser build links the libraries into the page instead;
// there every library counts as loaded from the start.
#pragma once

namespace cs {

enum class SdlLibrary { Sdl, Image, Ttf, Mixer };

// The library's file name, as the loader looks for it.
const char* SdlLibraryName(SdlLibrary library);
// True once the game has called into that library in this process.
bool SdlLibraryLoaded(SdlLibrary library);

}  // namespace cs
