// Reading scenario scripts, and what selectors find.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/app/AppOptions.h"
#include "platform/app/ScenarioScript.h"
#include "platform/input/OperationBound.h"
#include "testworld/TestWorld.h"

using namespace cs;

namespace {
// Uses EXPECT because gtest's ASSERT macros need a function returning void. Execution goes on
// after a failure, so an empty result is replaced by a default Command rather than indexed.
Command ParseOne(const std::string& line) {
    Script s = ParseScript(line, "t.txt");
    EXPECT_TRUE(s.Ok()) << line << ": " << (s.errors.empty() ? "" : s.errors[0].message);
    EXPECT_EQ(s.commands.size(), 1u) << line;
    return s.commands.empty() ? Command{} : s.commands[0];
}
}  // namespace

TEST(ScenarioParse, GoodLines) {
    using K = CommandKind;
    using S = Selector::Kind;
    // An empty selText means the selector is not checked; the S::Name in such rows only fills the
    // field.
    struct Case {
        const char* line;
        K kind;
        std::string name;
        S sel;
        std::string selText;
        float seconds;
    };
    // Some rows pin down less obvious results: Escape is stored as Back, a move without "over"
    // takes 0 seconds, and the number in "ads length 2.5" does not go into seconds. For drag and
    // scrub, selText is the first selector only.
    const Case cases[] = {
        {"load LevelScene", K::Load, "LevelScene", S::Name, "", 0},
        {"wait 1.5", K::Wait, "", S::Name, "", 1.5f},
        {"until scene Home within 10", K::UntilScene, "Home", S::Name, "", 10},
        {"until active tag:body within 2", K::UntilActive, "", S::Tag, "body", 2},
        {"until key LevelNumber 3 within 4", K::UntilKey, "LevelNumber", S::Name, "", 4},
        {"tap op:movetonext", K::Tap, "", S::Operation, "movetonext", 0},
        {"press component:DragScript", K::Press, "", S::Component, "DragScript", 0},
        {"move name:Glue over 0.25", K::MoveToObject, "", S::Name, "Glue", 0.25f},
        {"move name:Glue", K::MoveToObject, "", S::Name, "Glue", 0},
        {"release", K::Release, "", S::Name, "", 0},
        {"  drag name:Gun to name:\"Glue Spot\" over 1   # trailing words", K::Drag, "", S::Name,
         "Gun", 1},
        {"scrub name:Bottle over tag:cell for 3", K::Scrub, "", S::Name, "Bottle", 3},
        {"swipe 0 300 over 0.5", K::Swipe, "", S::Name, "", 0.5f},
        {"set Coins 250", K::Set, "Coins", S::Name, "", 0},
        {"remote AdTimer 45", K::Remote, "AdTimer", S::Name, "", 0},
        {"ads interstitial fail", K::Ads, "interstitial", S::Name, "", 0},
        {"ads rewarded grant", K::Ads, "rewarded", S::Name, "", 0},
        {"ads rewarded none", K::Ads, "rewarded", S::Name, "", 0},
        {"key Escape", K::Key, "Back", S::Name, "", 0},
        {"key Back", K::Key, "Back", S::Name, "", 0},
        {"key Space", K::Key, "Space", S::Name, "", 0},
        {"device internet off", K::Device, "internet", S::Name, "", 0},
        {"absent name:OfferPopup", K::Absent, "", S::Name, "OfferPopup", 0},
        {"focus lost", K::Focus, "", S::Name, "", 0},
        {"focus gained", K::Focus, "", S::Name, "", 0},
        {"clock +14400.5", K::WallClock, "", S::Name, "", 14400.5f},
        {"until event interstitial within 6", K::UntilEvent, "interstitial", S::Name, "", 6},
        {"ads length 2.5", K::Ads, "length", S::Name, "", 0},
        {"ads latency 0", K::Ads, "latency", S::Name, "", 0},
        {"ads close manual", K::Ads, "close", S::Name, "", 0},
        {"ads close auto", K::Ads, "close", S::Name, "", 0},
        {"ads consent denied", K::Ads, "consent", S::Name, "", 0},
        {"ads review rate", K::Ads, "review", S::Name, "", 0},
        {"ads banners on", K::Ads, "banners", S::Name, "", 0},
        {"ads admob.interstitial fail", K::Ads, "admob.interstitial", S::Name, "", 0},
        {"ads admob.app-open.high none", K::Ads, "admob.app-open.high", S::Name, "", 0},
        {"ads mediation.rewarded ok", K::Ads, "mediation.rewarded", S::Name, "", 0},
    };
    // The line is added to each message because all rows share the same checks and a failure would
    // not say which row it came from.
    for (auto& c : cases) {
        Command cmd = ParseOne(c.line);
        EXPECT_EQ(cmd.kind, c.kind) << c.line;
        EXPECT_EQ(cmd.name, c.name) << c.line;
        EXPECT_FLOAT_EQ(cmd.seconds, c.seconds) << c.line;
        if (!c.selText.empty()) {
            EXPECT_EQ(cmd.first.kind, c.sel) << c.line;
            EXPECT_EQ(cmd.first.text, c.selText) << c.line;
        }
    }
}

TEST(ScenarioParse, ValuesPointsAndSecondSelectors) {
    Command drag = ParseOne("drag name:Gun to name:\"Glue Spot\" over 1");
    EXPECT_EQ(drag.second.text, "Glue Spot");
    // Two numbers make this a move to a point, while a selector in the same place makes it a move
    // to an object. The leading minus belongs to the number.
    Command move = ParseOne("move -1.5 2 over 0.5");
    EXPECT_EQ(move.kind, CommandKind::MoveToPoint);
    EXPECT_EQ(move.vector, Vec2(-1.5f, 2));
    Command swipe = ParseOne("swipe -40 12.5 over 0.2");
    EXPECT_EQ(swipe.vector, Vec2(-40, 12.5f));
    // An unquoted value is read as a number and a quoted one as a string; isString tells which of
    // number and text to read.
    Command num = ParseOne("set Coins -7");
    EXPECT_FALSE(num.value.isString);
    EXPECT_EQ(num.value.number, -7);
    Command str = ParseOne(R"(set FileName "my \"case\" \\ 1")");
    EXPECT_TRUE(str.value.isString);
    EXPECT_EQ(str.value.text, R"(my "case" \ 1)");
    Command quotedNumber = ParseOne(R"(until key Name "12" within 1)");
    EXPECT_TRUE(quotedNumber.value.isString)
        << "a quoted value is a string even if it reads as a number";
    EXPECT_EQ(ParseOne("remote AdTimer \"45\"").value.text, "45");
    // Two-way words are stored as numbers: on and gained give 1, off and lost give 0.
    EXPECT_EQ(ParseOne("device internet on").value.number, 1);
    EXPECT_EQ(ParseOne("device internet off").value.number, 0);
    // Advert outcomes stay as text, unlike the on and off of a device setting.
    EXPECT_EQ(ParseOne("ads rewarded fail").value.text, "fail");
    EXPECT_EQ(ParseOne("ads admob.big-banner.all none").value.text, "none");
    EXPECT_EQ(ParseOne("focus gained").value.number, 1);
    EXPECT_EQ(ParseOne("focus lost").value.number, 0);
}

TEST(ScenarioParse, BadLinesNameTheirLine) {
    struct Case {
        const char* line;
        const char* message;  // part of the message
    };
    // The messages are matched as substrings, so a row may give just the part that matters.
    // Several rows differ from a good line by one detail: "key escape" fails on its small letter,
    // and a quoted 2 is refused as a duration although its digits would read.
    const Case cases[] = {
        {"jump 3", "unknown command 'jump'"},
        {"wait soon", "bad number 'soon'"},
        {"wait -1", "negative duration"},
        {"wait 1e999", "bad number"},
        {"until scene Home 10", "expected 'until scene NAME within S'"},
        {"until scene Home after 10", "expected 'within', found 'after'"},
        {"until active name:X within", "expected 'until active SEL within S'"},
        {"until time 3 within 4", "unknown condition 'time'"},
        {"until key Coins lots within 1", "bad value 'lots'"},
        {"tap Foo", "bad selector 'Foo'"},
        {"tap colour:red", "unknown selector kind 'colour'"},
        {"tap name:", "empty selector"},
        {"drag name:A onto name:B over 1", "expected 'to', found 'onto'"},
        {"drag name:A to name:B", "expected 'drag SEL to SEL over S'"},
        {"scrub name:A over name:B during 2", "expected 'for', found 'during'"},
        {"swipe 10 up over 1", "bad number 'up'"},
        {"move name:A over", "expected 'move SEL [over S]'"},
        {"move 1 2 over x", "bad number 'x'"},
        {"set Coins 12abc", "bad value '12abc'"},
        {"set Coins 99999999999", "bad value"},
        {"set Name \"open", "unterminated quote"},
        {"release now", "expected 'release'"},
        {"key Enter", "unknown key 'Enter': Escape, Back or Space"},
        {"key escape", "unknown key 'escape'"},
        {"key", "expected 'key NAME'"},
        {"device internet", "expected 'device internet on|off'"},
        {"device wifi off", "unknown device setting 'wifi'"},
        {"device internet maybe", "expected 'on' or 'off', found 'maybe'"},
        {"ads rewarded yes", "ads rewarded: expected grant, fail or none, found 'yes'"},
        {"\"load\" Home", "cannot be quoted"},
        {"focus", "expected 'focus lost|gained'"},
        {"focus away", "focus: expected lost or gained, found 'away'"},
        {"clock 30", "expected 'clock +S', found '30'"},
        {"clock +", "expected 'clock +S', found '+'"},
        {"clock +-5", "negative duration '-5'"},
        {"clock +1e6", "bad number '1e6': out of range"},
        {"until event within 3", "expected 'until event NAME within S'"},
        {"until event Home after 3", "expected 'within', found 'after'"},
        {"ads length soon", "bad number 'soon'"},
        {"ads latency -1", "negative duration '-1'"},
        {"ads close later", "ads close: expected manual or auto, found 'later'"},
        {"ads consent maybe", "ads consent: expected granted or denied, found 'maybe'"},
        {"ads review \"rate\"", "ads review: expected rate or dismiss, found 'rate'"},
        {"ads admob.interstitial grant", "expected ok, fail or none, found 'grant'"},
        {"ads unity.interstitial fail", "unknown ad unit 'unity.interstitial'"},
        {"ads mediation.app-open fail", "mediation has no format 'app-open'"},
        {"ads admob.rewarded.low ok", "tiers are admob's high, medium or all"},
        {"ads mediation.rewarded.high ok", "tiers are admob's high, medium or all"},
        {"ads admob fail", "admob has no format ''"},
        {"ads banners yes", "ads banners: expected on or off, found 'yes'"},
        // Durations are 0 .. one simulated day, as floats; points are finite and bounded.
        {"wait 1e39", "bad number '1e39': out of range"},  // finite as a double, not a float
        {"wait 86400.5", "bad number '86400.5': out of range"},
        {"wait nan", "bad number 'nan'"},
        {"wait inf", "bad number 'inf'"},
        {"wait -inf", "bad number '-inf'"},
        {"wait 0x10", "bad number '0x10'"},
        {"wait 2s", "bad number '2s'"},
        {"wait \"2\"", "bad number '2'"},
        {"until scene Home within 1e5", "bad number '1e5': out of range"},
        {"until active name:X within nan", "bad number 'nan'"},
        {"until key Coins 3 within 1e39", "out of range"},
        {"drag name:A to name:B over 1e30", "bad number '1e30': out of range"},
        {"scrub name:A over name:B for 86401", "bad number '86401': out of range"},
        {"swipe 0 10 over inf", "bad number 'inf'"},
        {"swipe 1e39 0 over 1", "bad number '1e39': out of range"},
        {"swipe 0 nan over 1", "bad number 'nan'"},
        {"move 1 2 over 1e39", "bad number '1e39': out of range"},
        {"move 1e7 2", "bad number '1e7': out of range"},
        {"move name:A over -2", "negative duration '-2'"},
        {"set Coins 2147483648", "bad value '2147483648'"},
        {"set Coins 1e3", "bad value '1e3'"},
        {"until key Coins nan within 1", "bad value 'nan'"},
    };
    for (auto& c : cases) {
        std::string text = "# a comment\n\nwait 1\n" + std::string(c.line) + "\n";
        Script s = ParseScript(text, "bad.txt");
        // Exactly one error is expected: a bad line must not cause a second message, and the lines
        // before it must parse. ASSERT also protects the indexing below.
        ASSERT_EQ(s.errors.size(), 1u) << c.line;
        EXPECT_EQ(s.errors[0].line, 4) << c.line;
        EXPECT_NE(s.errors[0].message.find(c.message), std::string::npos)
            << c.line << " gave: " << s.errors[0].message;
        // rfind with position 0 can only match at the very start, so this tests for a prefix.
        EXPECT_EQ(s.errors[0].ToString().rfind("bad.txt:4: ", 0), 0u) << s.errors[0].ToString();
    }
}

TEST(ScenarioParse, TheLongestDurationsAndFarthestPointsAreAccepted) {
    // The limit itself is allowed: 86400 passes here, while 86400.5 is refused as out of range.
    EXPECT_FLOAT_EQ(ParseOne("wait 86400").seconds, 86400);
    // Durations may be written with an exponent, unlike the value of set, where 1e3 is a bad
    // value.
    EXPECT_FLOAT_EQ(ParseOne("until scene Home within 8.64e4").seconds, 86400);
    EXPECT_FLOAT_EQ(ParseOne("wait 0").seconds, 0);
    // One million is the farthest coordinate accepted here in either direction; 1e7 is refused.
    EXPECT_EQ(ParseOne("swipe -1000000 1e6 over 1").vector, Vec2(-1e6f, 1e6f));
    // The smallest int is written as a subtraction because 2147483648 does not fit an int, so
    // negating that literal would give a wider type. One step beyond the largest int, 2147483648
    // is refused.
    EXPECT_EQ(ParseOne("set Coins -2147483648").value.number, -2147483647 - 1);
}

TEST(ScenarioParse, ControlBytesOfALineAreEscapedInItsMessage) {
    // The line holds raw bytes, while shown holds the printable form expected in the message. The
    // single byte 0x07, for example, has to appear as the four characters \x07.
    struct Case {
        std::string line;
        std::string shown;
    };
    const Case cases[] = {
        {"jump\a 3", "'jump\\x07'"},
        {"wait 1\x1b[2J", "'1\\x1b[2J'"},
        {"tap colour\x7f\x01:red", "'colour\\x7f\\x01'"},
        {"set Name \"a\x1b]0;x", "unterminated quote"},
        {"load Home\xff\xfe", "'Home\\xff\\xfe'"},
    };
    // The world is needed for the last row: "load Home" with two extra bytes is a well-formed
    // command, and only the scene check rejects it, since Home alone is registered.
    TestWorld w;
    w.engine().Scenes().Register("Home", [](Engine&) {});
    for (const auto& c : cases) {
        Script s = ParseScript(c.line + "\n", "bell\a.txt");
        // Run for every row, also those that already failed to parse; it must not add a second
        // error to them.
        CheckScenes(s, w.engine());
        ASSERT_EQ(s.errors.size(), 1u) << c.shown;
        std::string text = s.errors[0].ToString();
        // The script's own name contains a control byte too, and it must be escaped in the prefix
        // just like the words of the line.
        EXPECT_EQ(text.rfind("bell\\x07.txt:1: ", 0), 0u) << text;
        EXPECT_NE(text.find(c.shown), std::string::npos) << text;
        // Only printable ASCII, 0x20 to 0x7e, may remain. Where char is signed, a byte such as
        // 0xff is negative and fails the lower bound; where it is unsigned, it fails the upper
        // one. Masking with 0xff prints it as 255 in either case.
        for (char ch : text)
            EXPECT_TRUE(ch >= 0x20 && ch < 0x7f) << "raw byte " << (ch & 0xff) << " in " << text;
    }
}

TEST(ScenarioLoad, OnlyARegularFileOfSaneSizeIsRead) {
    std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / "cs_script_load";
    // The folder name is fixed, so files left by an interrupted run are cleared before the new
    // ones are written.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // One byte over the limit, and made of newlines only. As blank lines parse without error,
    // nothing but the size can be the reason for refusal. The unnamed stream closes with the
    // statement, so the file is complete before it is loaded.
    std::ofstream((dir / "big.txt").string()) << std::string(kMaxScriptBytes + 1, '\n');
    std::ofstream((dir / "ok.txt").string()) << "wait 1\n";
    struct Case {
        std::string path;
        std::string problem;
    };
    // The folder, the device, the missing file and the oversized file each need their own wording.
    // /dev/zero never ends, so it has to be turned down by its type and not by reading until the
    // limit.
    const Case cases[] = {
        {dir.string(), "a folder"},
        {"/dev/zero", "not a regular file"},
        {(dir / "none.txt").string(), "no such file"},
        {(dir / "big.txt").string(), "larger than 1048576 bytes"},
    };
    for (const auto& c : cases) {
        Script s = LoadScript(c.path);
        ASSERT_EQ(s.errors.size(), 1u) << c.path;
        EXPECT_EQ(s.errors[0].line, 0) << c.path;
        EXPECT_EQ(s.errors[0].ToString().rfind(c.path + ": cannot read the script: ", 0), 0u)
            << s.errors[0].ToString();
        EXPECT_NE(s.errors[0].message.find(c.problem), std::string::npos) << s.errors[0].message;
        EXPECT_TRUE(s.commands.empty());
    }
    // An ordinary small file from the same folder loads, so the refusals above do not come from
    // the folder or the way the files were written.
    Script ok = LoadScript((dir / "ok.txt").string());
    EXPECT_TRUE(ok.Ok());
    EXPECT_EQ(ok.commands.size(), 1u);
    std::filesystem::remove_all(dir);
}

TEST(ScenarioParse, EveryBadLineIsReportedAndUnknownScenesAreCaught) {
    TestWorld w;
    w.engine().Scenes().Register("Home", [](Engine&) {});
    Script s =
        ParseScript("load Home\nwait x\nload Nowhere\nuntil scene Elsewhere within 1\nfly\n", "s");
    ASSERT_EQ(s.errors.size(), 2u);
    EXPECT_EQ(s.errors[0].line, 2);
    EXPECT_EQ(s.errors[1].line, 5);
    // Appends its findings to the script's error list without sorting, so the lines come out as 2,
    // 5, 3, 4. Both load and "until scene" are checked.
    CheckScenes(s, w.engine());
    ASSERT_EQ(s.errors.size(), 4u);
    EXPECT_EQ(s.errors[2].line, 3);
    EXPECT_EQ(s.errors[3].line, 4);
    EXPECT_NE(s.errors[3].message.find("Elsewhere"), std::string::npos);
}

namespace {
// Empty on purpose: the component selector matches the type's name, so renaming this struct means
// changing the selector in the test below.
struct DragScript : Behaviour {};
// The operation is given at construction, so buttons with different operations can stand in one
// world. The unnamed namespace keeps this type apart from the FakeButton of the run tests.
struct FakeButton : Behaviour, OperationBound {
    std::string op;
    explicit FakeButton(std::string o) : op(std::move(o)) {}
    const std::string& BoundOperation() const override { return op; }
};
}  // namespace

TEST(ScenarioSelector, FindsTheFirstActiveMatch) {
    TestWorld w;
    // Made first and given the same name, tag, component and operation as the objects expected
    // below. A search that ignored the active state would return it for all four selectors.
    auto& hidden = w.Create("Foo");
    hidden.SetTag("body");
    hidden.Add<DragScript>();
    hidden.Add<FakeButton>("movetonext");
    hidden.SetActive(false);
    auto& foo = w.Create("Foo");
    foo.SetTag("body");
    auto& dragged = w.Create("Tool");
    dragged.Add<DragScript>();
    auto& offButton = w.Create("OffButton");
    // Here the object stays active and only its button component is switched off, which is a
    // separate reason to be skipped. It is made before the real button, so order alone would pick
    // it.
    offButton.Add<FakeButton>("movetonext").SetEnabled(false);
    auto& button = w.Create("NextButton");
    button.Add<FakeButton>("movetonext");
    // A button with another operation, showing that op: compares the text and does not just take
    // any bound button.
    w.Create("Other").Add<FakeButton>("Back");

    // The second Foo is expected, since the first one is inactive.
    EXPECT_EQ(w.Select("name:Foo"), &foo);
    EXPECT_EQ(w.Select("tag:body"), &foo);
    EXPECT_EQ(w.Select("component:DragScript"), &dragged);
    EXPECT_EQ(w.Select("op:movetonext"), &button) << "inactive and disabled buttons are skipped";
    // A selector without a match gives null and no error, for names and operations alike.
    EXPECT_EQ(w.Select("name:Missing"), nullptr);
    EXPECT_EQ(w.Select("op:missing"), nullptr);
}
