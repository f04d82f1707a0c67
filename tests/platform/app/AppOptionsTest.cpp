/*
 * Feeds argument lists to ParseAppOptions and checks both the AppOptions it fills and the message
 * it returns, where an empty message means success. Options are judged in two stages: parsing
 * looks at the text alone, and CheckAppPaths then takes the parsed options and looks at the files
 * and folders they name. The fixture near the end runs the stages in that order and stops at a
 * parse error. Messages echo what the user typed, so Printable, which escapes control bytes, is
 * tested both through them and by itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/app/AppOptions.h"

using namespace cs;

TEST(AppOptions, ReadsEveryFlag) {
    AppOptions o;
    std::string err = ParseAppOptions(
        {"--headless", "--frames", "120", "--data-dir", "/tmp/x", "--seconds", "2.5", "--log-level",
         "error", "--seed", "7", "--scene", "Demo", "--screenshot", "a.png", "--after", "1.5"},
        o);
    EXPECT_EQ(err, "");
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_DOUBLE_EQ(o.seconds, 2.5);
    EXPECT_EQ(o.logLevel, LogLevel::Error);
    // The seed is optional, so its presence is asserted before it is read; reading an empty
    // optional is undefined.
    ASSERT_TRUE(o.seed.has_value());
    EXPECT_EQ(*o.seed, 7u);
    EXPECT_EQ(o.scene, "Demo");
    EXPECT_EQ(o.screenshot, "a.png");
    EXPECT_DOUBLE_EQ(o.after, 1.5);
}

TEST(AppOptions, ErrorsNameTheFlagOrValueAtFault) {
    struct Case {
        std::vector<std::string> args;
        // Needs to occur somewhere in the message, so wording around it can change freely.
        std::string mentions;
    };
    // Besides bad values there are bad combinations: a script without a report is refused with a
    // message naming the option that is absent. The limits are one past what fits: 2147483648 for
    // a stored integer and 2^64 for the seed.
    const Case cases[] = {
        {{"--frames"}, "--frames"},
        {{"--frames", "ten"}, "ten"},
        {{"--frames", "-3"}, "-3"},
        {{"--seconds", "1s"}, "1s"},
        {{"--log-level", "loud"}, "loud"},
        {{"--seed", "1.5"}, "1.5"},
        {{"--seed", "-4"}, "-4"},
        {{"--seed", "18446744073709551616"}, "18446744073709551616"},  // 2^64
        {{"--wobble"}, "--wobble"},
        {{"--headless", "--script", "play.txt"}, "--report"},
        {{"--set", "Level1"}, "--set 'Level1': expected KEY=VALUE"},
        {{"--set", "=3"}, "--set '=3': empty key"},
        {{"--set", "coins=2147483648"}, "--set 'coins=2147483648': the value is not a whole"},
        {{"--set"}, "--set: needs a value"},
    };
    for (const auto& c : cases) {
        AppOptions o;
        std::string err = ParseAppOptions(c.args, o);
        EXPECT_NE(err.find(c.mentions), std::string::npos)
            << "args[0]=" << c.args[0] << " err=" << err;
    }
}

TEST(AppOptions, SetKeepsEachSettingInOrderAsIntegerOrText) {
    AppOptions o;
    ASSERT_EQ(ParseAppOptions({"--set", "Level1=1", "--set", "FileName=phone 7", "--set",
                               "Coins=-250", "--set", "Code=12abc", "--set", "Empty=", "--set",
                               "Eq=a=b", "--set", "Plus=+5", "--set", "Level1=2"},
                              o),
              "");
    using V = SettingsStore::Value;
    // The text is split at the first '=', so "Eq=a=b" has the value "a=b". A value becomes an
    // integer when all of it reads as one: "+5" is 5, but "12abc" and the empty value stay text. A
    // repeated key is not merged; both Level1 entries are kept in the order given.
    const std::vector<std::pair<std::string, V>> expected = {
        {"Level1", V{1}}, {"FileName", V{"phone 7"}}, {"Coins", V{-250}}, {"Code", V{"12abc"}},
        {"Empty", V{""}}, {"Eq", V{"a=b"}},           {"Plus", V{5}},     {"Level1", V{2}},
    };
    EXPECT_EQ(o.storeValues, expected);
}

TEST(AppOptions, TheSeedIsUnsetUnlessGivenAndEvery64BitValueReadsExactly) {
    AppOptions none;
    ASSERT_EQ(ParseAppOptions({"--headless"}, none), "");
    EXPECT_FALSE(none.seed.has_value()) << "no --seed: the run draws a fresh one";
    // A seed read back from a report replays only if it survives the command line whole; a
    // detour through a double would round this one.
    AppOptions big;
    ASSERT_EQ(ParseAppOptions({"--seed", "18446744073709551615"}, big), "");
    ASSERT_TRUE(big.seed.has_value());
    EXPECT_EQ(*big.seed, 18446744073709551615ull);
    // This is the first whole number a double cannot hold; it would come back as 9007199254740992.
    // It is parsed into the same options as before, so it also replaces the earlier seed.
    ASSERT_EQ(ParseAppOptions({"--seed", "9007199254740993"}, big), "");  // 2^53 + 1
    EXPECT_EQ(*big.seed, 9007199254740993ull);
}

TEST(AppOptions, HelpGivesEveryFlagItsOwnLine) {
    const std::string usage = AppUsage();
    for (const char* flag : {"--headless", "--frames", "--seconds", "--data-dir", "--log-level",
                             "--seed", "--script", "--report", "--screenshot", "--scene", "--after",
                             "--render", "--keep-log", "--set", "--help"}) {
        // The newline and two spaces accept a flag only at the start of its line, so a mention in
        // another flag's explanation does not count. The space after it keeps a longer flag with
        // the same beginning from matching.
        size_t at = usage.find(std::string("\n  ") + flag + " ");
        ASSERT_NE(at, std::string::npos) << flag << " is not listed";
        // The search starts one past the match because the match itself begins with a newline;
        // from there the next newline ends the flag's own line.
        size_t end = usage.find('\n', at + 1);
        std::string line = usage.substr(at + 1, end - at - 1);
        // The 24 characters include the indentation and the flag, so a line longer than that has
        // some text after them.
        EXPECT_GT(line.size(), 24u) << flag << " has no explanation: '" << line << "'";
        EXPECT_EQ(usage.find(std::string("\n  ") + flag + " ", at + 1), std::string::npos)
            << flag << " is listed twice";
    }
}

// Every numeric option refuses what it cannot hold: the message names the option and shows
// the value, and nothing is stored.
TEST(AppOptions, NumbersOutsideWhatTheOptionHoldsAreRefused) {
    struct Case {
        std::vector<std::string> args;
        std::string option;
        std::string shown;  // the value as the message echoes it
    };
    // A number has to fill the whole value: spaces around it, a trailing letter, hexadecimal and
    // an unfinished exponent are all refused, as are nan and infinity. 86400 is the longest
    // duration, so 86400.5 is too much. The seed takes plain digits, so "+5" fails here although
    // --set reads it as 5. Options that take a path or a name refuse an empty one.
    const Case cases[] = {
        {{"--frames", "nan"}, "--frames", "'nan'"},
        {{"--frames", "inf"}, "--frames", "'inf'"},
        {{"--frames", "1e30"}, "--frames", "'1e30'"},
        {{"--frames", "2147483648"}, "--frames", "'2147483648'"},  // INT_MAX + 1
        {{"--frames", "99999999999999999999"}, "--frames", "'99999999999999999999'"},
        {{"--frames", "2.5"}, "--frames", "'2.5'"},
        {{"--frames", "12 "}, "--frames", "'12 '"},
        {{"--frames", " 12"}, "--frames", "' 12'"},
        {{"--frames", "0x10"}, "--frames", "'0x10'"},
        {{"--frames", ""}, "--frames", "''"},
        {{"--seconds", "nan"}, "--seconds", "'nan'"},
        {{"--seconds", "-nan"}, "--seconds", "'-nan'"},
        {{"--seconds", "inf"}, "--seconds", "'inf'"},
        {{"--seconds", "infinity"}, "--seconds", "'infinity'"},
        {{"--seconds", "1e999"}, "--seconds", "'1e999'"},
        {{"--seconds", "86400.5"}, "--seconds", "'86400.5'"},
        {{"--seconds", "-0.5"}, "--seconds", "'-0.5'"},
        {{"--seconds", "0x1p3"}, "--seconds", "'0x1p3'"},
        {{"--seconds", "1e"}, "--seconds", "'1e'"},
        {{"--seconds", "."}, "--seconds", "'.'"},
        {{"--after", "nan"}, "--after", "'nan'"},
        {{"--after", "1e30"}, "--after", "'1e30'"},
        {{"--after", "3x"}, "--after", "'3x'"},
        {{"--seed", "nan"}, "--seed", "'nan'"},
        {{"--seed", "1e30"}, "--seed", "'1e30'"},
        {{"--seed", "+5"}, "--seed", "'+5'"},
        {{"--seed", "0x10"}, "--seed", "'0x10'"},
        {{"--seed", "99999999999999999999"}, "--seed", "'99999999999999999999'"},
        {{"--data-dir", ""}, "--data-dir", "''"},
        {{"--script", ""}, "--script", "''"},
        {{"--report", ""}, "--report", "''"},
        {{"--screenshot", ""}, "--screenshot", "''"},
        {{"--scene", ""}, "--scene", "''"},
    };
    for (const auto& c : cases) {
        AppOptions o;
        std::string err = ParseAppOptions(c.args, o);
        std::string row = c.args[0] + " '" + c.args[1] + "'";
        // Searching backwards from position 0 can match only there, so this asks whether the
        // message starts with the option and a colon.
        EXPECT_EQ(err.rfind(c.option + ":", 0), 0u) << row << " gave: " << err;
        EXPECT_NE(err.find(c.shown), std::string::npos) << row << " gave: " << err;
        // These are the values of options never given: -1 for the two lengths, where 0 is a real
        // value, and 0 for --after. A parser that stored first and checked later would fail here.
        EXPECT_EQ(o.frames, -1) << row;
        EXPECT_EQ(o.seconds, -1) << row;
        EXPECT_EQ(o.after, 0) << row;
        EXPECT_FALSE(o.seed.has_value()) << row;
    }
}

TEST(AppOptions, TheEdgesOfEachRangeAreAccepted) {
    AppOptions o;
    // The limits themselves are allowed: INT_MAX frames and 86400 seconds. Exponents are fine in
    // durations, so 1e-3 is 0.001.
    ASSERT_EQ(
        ParseAppOptions({"--frames", "2147483647", "--seconds", "86400", "--after", "1e-3"}, o),
        "");
    EXPECT_EQ(o.frames, 2147483647);
    EXPECT_EQ(o.seconds, 86400);
    EXPECT_DOUBLE_EQ(o.after, 0.001);
    AppOptions zero;
    // Zero is a value like any other and must stay distinct from an option that was not given,
    // which reads as -1 or as an empty seed.
    ASSERT_EQ(ParseAppOptions({"--frames", "0", "--seconds", "0", "--seed", "0"}, zero), "");
    EXPECT_EQ(zero.frames, 0);
    EXPECT_EQ(zero.seconds, 0);
    EXPECT_EQ(*zero.seed, 0u);
    EXPECT_NE(std::string(AppUsage()).find("86400"), std::string::npos)
        << "--help gives the longest duration";
}

TEST(AppOptions, ControlBytesOfAValueAreEscapedInTheMessage) {
    AppOptions o;
    // The value holds a bell, an escape sequence and a delete byte, each to be shown as \x and two
    // hex digits.
    std::string err = ParseAppOptions({"--frames", "1\a\x1b[2J\x7f"}, o);
    EXPECT_NE(err.find("'1\\x07\\x1b[2J\\x7f'"), std::string::npos) << err;
    // The whole message is checked, not just the echoed value, so no byte outside printable ASCII
    // may be left in it.
    for (char c : err)
        EXPECT_TRUE(c >= 0x20 && c < 0x7f) << "raw byte " << static_cast<int>(c) << " in " << err;
    // An unknown flag is echoed too, and has to go through the same escaping as a value.
    EXPECT_NE(ParseAppOptions({"--bell\a"}, o).find("'--bell\\x07'"), std::string::npos);
}

TEST(Printable, EscapesWhatATerminalWouldActOnAndKeepsText) {
    struct Case {
        std::string in, out;
    };
    // Well-formed UTF-8 of two, three and four bytes passes unchanged, while bytes that do not
    // form a legal character are escaped one by one. C2 9B is legal UTF-8 but a control character,
    // so it is escaped as well; its literal is split because the hex escape would otherwise
    // swallow the digits of "31m". A backslash stays as it is, so the result cannot be turned back
    // into the input with certainty.
    const Case cases[] = {
        {"plain text: 1-2 \"q\" \\", "plain text: 1-2 \"q\" \\"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"\t\r\n", "\\x09\\x0d\\x0a"},
        {"\x1b]0;title\x07", "\\x1b]0;title\\x07"},
        {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x93\xb1", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x93\xb1"},
        {"\xc2\x9b"
         "31m",
         "\\xc2\\x9b31m"},                    // C1 control sequence introducer
        {"\xff\xfe", "\\xff\\xfe"},           // not UTF-8
        {"\xc3", "\\xc3"},                    // a cut sequence
        {"\xc0\xaf", "\\xc0\\xaf"},           // overlong '/'
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},  // a surrogate
    };
    for (const auto& c : cases) EXPECT_EQ(Printable(c.in), c.out) << c.out;
}

namespace {
// A folder of its own for the path checks, removed afterwards.
class AppPaths : public testing::Test {
protected:
    void SetUp() override {
        // The folder is named after the running test, so tests of this fixture do not share files.
        // It is cleared first, in case an interrupted run left something behind.
        dir_ = std::filesystem::path(testing::TempDir()) /
               ("cs_app_paths_" +
                std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    std::string Write(const std::string& name, size_t bytes) const {
        // The temporary stream is closed when the statement ends, so the file has its full size
        // before the path is returned.
        std::ofstream(Path(name), std::ios::binary) << std::string(bytes, '#');
        return Path(name);
    }
    static std::string Check(const std::vector<std::string>& args) {
        AppOptions o;
        std::string err = ParseAppOptions(args, o);
        // The prefix keeps a parse error from passing for a path problem: the tests expect
        // messages that start with the option's name.
        return err.empty() ? CheckAppPaths(o) : "parse: " + err;
    }
    std::filesystem::path dir_;
};
}  // namespace

TEST_F(AppPaths, AScriptMustBeARegularReadableFileOfSaneSize) {
    std::string script = Write("play.txt", 10);
    std::string report = Path("r.json");
    EXPECT_EQ(Check({"--script", script, "--report", report}), "");
    struct Case {
        std::string script;
        std::string problem;
    };
    // The kind of file is judged as well as its size: /dev/zero can be opened and read, but it has
    // no end.
    const Case cases[] = {
        {dir_.string(), "a folder"},
        {"/dev/zero", "not a regular file"},
        {Path("missing.txt"), "no such file"},
        {Write("huge.txt", kMaxScriptBytes + 1), "larger than 1048576 bytes"},
    };
    for (const auto& c : cases) {
        std::string err = Check({"--script", c.script, "--report", report});
        EXPECT_EQ(err.rfind("--script '" + c.script + "': ", 0), 0u) << err;
        EXPECT_NE(err.find(c.problem), std::string::npos) << err;
    }
    // The limit is inclusive: a script of exactly kMaxScriptBytes passes, and the one a byte
    // larger above does not.
    EXPECT_EQ(Check({"--script", Write("full.txt", kMaxScriptBytes), "--report", report}), "");
}

TEST_F(AppPaths, ReportAndScreenshotNeedAFolderThatTakesFiles) {
    std::string script = Write("play.txt", 10);
    // A folder with a file's name, to show that what is on the disk counts and not the extension.
    std::filesystem::create_directories(dir_ / "taken.png");
    struct Case {
        std::string path;
        std::string problem;
    };
    // The second row uses a regular file as if it were a folder. In the last row /proc is a real
    // folder, but it takes no new files, not even from root.
    const Case cases[] = {
        {Path("missing/out.x"), "no folder"},
        {script + "/out.x", "is not a folder"},
        {Path("taken.png"), "is a folder"},
        {"/proc/out.x", "cannot write"},
    };
    for (const auto& c : cases) {
        // --report is given together with a valid script, so the one problem left is its own path.
        // --screenshot can stand alone, and has to give the same reason under its own name.
        std::string report = Check({"--script", script, "--report", c.path});
        EXPECT_EQ(report.rfind("--report: '" + c.path + "'", 0), 0u) << report;
        EXPECT_NE(report.find(c.problem), std::string::npos) << report;
        std::string shot = Check({"--screenshot", c.path});
        EXPECT_EQ(shot.rfind("--screenshot: '" + c.path + "'", 0), 0u) << shot;
        EXPECT_NE(shot.find(c.problem), std::string::npos) << shot;
    }
    EXPECT_EQ(Check({"--screenshot", Path("new.png")}), "");
    EXPECT_FALSE(std::filesystem::exists(Path("new.png"))) << "the check leaves nothing behind";
    // A file that is already there is an acceptable target, and its five bytes must survive the
    // check.
    std::string kept = Write("kept.json", 5);
    EXPECT_EQ(Check({"--script", script, "--report", kept}), "");
    EXPECT_EQ(std::filesystem::file_size(kept), 5u) << "the check changes no file";
}
