// The typewriter: a text element's words appear one character a frame, as if being typed.
//
//   HelperFunctions::TypeWriter::Type(line, "Can you decorate my phone case?", 0.2f, false);
//
// There is one typewriter for the scene (made on first use, it goes with the scene): a new
// Type stops the text being typed before, where it is. Type waits `tt` seconds and then, once
// every frame after the frame has been drawn, appends the next whole UTF-8 character of `t` to
// the element's current text; it never clears the text first (clear it yourself to retype).
// Typing stops quietly if the text element is destroyed on the way.
#pragma once

#include <string>
#include <vector>

#include "effects/HelperFunctions.h"
#include "platform/core/Handle.h"

namespace cs {

class UiText;

class HelperFunctions::TypeWriter : public Behaviour {
public:
    // `end` is part of the call's shape and changes nothing.
    static void Type(UiText& Text, std::string t, float tt, bool end);

    // The scene's typewriter, or null before the first Type of the scene.
    static TypeWriter* Shared();

    // "Héllo" -> "H", "é", "l", "l", "o": whole characters, so that a half-typed text never
    // shows a broken one. A byte that starts no valid character stands on its own.
    static std::vector<std::string> Characters(const std::string& text);

private:
    Routine Typing(Handle<UiText> text, std::vector<std::string> characters, float wait);
};

}  // namespace cs
