/*
 * Checks a typewriter that splits UTF-8 text into whole characters and appends them to a text one
 * frame at a time. Typing runs as a routine on one shared writer, so a new request replaces the
 * one under way even when it is for a different text. The tests watch the text after each frame,
 * interrupt the typing midway, and destroy the text being typed into.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/TypeWriter.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiText.h"
#include "testworld/TestWorld.h"

using namespace cs;
using Writer = HelperFunctions::TypeWriter;

namespace {
// The text after each frame, for `frames` frames.
std::vector<std::string> Watch(TestWorld& w, const UiText& text, int frames) {
    std::vector<std::string> seen;
    for (int i = 0; i < frames; ++i) {
        w.Frames(1);
        seen.push_back(text.Text());
    }
    return seen;
}
}  // namespace

TEST(TypeWriter, SplitsIntoWholeCharacters) {
    struct Case {
        std::string text;
        std::vector<std::string> characters;
    };
    // Bytes that do not form a complete character each stand alone, so none are lost. The literals
    // are split because a hex escape swallows every hex digit after it: "\xC3a" would be read as
    // one escape.
    const Case cases[] = {
        {"", {}},
        {"ab", {"a", "b"}},
        {"h\xC3\xA9!", {"h", "\xC3\xA9", "!"}},  // é
        {"\xE2\x82\xAC"
         "5",
         {"\xE2\x82\xAC", "5"}},                     // €
        {"\xF0\x9F\x98\x80", {"\xF0\x9F\x98\x80"}},  // an emoji
        {"\xC3"
         "a",
         {"\xC3", "a"}},  // a lead byte cut short
        {"\x80"
         "b",
         {"\x80", "b"}},                 // a stray continuation byte
        {"\xE2\x82", {"\xE2", "\x82"}},  // the text ends mid-character
    };
    for (const Case& c : cases) EXPECT_EQ(Writer::Characters(c.text), c.characters) << c.text;
}

TEST(TypeWriter, WaitsThenAppendsOneWholeCharacterAFrame) {
    TestWorld w;
    auto& text = w.Create("Line").Add<UiText>("Hi ");
    Writer::Type(text, "\xC3\xA9t\xC3\xA9", 0.5f, false);
    w.Seconds(0.45);
    EXPECT_EQ(text.Text(), "Hi ") << "nothing is typed during the wait";
    // Frame by frame from there: the text it had is kept, each frame shows one whole character
    // more, and the last stays.
    std::vector<std::string> seen = Watch(w, text, 12);
    while (!seen.empty() && seen.front() == "Hi ") seen.erase(seen.begin());
    // The frames still showing "Hi " were dropped above because the wait may end on any of them.
    // Four entries cover two partial or full steps and leave at least two to show that the
    // finished text stays.
    ASSERT_GE(seen.size(), 4u);
    EXPECT_EQ(seen[0], "Hi \xC3\xA9");
    EXPECT_EQ(seen[1], "Hi \xC3\xA9t");
    for (size_t i = 2; i < seen.size(); ++i) EXPECT_EQ(seen[i], "Hi \xC3\xA9t\xC3\xA9");
}

TEST(TypeWriter, ANewTextStopsTheOldWhereItIs) {
    TestWorld w;
    auto& first = w.Create("First").Add<UiText>();
    auto& second = w.Create("Second").Add<UiText>();
    Writer::Type(first, "abcdef", 0, false);
    w.Frames(3);
    const std::string cut = first.Text();
    ASSERT_FALSE(cut.empty());
    // The text must be caught partway; had it been finished, the check that it stops growing would
    // prove nothing.
    ASSERT_LT(cut.size(), 6u);
    Writer::Type(second, "xy", 0, false);
    w.Seconds(0.5);
    EXPECT_EQ(first.Text(), cut);
    EXPECT_EQ(second.Text(), "xy");
}

TEST(TypeWriter, StopsWhenItsTextIsGone) {
    TestWorld w;
    SceneObject& line = w.Create("Line");
    auto& text = line.Add<UiText>();
    Writer::Type(text, "a long request to type", 0, false);
    w.Frames(3);
    ASSERT_NE(Writer::Shared(), nullptr);
    // The routine is counted on the shared writer, not on the line, so destroying the line does
    // not end it by itself. The writer has to notice that its text is gone.
    EXPECT_EQ(w.engine().Routines().CountOf(static_cast<Behaviour*>(Writer::Shared())), 1u);
    w.engine().Destroy(&line);
    w.Frames(3);
    EXPECT_EQ(w.engine().Routines().CountOf(static_cast<Behaviour*>(Writer::Shared())), 0u);
    EXPECT_TRUE(w.Errors().empty());
}
