// The SDL libraries open on the first call into them, and only the one called (with SDL
// itself, which the others stand on).
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/sdl/SdlLibraries.h"

using namespace cs;

namespace {

bool Mapped(SdlLibrary library) {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find(SdlLibraryName(library)) != std::string::npos) return true;
    return false;
}

}  // namespace

TEST(SdlLibraries, TheFirstCallOpensItsLibraryAndNoOther) {
    ASSERT_FALSE(SdlLibraryLoaded(SdlLibrary::Sdl)) << "the program links no SDL library";
    ASSERT_FALSE(Mapped(SdlLibrary::Sdl));

    EXPECT_GT(SDL_GetPerformanceFrequency(), 0u);
    EXPECT_TRUE(SdlLibraryLoaded(SdlLibrary::Sdl));
    EXPECT_TRUE(Mapped(SdlLibrary::Sdl));
    for (SdlLibrary other : {SdlLibrary::Image, SdlLibrary::Ttf, SdlLibrary::Mixer}) {
        EXPECT_FALSE(SdlLibraryLoaded(other)) << SdlLibraryName(other);
        EXPECT_FALSE(Mapped(other)) << SdlLibraryName(other);
    }

    ASSERT_EQ(TTF_Init(), 0) << SDL_GetError();
    EXPECT_TRUE(SdlLibraryLoaded(SdlLibrary::Ttf));
    EXPECT_TRUE(Mapped(SdlLibrary::Ttf));
    EXPECT_FALSE(Mapped(SdlLibrary::Mixer));
    TTF_Quit();
}

TEST(SdlLibraries, SdlIsToldToLeaveTheSignalsAlone) {
    // Set when SDL is opened, before anything could start it.
    EXPECT_GT(SDL_GetPerformanceCounter(), 0u);
    const char* hint = SDL_GetHint(SDL_HINT_NO_SIGNAL_HANDLERS);
    ASSERT_NE(hint, nullptr);
    EXPECT_STREQ(hint, "1");
}
