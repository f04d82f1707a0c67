#include "platform/app/ScenarioScript.h"

#include <cctype>
#include <fstream>
#include <initializer_list>
#include <sstream>

#include "platform/app/AppOptions.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/input/OperationBound.h"

namespace cs {
namespace {

struct Token {
    std::string text;
    bool quoted = false;  // began with a quote: a string value, never a number
};

// Splits a line into tokens; a token that starts with '#' ends the line.
bool Tokenize(const std::string& line, std::vector<Token>& out, std::string& error) {
    size_t i = 0, n = line.size();
    while (i < n) {
        while (i < n && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        if (i >= n || line[i] == '#') break;
        Token t;
        t.quoted = line[i] == '"';
        while (i < n && !std::isspace(static_cast<unsigned char>(line[i]))) {
            if (line[i] != '"') {
                t.text += line[i++];
                continue;
            }
            ++i;  // a quoted part: spaces and escapes inside
            bool closed = false;
            while (i < n) {
                char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\' && i < n && (line[i] == '"' || line[i] == '\\')) c = line[i++];
                t.text += c;
            }
            if (!closed) {
                error = "unterminated quote";
                return false;
            }
        }
        out.push_back(std::move(t));
    }
    return true;
}

NumberFault ParseFloat(const Token& t, NumberKind kind, float& out) {
    if (t.quoted) return NumberFault::NotANumber;
    double v = 0;
    NumberFault fault = ReadNumber(t.text, kind, v);
    if (fault == NumberFault::None) out = static_cast<float>(v);
    return fault;
}

bool ParseInt(const Token& t, int& out) {
    double v = 0;
    if (t.quoted || ReadNumber(t.text, NumberKind::Integer, v) != NumberFault::None) return false;
    out = static_cast<int>(v);
    return true;
}

std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

// Reads one line's tokens into a command. Each check returns false with error_ set, so
// checks chain with && from left to right and the first failing one speaks.
class LineParser {
public:
    LineParser(std::vector<Token> tokens, Command& cmd) : t_(std::move(tokens)), cmd_(cmd) {}

    std::string Parse() {
        const std::string& w = t_[0].text;
        if (w == "load") {
            cmd_.kind = CommandKind::Load;
            return Done(Words(2, "load SCENE") && Name(1));
        }
        if (w == "wait") {
            cmd_.kind = CommandKind::Wait;
            return Done(Words(2, "wait S") && Seconds(1));
        }
        if (w == "until") return Done(Until());
        if (w == "tap" || w == "press") {
            cmd_.kind = w == "tap" ? CommandKind::Tap : CommandKind::Press;
            return Done(Words(2, w + " SEL") && Sel(1, cmd_.first));
        }
        if (w == "absent") {
            cmd_.kind = CommandKind::Absent;
            return Done(Words(2, "absent SEL") && Sel(1, cmd_.first));
        }
        if (w == "move") return Done(Move());
        if (w == "release") {
            cmd_.kind = CommandKind::Release;
            return Done(Words(1, "release"));
        }
        if (w == "drag") {
            cmd_.kind = CommandKind::Drag;
            return Done(Words(6, "drag SEL to SEL over S") && Sel(1, cmd_.first) &&
                        Keyword(2, "to") && Sel(3, cmd_.second) && Keyword(4, "over") &&
                        Seconds(5));
        }
        if (w == "scrub") {
            cmd_.kind = CommandKind::Scrub;
            return Done(Words(6, "scrub SEL over SEL for S") && Sel(1, cmd_.first) &&
                        Keyword(2, "over") && Sel(3, cmd_.second) && Keyword(4, "for") &&
                        Seconds(5));
        }
        if (w == "swipe") {
            cmd_.kind = CommandKind::Swipe;
            return Done(Words(5, "swipe DX DY over S") && Vector(1) && Keyword(3, "over") &&
                        Seconds(4));
        }
        if (w == "set") {
            cmd_.kind = CommandKind::Set;
            return Done(Words(3, "set KEY VALUE") && Key(1) && Value(2));
        }
        if (w == "screenshot") {
            cmd_.kind = CommandKind::Screenshot;
            bool ok = Words(2, "screenshot FILE.png");
            if (ok) cmd_.name = t_[1].text;
            return Done(ok);
        }
        if (w == "remote" || w == "ads") {
            cmd_.kind = w == "remote" ? CommandKind::Remote : CommandKind::Ads;
            bool ok = Words(3, w + " KEY VALUE") && Key(1);
            if (ok && w == "ads") ok = AdsValue(2);
            if (ok) cmd_.value = ScriptValue{true, 0, t_[2].text};
            return Done(ok);
        }
        if (w == "key") {
            cmd_.kind = CommandKind::Key;
            return Done(Words(2, "key NAME") && DeviceKey(1));
        }
        if (w == "focus") {
            cmd_.kind = CommandKind::Focus;
            bool ok = Words(2, "focus lost|gained") &&
                      Among(1, {"lost", "gained"}, "focus: expected lost or gained");
            if (ok) cmd_.value = ScriptValue{false, t_[1].text == "gained" ? 1 : 0, t_[1].text};
            return Done(ok);
        }
        if (w == "clock") {
            cmd_.kind = CommandKind::WallClock;
            if (!Words(2, "clock +S")) return Done(false);
            if (t_[1].quoted || t_[1].text.size() < 2 || t_[1].text[0] != '+')
                return Done(Fail("expected 'clock +S', found '" + t_[1].text + "'"));
            t_[1].text.erase(0, 1);
            return Done(Seconds(1));
        }
        if (w == "device") {
            cmd_.kind = CommandKind::Device;
            return Done(Words(3, "device internet on|off") && DeviceQuery(1) && OnOff(2));
        }
        return "unknown command '" + w + "'";
    }

private:
    std::string Done(bool ok) { return ok ? "" : error_; }
    bool Fail(std::string m) {
        error_ = std::move(m);
        return false;
    }
    bool Words(size_t n, const std::string& usage) {
        return t_.size() == n || Fail("expected '" + usage + "'");
    }
    bool Name(size_t i) {
        cmd_.name = t_[i].text;
        return !cmd_.name.empty() || Fail("empty scene name");
    }
    bool Key(size_t i) {
        cmd_.name = t_[i].text;
        return !cmd_.name.empty() || Fail("empty key");
    }
    bool Number(size_t i, NumberKind kind, float& out) {
        switch (ParseFloat(t_[i], kind, out)) {
            case NumberFault::None:
                return true;
            case NumberFault::NotANumber:
                return Fail("bad number '" + t_[i].text + "': expected " + DescribeNumber(kind));
            case NumberFault::TooSmall:
                if (kind == NumberKind::Duration)
                    return Fail("negative duration '" + t_[i].text + "'");
                break;
            case NumberFault::TooLarge:
                break;
        }
        return Fail("bad number '" + t_[i].text + "': out of range, expected " +
                    DescribeNumber(kind));
    }
    bool Seconds(size_t i) { return Number(i, NumberKind::Duration, cmd_.seconds); }
    bool Vector(size_t i) {
        return Number(i, NumberKind::Distance, cmd_.vector.x) &&
               Number(i + 1, NumberKind::Distance, cmd_.vector.y);
    }
    bool Keyword(size_t i, const char* word) {
        if (!t_[i].quoted && t_[i].text == word) return true;
        return Fail(std::string("expected '") + word + "', found '" + t_[i].text + "'");
    }
    bool Sel(size_t i, Selector& out) {
        std::string e;
        return Selector::Parse(t_[i].text, out, e) || Fail(e);
    }
    bool Value(size_t i) {
        ScriptValue& v = cmd_.value;
        if (t_[i].quoted) {
            v.isString = true;
            v.text = t_[i].text;
            return true;
        }
        return ParseInt(t_[i], v.number) ||
               Fail("bad value '" + t_[i].text + "': an integer or a \"quoted string\"");
    }
    bool DeviceKey(size_t i) {
        const std::string& k = t_[i].text;
        if (t_[i].quoted || (k != "Escape" && k != "Back" && k != "Space"))
            return Fail("unknown key '" + k + "': Escape, Back or Space");
        cmd_.name = k == "Space" ? "Space" : "Back";  // Escape and Back are the back key
        return true;
    }
    bool DeviceQuery(size_t i) {
        cmd_.name = t_[i].text;
        return (!t_[i].quoted && cmd_.name == "internet") ||
               Fail("unknown device setting '" + cmd_.name + "': internet");
    }
    bool OnOff(size_t i) {
        const std::string& v = t_[i].text;
        if (t_[i].quoted || (v != "on" && v != "off"))
            return Fail("expected 'on' or 'off', found '" + v + "'");
        cmd_.value = ScriptValue{false, v == "on" ? 1 : 0, v};
        return true;
    }
    bool Among(size_t i, std::initializer_list<const char*> words, const std::string& usage) {
        if (!t_[i].quoted)
            for (const char* word : words)
                if (t_[i].text == word) return true;
        return Fail(usage + ", found '" + t_[i].text + "'");
    }
    // The checked `ads` keys (see the header); any other key takes any text.
    bool AdsValue(size_t i) {
        const std::string& key = cmd_.name;
        if (key == "rewarded")
            return Among(i, {"grant", "fail", "none"},
                         "ads rewarded: expected grant, fail or none");
        if (key == "length" || key == "latency") {
            float unused = 0;
            return Number(i, NumberKind::Duration, unused);
        }
        if (key == "banners") return Among(i, {"on", "off"}, "ads banners: expected on or off");
        if (key == "close")
            return Among(i, {"manual", "auto"}, "ads close: expected manual or auto");
        if (key == "consent")
            return Among(i, {"granted", "denied"}, "ads consent: expected granted or denied");
        if (key == "review")
            return Among(i, {"rate", "dismiss"}, "ads review: expected rate or dismiss");
        if (key.find('.') == std::string::npos && key != "admob" && key != "mediation") return true;
        return AdUnit(key) &&
               Among(i, {"ok", "fail", "none"}, "ads " + key + ": expected ok, fail or none");
    }
    // NETWORK.FORMAT[.TIER]
    bool AdUnit(const std::string& key) {
        std::vector<std::string> parts;
        size_t from = 0;
        for (size_t dot; (dot = key.find('.', from)) != std::string::npos; from = dot + 1)
            parts.push_back(key.substr(from, dot - from));
        parts.push_back(key.substr(from));
        auto in = [](const std::string& v, std::initializer_list<const char*> set) {
            for (const char* s : set)
                if (v == s) return true;
            return false;
        };
        const bool admob = parts[0] == "admob";
        if (parts.size() > 3 || !in(parts[0], {"admob", "mediation"}))
            return Fail("unknown ad unit '" + key +
                        "': NETWORK.FORMAT[.TIER], network admob or mediation");
        if (parts.size() < 2 ||
            !(admob ? in(parts[1], {"banner", "big-banner", "interstitial", "rewarded", "app-open",
                                    "rewarded-interstitial"})
                    : in(parts[1], {"banner", "interstitial", "rewarded"})))
            return Fail("unknown ad unit '" + key + "': " + parts[0] + " has no format '" +
                        (parts.size() < 2 ? "" : parts[1]) + "'");
        if (parts.size() == 3 && (!admob || !in(parts[2], {"high", "medium", "all"})))
            return Fail("unknown ad unit '" + key + "': tiers are admob's high, medium or all");
        return true;
    }
    bool Until() {
        if (t_.size() < 2) return Fail("expected 'until scene|active|key|event ... within S'");
        const std::string& what = t_[1].text;
        if (what == "scene") {
            cmd_.kind = CommandKind::UntilScene;
            return Words(5, "until scene NAME within S") && Name(2) && Keyword(3, "within") &&
                   Seconds(4);
        }
        if (what == "active") {
            cmd_.kind = CommandKind::UntilActive;
            return Words(5, "until active SEL within S") && Sel(2, cmd_.first) &&
                   Keyword(3, "within") && Seconds(4);
        }
        if (what == "event") {
            cmd_.kind = CommandKind::UntilEvent;
            return Words(5, "until event NAME within S") && Key(2) && Keyword(3, "within") &&
                   Seconds(4);
        }
        if (what == "key") {
            cmd_.kind = CommandKind::UntilKey;
            return Words(6, "until key KEY VALUE within S") && Key(2) && Value(3) &&
                   Keyword(4, "within") && Seconds(5);
        }
        return Fail("unknown condition '" + what + "': scene, active, key or event");
    }
    bool Move() {
        float x = 0;
        bool point =
            t_.size() >= 3 && ParseFloat(t_[1], NumberKind::Distance, x) != NumberFault::NotANumber;
        size_t over = point ? 3 : 2;
        if (t_.size() != over && t_.size() != over + 2)
            return Fail(point ? "expected 'move X Y [over S]'" : "expected 'move SEL [over S]'");
        cmd_.kind = point ? CommandKind::MoveToPoint : CommandKind::MoveToObject;
        bool ok = point ? Vector(1) : Sel(1, cmd_.first);
        if (ok && t_.size() == over + 2) ok = Keyword(over, "over") && Seconds(over + 1);
        return ok;
    }

    std::vector<Token> t_;
    Command& cmd_;
    std::string error_;
};

}  // namespace

bool Selector::Parse(const std::string& token, Selector& out, std::string& error) {
    static const std::pair<const char*, Kind> kinds[] = {{"name", Kind::Name},
                                                         {"tag", Kind::Tag},
                                                         {"component", Kind::Component},
                                                         {"op", Kind::Operation}};
    size_t colon = token.find(':');
    if (colon == std::string::npos) {
        error = "bad selector '" + token + "': name:, tag:, component: or op:";
        return false;
    }
    std::string prefix = token.substr(0, colon);
    for (auto& [p, k] : kinds) {
        if (prefix != p) continue;
        out.kind = k;
        out.text = token.substr(colon + 1);
        if (out.text.empty()) {
            error = "empty selector '" + token + "'";
            return false;
        }
        return true;
    }
    error = "unknown selector kind '" + prefix + "': name, tag, component or op";
    return false;
}

std::string Selector::ToString() const {
    const char* p = kind == Kind::Name        ? "name"
                    : kind == Kind::Tag       ? "tag"
                    : kind == Kind::Component ? "component"
                                              : "op";
    return std::string(p) + ":" + text;
}

SceneObject* Resolve(Engine& engine, const Selector& s) {
    switch (s.kind) {
        case Selector::Kind::Name:
            return engine.Find(s.text);
        case Selector::Kind::Tag:
            return engine.FindWithTag(s.text);
        case Selector::Kind::Component: {
            Behaviour* b = engine.FindBehaviourByType(s.text);
            return b ? &b->Object() : nullptr;
        }
        case Selector::Kind::Operation: {
            SceneObject* found = nullptr;
            engine.ForEachObject([&](SceneObject& o) {
                if (found || !o.ActiveInHierarchy() || o.IsDestroyed()) return;
                for (auto& b : o.Behaviours()) {
                    auto* bound = dynamic_cast<OperationBound*>(b.get());
                    if (bound && b->IsActiveAndEnabled() && !b->IsDestroyed() &&
                        bound->BoundOperation() == s.text) {
                        found = &o;
                        return;
                    }
                }
            });
            return found;
        }
    }
    return nullptr;
}

std::string ScriptValue::ToString() const {
    return isString ? "\"" + text + "\"" : std::to_string(number);
}

std::string ScriptError::ToString() const {
    std::string shown = Printable(file);
    return line > 0 ? Str(shown, ":", line, ": ", message) : Str(shown, ": ", message);
}

Script ParseScript(const std::string& text, const std::string& fileName) {
    Script script;
    script.file = fileName;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        std::vector<Token> tokens;
        std::string error;
        if (!Tokenize(raw, tokens, error)) {
            script.errors.push_back({fileName, lineNo, Printable(error)});
            continue;
        }
        if (tokens.empty()) continue;
        Command cmd;
        cmd.line = lineNo;
        cmd.source = Trim(raw);
        if (tokens[0].quoted)
            error = "a command word cannot be quoted";
        else
            error = LineParser(std::move(tokens), cmd).Parse();
        if (!error.empty())
            script.errors.push_back({fileName, lineNo, Printable(error)});
        else
            script.commands.push_back(std::move(cmd));
    }
    return script;
}

Script LoadScript(const std::string& path) {
    Script failed;
    failed.file = path;
    std::string problem = CheckScriptFile(path);
    std::ifstream in(path, std::ios::binary);
    if (problem.empty() && !in) problem = "cannot be read";
    // Read one byte past the bound, so a file that grew since the check is still caught.
    std::string text(kMaxScriptBytes + 1, '\0');
    if (problem.empty()) {
        in.read(text.data(), static_cast<std::streamsize>(text.size()));
        if (in.bad()) problem = "cannot be read";
        text.resize(static_cast<size_t>(in.gcount()));
        if (text.size() > kMaxScriptBytes)
            problem = "larger than " + std::to_string(kMaxScriptBytes) + " bytes";
    }
    if (!problem.empty()) {
        failed.errors.push_back({path, 0, "cannot read the script: " + problem});
        return failed;
    }
    return ParseScript(text, path);
}

void CheckScenes(Script& script, Engine& engine) {
    auto& scenes = engine.Scenes();
    for (auto& c : script.commands)
        if ((c.kind == CommandKind::Load || c.kind == CommandKind::UntilScene) &&
            !scenes.Has(c.name))
            script.errors.push_back(
                {script.file, c.line, Printable("no scene named '" + c.name + "'")});
}

}  // namespace cs
