/*
 * Types a string into a text one character per frame through a single shared writer object. Type
 * finds or creates that writer, stops what it was typing, splits the string into UTF-8 characters
 * and starts Typing, which appends them one by one.
 */
#include "effects/TypeWriter.h"

#include "platform/core/Engine.h"
#include "platform/core/ResetList.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiText.h"

namespace cs {
namespace {
Handle<HelperFunctions::TypeWriter>& SharedHandle() {
    static Handle<HelperFunctions::TypeWriter> shared;
    return shared;
}
ResetEntry resetShared{[] { SharedHandle() = nullptr; }};

// How many bytes the UTF-8 character starting with `lead` takes; 1 for a byte that starts none.
size_t CharacterLength(unsigned char lead) {
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
    // 0x80 to 0xBF only continue a character, and 0xC0 and 0xC1 start no valid one, so they count
    // as single bytes.
    if (lead >= 0xC2) return 2;
    return 1;
}

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}
}  // namespace

std::vector<std::string> HelperFunctions::TypeWriter::Characters(const std::string& text) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < text.size()) {
        size_t length = CharacterLength(static_cast<unsigned char>(text[i]));
        // A character cut off by the end of the string is taken byte by byte, which also keeps the
        // loop below inside the text.
        if (i + length > text.size()) length = 1;
        // A wrong continuation byte sets the length to 1, which also ends this loop. No byte is
        // lost: E2 82 41 gives three pieces of one byte.
        for (size_t k = 1; k < length; ++k)
            if (!IsContinuation(static_cast<unsigned char>(text[i + k]))) length = 1;
        out.push_back(text.substr(i, length));
        i += length;
    }
    return out;
}

HelperFunctions::TypeWriter* HelperFunctions::TypeWriter::Shared() {
    return SharedHandle().Get();
}

void HelperFunctions::TypeWriter::Type(UiText& Text, std::string t, float tt, bool) {
    TypeWriter* writer = Shared();
    if (!writer || writer->IsDestroyed()) {
        writer = &Engine::Current().CreateObject("TypeWriter").Add<TypeWriter>();
        SharedHandle() = writer;
    }
    // With one writer for all texts, a new call ends the typing in progress and leaves that text
    // as far as it got.
    writer->StopAllRoutines();
    writer->StartRoutine(writer->Typing(&Text, Characters(t), tt));
}

Routine HelperFunctions::TypeWriter::Typing(Handle<UiText> text,
                                            std::vector<std::string> characters, float wait) {
    // The wait applies once, before the first character; after it, 30 characters take about half a
    // second at 60 frames a second.
    co_await WaitSeconds{wait};
    for (const std::string& character : characters) {
        co_await EndOfFrame{};
        UiText* target = text.Get();
        if (!target) co_return;  // the text went with its scene: nothing left to type into
        // Appends to what the text shows at that moment, so earlier content stays in front.
        target->SetText(target->Text() + character);
    }
}

}  // namespace cs
