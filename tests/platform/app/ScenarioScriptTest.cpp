// Reading scenario scripts, and what selectors find.
#include <gtest/gtest.h>

#include "platform/app/ScenarioScript.h"
#include "platform/input/OperationBound.h"
#include "testworld/TestWorld.h"

using namespace cs;

namespace {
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
    struct Case {
        const char* line;
        K kind;
        std::string name;
        S sel;
        std::string selText;
        float seconds;
    };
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
    };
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
    Command move = ParseOne("move -1.5 2 over 0.5");
    EXPECT_EQ(move.kind, CommandKind::MoveToPoint);
    EXPECT_EQ(move.vector, Vec2(-1.5f, 2));
    Command swipe = ParseOne("swipe -40 12.5 over 0.2");
    EXPECT_EQ(swipe.vector, Vec2(-40, 12.5f));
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
}

TEST(ScenarioParse, BadLinesNameTheirLine) {
    struct Case {
        const char* line;
        const char* message;  // part of the message
    };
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
        {"\"load\" Home", "cannot be quoted"},
    };
    for (auto& c : cases) {
        std::string text = "# a comment\n\nwait 1\n" + std::string(c.line) + "\n";
        Script s = ParseScript(text, "bad.txt");
        ASSERT_EQ(s.errors.size(), 1u) << c.line;
        EXPECT_EQ(s.errors[0].line, 4) << c.line;
        EXPECT_NE(s.errors[0].message.find(c.message), std::string::npos)
            << c.line << " gave: " << s.errors[0].message;
        EXPECT_EQ(s.errors[0].ToString().rfind("bad.txt:4: ", 0), 0u) << s.errors[0].ToString();
    }
}

TEST(ScenarioParse, EveryBadLineIsReportedAndUnknownScenesAreCaught) {
    TestWorld w;
    w.engine().Scenes().Register("Home", [](Engine&) {});
    Script s =
        ParseScript("load Home\nwait x\nload Nowhere\nuntil scene Elsewhere within 1\nfly\n", "s");
    ASSERT_EQ(s.errors.size(), 2u);
    EXPECT_EQ(s.errors[0].line, 2);
    EXPECT_EQ(s.errors[1].line, 5);
    CheckScenes(s, w.engine());
    ASSERT_EQ(s.errors.size(), 4u);
    EXPECT_EQ(s.errors[2].line, 3);
    EXPECT_EQ(s.errors[3].line, 4);
    EXPECT_NE(s.errors[3].message.find("Elsewhere"), std::string::npos);
}

namespace {
struct DragScript : Behaviour {};
struct FakeButton : Behaviour, OperationBound {
    std::string op;
    explicit FakeButton(std::string o) : op(std::move(o)) {}
    const std::string& BoundOperation() const override { return op; }
};
}  // namespace

TEST(ScenarioSelector, FindsTheFirstActiveMatch) {
    TestWorld w;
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
    offButton.Add<FakeButton>("movetonext").SetEnabled(false);
    auto& button = w.Create("NextButton");
    button.Add<FakeButton>("movetonext");
    w.Create("Other").Add<FakeButton>("Back");

    EXPECT_EQ(w.Select("name:Foo"), &foo);
    EXPECT_EQ(w.Select("tag:body"), &foo);
    EXPECT_EQ(w.Select("component:DragScript"), &dragged);
    EXPECT_EQ(w.Select("op:movetonext"), &button) << "inactive and disabled buttons are skipped";
    EXPECT_EQ(w.Select("name:Missing"), nullptr);
    EXPECT_EQ(w.Select("op:missing"), nullptr);
}
