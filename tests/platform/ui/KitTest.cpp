// The interface kit through the real input: every element calls the operation it is bound
// to, with its argument, when pressed and released on screen; the parts a behaviour shows
// and hides are where their names say; the scenario driver finds kit buttons by operation.
#include "UiFixture.h"
#include "platform/ui/KitButton.h"
#include "platform/ui/KitCounter.h"
#include "platform/ui/KitLevelButton.h"
#include "platform/ui/KitPanel.h"
#include "platform/ui/KitSwitch.h"
#include "platform/ui/UiText.h"

namespace cs {
namespace {

// Records every call its operations receive, in order.
class Menu : public Behaviour {
public:
    // Each entry is the operation's name, followed by a space and the argument if it takes one:
    // ChoseLevel(4) leaves "ChoseLevel 4". Tests compare the whole vector, so a missing, doubled
    // or misordered call fails as surely as a wrong argument.
    std::vector<std::string> calls;
    void movetonext() { calls.push_back("movetonext"); }
    void ChoseLevel(int n) { calls.push_back("ChoseLevel " + std::to_string(n)); }
    void CloseBtn() { calls.push_back("CloseBtn"); }
    void SoundOnfunction() { calls.push_back("SoundOnfunction"); }
    void SoundOfffunction() { calls.push_back("SoundOfffunction"); }
    void Named(const std::string& s) { calls.push_back("Named " + s); }
    const OperationTable* Operations() const override {
        // Built on the first call and shared by every Menu, so the returned pointer stays valid
        // for the rest of the run. The strings here are the names a def's operation field refers
        // to; an operation added to Menu needs its own row before a button can be bound to it.
        static const OperationTable table = OperationTable::Of<Menu>()
                                                .Add("movetonext", &Menu::movetonext)
                                                .Add("ChoseLevel", &Menu::ChoseLevel)
                                                .Add("CloseBtn", &Menu::CloseBtn)
                                                .Add("SoundOnfunction", &Menu::SoundOnfunction)
                                                .Add("SoundOfffunction", &Menu::SoundOfffunction)
                                                .Add("Named", &Menu::Named);
        return &table;
    }
};

// GoogleTest builds a new fixture for each test, so each starts with its own world, canvas and
// Menu, and with an empty record.
class KitTest : public UiTest {
protected:
    Engine& E() { return w.engine(); }
    // Returned by reference, so that Calls().clear() empties the Menu's own record and not a copy.
    std::vector<std::string>& Calls() { return menu->calls; }
    // The initializer may use w because the UiTest base, which holds the world, is constructed
    // before this member.
    Menu* menu = &w.Create("Menu").Add<Menu>();
};

TEST_F(KitTest, ButtonsCallTheirOperationWithTheirArgument) {
    struct Case {
        const char* label;
        const char* icon;
        std::string operation;
        // Carries an int, a string or, written as {}, no argument; the cases below use one of
        // each.
        OpArg argument;
        const char* expected;
    };
    const Case cases[] = {
        {"Play", "ui/play.svg", "movetonext", {}, "movetonext"},
        {"", "ui/levels.svg", "ChoseLevel", OpArg{4}, "ChoseLevel 4"},  // round, icon only
        {"Shop", "", "Named", OpArg{std::string("Shop")}, "Named Shop"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // Each case expects exactly one call. Without this, the second case would also see
        // "movetonext" from the first.
        Calls().clear();
        ButtonDef d;
        d.name = std::string("Kit") + c.expected;
        d.label = c.label;
        d.icon = c.icon;
        d.position = {0, -300};
        // With a height of 150 the edge is 75 from the centre, so the tap 60 above the centre is
        // still 15 inside.
        d.size = {420, 150};
        d.target = menu;
        d.operation = c.operation;
        d.argument = c.argument;
        Button& b = MakeButton(E(), Root(), d);
        EXPECT_EQ(b.Object().Name(), d.name);
        // A press near the edge of the face still lands on the button, not on a piece.
        Tap(CentreOf(b.Object()) + Vec2{0, 60});
        EXPECT_EQ(Calls(), std::vector<std::string>{c.expected});
        // All the buttons share one position, so the finished one is switched off and cannot take
        // part in the next case's tap.
        b.Object().SetActive(false);
    }
    // The second case has no label and the third no icon, so this also checks that leaving either
    // empty logs no error.
    EXPECT_TRUE(w.Errors().empty());
}

TEST_F(KitTest, AMissingIconIsLoggedByPathAndTheButtonStillWorks) {
    ButtonDef d;
    d.name = "Odd";
    d.icon = "ui/no_such_icon.svg";
    d.size = {150, 150};
    d.target = menu;
    d.operation = "movetonext";
    Button& b = MakeButton(E(), Root(), d);
    // An ASSERT, because the next line reads element 0 and must not run on an empty list.
    ASSERT_FALSE(w.Errors().empty());
    EXPECT_NE(w.Errors()[0].find("ui/no_such_icon.svg"), std::string::npos) << w.Errors()[0];
    Tap(CentreOf(b.Object()));
    EXPECT_EQ(Calls(), std::vector<std::string>{"movetonext"});
}

TEST_F(KitTest, PressedButtonHidesItsEdgeUntilReleased) {
    ButtonDef d;
    d.label = "Next";
    d.target = menu;
    d.operation = "movetonext";
    Button& b = MakeButton(E(), Root(), d);
    SceneObject* edge = b.Object().FindChild("Edge");
    ASSERT_NE(edge, nullptr);
    EXPECT_TRUE(edge->ActiveSelf());
    // Press puts the finger down and runs one frame, so the checks that follow see the button
    // after it has handled the press.
    Press(CentreOf(b.Object()));
    EXPECT_FALSE(edge->ActiveSelf());
    EXPECT_TRUE(Calls().empty()) << "a press alone is no click";
    Release();
    EXPECT_TRUE(edge->ActiveSelf());
    EXPECT_EQ(Calls(), std::vector<std::string>{"movetonext"});
}

TEST_F(KitTest, HalfBoundButtonIsLoggedAndStaysUnbound) {
    ButtonDef noOperation;
    noOperation.name = "Lonely";
    noOperation.label = "A";
    noOperation.target = menu;
    Button& a = MakeButton(E(), Root(), noOperation);
    ButtonDef noTarget;
    noTarget.name = "Orphan";
    noTarget.label = "B";
    noTarget.operation = "movetonext";
    noTarget.position = {0, 400};
    Button& b = MakeButton(E(), Root(), noTarget);
    EXPECT_TRUE(a.Bindings().empty());
    EXPECT_TRUE(b.Bindings().empty());
    // Exactly one error per half-bound button, in the order they were made. The first is looked up
    // by the button's name, the second by the operation that has no target. The ASSERT guards both
    // indexes.
    ASSERT_EQ(w.Errors().size(), 2u);
    EXPECT_NE(w.Errors()[0].find("'Lonely'"), std::string::npos) << w.Errors()[0];
    EXPECT_NE(w.Errors()[1].find("'movetonext'"), std::string::npos) << w.Errors()[1];
}

TEST_F(KitTest, PanelCloseButtonAndBackdropThatSwallowsPresses) {
    // A button behind the panel must not hear a tap on the dimmed backdrop.
    ButtonDef behind;
    behind.name = "Behind";
    behind.label = "Behind";
    behind.position = {0, -800};
    behind.target = menu;
    behind.operation = "movetonext";
    // Made before the panel under the same root, so the panel's backdrop lies in front of it.
    Button& under = MakeButton(E(), Root(), behind);

    PanelDef pd;
    pd.name = "SettingPanal";
    pd.title = "Settings";
    pd.closeTarget = menu;
    pd.closeOperation = "CloseBtn";
    PanelParts p = MakePanel(E(), Root(), pd);
    ASSERT_NE(p.close, nullptr);
    EXPECT_EQ(p.backdrop->Name(), "SettingPanal");
    EXPECT_EQ(p.card->Name(), "SettingPanalCard");
    // The card hangs under the backdrop, so switching the backdrop off hides the whole panel.
    EXPECT_EQ(p.card->Parent(), p.backdrop);

    Tap(CentreOf(under.Object()));
    EXPECT_TRUE(Calls().empty());
    Tap(CentreOf(p.close->Object()));
    EXPECT_EQ(Calls(), std::vector<std::string>{"CloseBtn"});

    // Hidden, the backdrop lets the button behind be pressed again.
    p.backdrop->SetActive(false);
    Tap(CentreOf(under.Object()));
    // The record is not cleared between taps, so "CloseBtn" from the earlier tap comes first.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"CloseBtn", "movetonext"}));

    PanelDef bare;
    bare.name = "Notice";
    // Without a close operation there is no close button, so users of PanelParts must check close
    // for null.
    EXPECT_EQ(MakePanel(E(), Root(), bare).close, nullptr);
}

TEST_F(KitTest, SwitchShowsOnePictureAndEachCallsItsOperation) {
    SwitchDef sd;
    sd.name = "Sound";
    sd.label = "Sound";
    sd.iconOn = "ui/sound_on.svg";
    sd.iconOff = "ui/sound_off.svg";
    sd.position = {150, 200};
    sd.target = menu;
    sd.onOperation = "SoundOnfunction";
    sd.offOperation = "SoundOfffunction";
    SwitchParts s = MakeSwitch(E(), Root(), sd);
    EXPECT_EQ(s.on->Name(), "SoundOn");
    EXPECT_EQ(s.off->Name(), "SoundOff");
    EXPECT_TRUE(s.on->ActiveSelf());
    EXPECT_FALSE(s.off->ActiveSelf());
    // Taken once, while On is showing, and used for both taps, so the second one proves that Off
    // answers at the very same point.
    Vec2 at = CentreOf(*s.on);
    Tap(at);
    // The owner turns the sound off: now the Off picture sits at the same place.
    s.on->SetActive(false);
    // Menu's operations only record, so the test plays the owner and swaps the two objects itself.
    s.off->SetActive(true);
    EXPECT_EQ(CentreOf(*s.off), at);
    Tap(at);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"SoundOnfunction", "SoundOfffunction"}));
}

TEST_F(KitTest, LevelButtonNamedByItsLevelWithLockAndVideoMark) {
    LevelButtonDef plain;
    plain.level = 7;
    plain.position = {-200, 0};
    // No operation is set: a level button calls ChoseLevel on its target, with its level as the
    // argument.
    plain.target = menu;
    LevelButtonParts a = MakeLevelButton(E(), Root(), plain);
    // The copy keeps the target; only the level, position and reward flag differ.
    LevelButtonDef rewarded = plain;
    rewarded.level = 12;
    rewarded.position = {200, 0};
    rewarded.rewarded = true;
    LevelButtonParts b = MakeLevelButton(E(), Root(), rewarded);

    EXPECT_EQ(a.button->Name(), "Level7");
    EXPECT_EQ(b.button->Name(), "Level12");
    EXPECT_EQ(a.lock->Parent(), a.button);
    EXPECT_EQ(a.rewardMark->Parent(), a.button);
    EXPECT_TRUE(a.lock->ActiveSelf());
    EXPECT_FALSE(a.rewardMark->ActiveSelf());
    EXPECT_TRUE(b.rewardMark->ActiveSelf());
    auto* label = a.button->FindChild("Label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Get<UiText>()->Text(), "7");

    // The lock is a picture only: the press goes to the button, which passes its level.
    Tap(CentreOf(*a.button));
    a.lock->SetActive(false);
    Tap(CentreOf(*b.button) + Vec2{70, 70});  // on the video mark
    EXPECT_EQ(Calls(), (std::vector<std::string>{"ChoseLevel 7", "ChoseLevel 12"}));
}

TEST_F(KitTest, CounterShowsItsTextAndTakesNoPresses) {
    ButtonDef d;
    d.label = "Under";
    d.position = {300, 850};
    d.target = menu;
    d.operation = "movetonext";
    MakeButton(E(), Root(), d);
    CounterDef cd;
    cd.name = "CoinsBar";
    cd.icon = "ui/coin.svg";
    // The same place as the button, and made after it, so the tap below has to pass through the
    // counter to be recorded.
    cd.position = {300, 850};
    cd.text = "250";
    CounterParts c = MakeCounter(E(), Root(), cd);
    EXPECT_EQ(c.root->Name(), "CoinsBar");
    ASSERT_NE(c.text, nullptr);
    EXPECT_EQ(c.text->Text(), "250");
    Tap(CentreOf(*c.root));
    EXPECT_EQ(Calls(), std::vector<std::string>{"movetonext"}) << "the counter is see-through";
}

TEST_F(KitTest, ScenarioDriverFindsKitButtonsByOperation) {
    ButtonDef d;
    d.name = "PlayBtn";
    d.label = "Play";
    d.icon = "ui/play.svg";
    d.target = menu;
    d.operation = "movetonext";
    Button& b = MakeButton(E(), Root(), d);
    LevelButtonDef ld;
    ld.level = 3;
    ld.position = {0, 400};
    ld.target = menu;
    LevelButtonParts l = MakeLevelButton(E(), Root(), ld);

    EXPECT_EQ(w.Select("op:movetonext"), &b.Object());
    // The selector gives only the operation's name; the argument 3 bound with it plays no part in
    // the search.
    EXPECT_EQ(w.Select("op:ChoseLevel"), l.button);
    EXPECT_EQ(w.Select("name:Level3"), l.button);
    // This is the world's own Tap, which takes a selector and reports success, not the fixture's
    // Tap, which takes a screen point.
    EXPECT_TRUE(w.Tap("op:movetonext"));
    EXPECT_TRUE(w.Tap("name:Level3"));
    EXPECT_EQ(Calls(), (std::vector<std::string>{"movetonext", "ChoseLevel 3"}));
}

}  // namespace
}  // namespace cs
