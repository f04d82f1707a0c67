// Scenario scripts: one command a line, `#` starts a comment, blank lines are skipped.
// Parsing checks everything that can be checked without running (command words,
// numbers, selectors, quotes, `within` / `over` / `to` / `for`); a line that fails names
// FILE:LINE. Selectors are resolved when their command runs: a selector that matches
// no active object then fails the run (the scene decides what exists).
//
//   load SCENE | wait S | until scene NAME within S | until active SEL within S
//   until key KEY VALUE within S | tap SEL | press SEL | move SEL [over S]
//   move X Y [over S] | release | drag SEL to SEL over S | scrub SEL over SEL for S
//   swipe DX DY over S | set KEY VALUE | remote KEY VALUE | ads KEY VALUE
//   key NAME | device internet on|off | absent SEL | screenshot FILE.png
//   focus lost|gained | clock +S | until event NAME within S
//
// `key` presses and releases a device key: Escape or Back (both the back key), or Space. `device
// internet off` makes the device report no internet reachability (DeviceQueries). `absent
// SEL` fails the run when SEL names an active object at that moment. `focus lost|gained`:
// the app loses or gets the focus (the focus and pause hooks of every behaviour). `clock +S`
// moves the wall clock S seconds on (WallClock). `until event NAME` waits for an analytics
// event of that name in the log.
//
// `ads` keys with checked values (the simulated advert networks, SimulationSettings.h):
//   ads rewarded grant|fail|none        ads length S        ads latency S
//   ads close manual|auto               ads consent granted|denied
//   ads review rate|dismiss             ads NETWORK.FORMAT[.TIER] ok|fail|none
//   ads banners on|off (the game's banners, off unless a scene turns them on)
// (NETWORK admob or mediation; FORMAT banner, big-banner, interstitial, rewarded, app-open;
// TIER high, medium or all, AdMob only). Other `ads` keys and `remote` keys take any text.
//
// S (wait, within, over, for) is simulated seconds from 0 to 86400, one simulated day; X Y
// and DX DY lie within +-1000000. Numbers are decimal (no nan, inf or hexadecimal).
// Messages echo what the line says with control bytes written as \xNN.
//
// SEL is name:TEXT, tag:TEXT, component:TYPE or op:NAME (TEXT may be quoted). VALUE of
// `set` and `until key` is an integer or a "quoted string" (\" and \\ inside).
#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace cs {

class Engine;
class SceneObject;

struct Selector {
    enum class Kind { Name, Tag, Component, Operation };
    Kind kind = Kind::Name;
    std::string text;

    // "name:Foo" -> {Name, "Foo"}; false with a message for anything else.
    static bool Parse(const std::string& token, Selector& out, std::string& error);
    std::string ToString() const;
};

// The first active object the selector names, or null. For op:NAME, the object of the
// first live behaviour implementing OperationBound with that operation.
SceneObject* Resolve(Engine& engine, const Selector& selector);

struct ScriptValue {
    bool isString = false;
    int number = 0;
    std::string text;
    std::string ToString() const;
};

enum class CommandKind {
    Load,
    Wait,
    UntilScene,
    UntilActive,
    UntilKey,
    Tap,
    Press,
    MoveToObject,
    MoveToPoint,
    Release,
    Drag,
    Scrub,
    Swipe,
    Set,
    Remote,
    Ads,
    Screenshot,
    Key,
    Device,
    Absent,
    Focus,
    WallClock,
    UntilEvent,
};

struct Command {
    CommandKind kind = CommandKind::Wait;
    int line = 0;
    std::string source;  // the line as written, trimmed
    // scene name, store key, device key ("Back"), device query or analytics event
    std::string name;
    Selector first, second;
    float seconds = 0;  // wait, within, over, for, clock +S
    Vec2 vector;        // move X Y (world units); swipe DX DY (pixels)
    // set, until key, remote, ads (as text); device: number 1 on, 0 off; focus: 1 gained
    ScriptValue value;
};

struct ScriptError {
    std::string file;
    int line = 0;  // 0: the file itself
    std::string message;
    std::string ToString() const;
};

struct Script {
    std::string file;
    std::vector<Command> commands;
    std::vector<ScriptError> errors;
    bool Ok() const { return errors.empty(); }
};

Script ParseScript(const std::string& text, const std::string& fileName);
// Reads and parses a file; a file that is not a regular readable file of at most
// kMaxScriptBytes (AppOptions.h) is an error with line 0.
Script LoadScript(const std::string& path);
// Adds an error for each scene name the engine has no builder for.
void CheckScenes(Script& script, Engine& engine);

}  // namespace cs
