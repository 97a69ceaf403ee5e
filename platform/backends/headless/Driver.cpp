/*
 * Runs a text script against the engine, one command a line, with frames as the only clock. Run
 * splits each line into words and passes both to Execute, which uses the words for fixed arguments
 * and RestAfter on the raw line for text that may hold spaces. Commands that queue input run a
 * frame afterwards so the engine takes it in before the next line. Trouble at any depth is thrown
 * as a ScriptError, which Run alone catches, reports and turns into the exit code. The engine is
 * looked up afresh for each use, which lets a script go on after a restart.
 */
#include "platform/backends/headless/Driver.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/Application.h"
#include "platform/Clipboard.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/PointerTarget.h"
#include "platform/Prefs.h"
#include "platform/services/MediationService.h"
#include "platform/Time.h"
#include "platform/ui/RectTransform.h"

namespace rungle {
namespace {

// Deliberately not a std::exception, so the catch in Number lets it through. Its code becomes
// Run's result.
struct ScriptError {
    int code;
    std::string message;
};

// Bad is for a line that cannot be run, Fail for a valid one whose outcome is wrong. Being
// noreturn, they let a function such as OnOff end without a return value.
[[noreturn]] void Bad(const std::string& message) { throw ScriptError{2, message}; }
[[noreturn]] void Fail(const std::string& message) { throw ScriptError{1, message}; }

std::vector<std::string> Split(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    std::string w;
    while (in >> w) words.push_back(w);
    return words;
}

/// Everything after the first `n` words, with surrounding quotes removed.
std::string RestAfter(const std::string& line, size_t n) {
    size_t pos = 0;
    for (size_t i = 0; i < n; ++i) {
        // Each round skips the blanks before a word, then the word itself. A line that ends with
        // the nth word has nothing left and gives an empty string.
        pos = line.find_first_not_of(" \t", pos);
        pos = line.find_first_of(" \t", pos);
        if (pos == std::string::npos) return "";
    }
    std::string rest = line.substr(line.find_first_not_of(" \t", pos) == std::string::npos ? line.size()
                                                                                            : line.find_first_not_of(" \t", pos));
    while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r')) rest.pop_back();
    // Quotes go after the trailing blanks and any carriage return, so spaces inside them survive:
    // `echo " a "` prints the a with a space on both sides.
    if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"') rest = rest.substr(1, rest.size() - 2);
    return rest;
}

/// A finite number: "nan" and "inf" parse, but no command can run on them.
double Number(const std::string& word) {
    double v = 0;
    try {
        size_t used = 0;
        v = std::stod(word, &used);
        // stod stops at the first character it cannot use, so "12x" would pass as 12 without this
        // check.
        if (used != word.size()) Bad("not a number: " + word);
    } catch (const std::logic_error&) {
        // stod's two exceptions, for no number and for one out of range, both derive from
        // logic_error.
        Bad("not a number: " + word);
    }
    if (!std::isfinite(v)) Bad("not a finite number: " + word);
    return v;
}

/// A number in [lo, hi], named in the message, so no conversion can overflow or loop for ever.
double Between(const std::string& word, double lo, double hi, const char* what) {
    const double v = Number(word);
    if (v < lo || v > hi) Bad(Format("%s must be between %g and %g, got %s", what, lo, hi, word.c_str()));
    return v;
}

/// A whole number in [lo, hi].
long long Whole(const std::string& word, double lo, double hi, const char* what) {
    const double v = Between(word, lo, hi, what);
    if (v != std::floor(v)) Bad(Format("%s must be a whole number, got %s", what, word.c_str()));
    // The range check in Between has already run, so the cast is defined as long as the caller's
    // bounds fit a long long.
    return static_cast<long long>(v);
}

/// Longest `frames`, `seconds` or `realseconds` run: a day of frames at 1/60 s fits an int four times over.
constexpr double kMaxRunSec = 24 * 3600;
constexpr double kMaxTimeScale = 100;

bool OnOff(const std::string& word) {
    if (word == "on" || word == "true" || word == "1") return true;
    if (word == "off" || word == "false" || word == "0") return false;
    Bad("expected on or off, got " + word);
}

// The text that `pref get` prints and `expect-pref` compares, so a script can assert that a key is
// absent by expecting (none). Floats show up to six significant digits.
std::string PrefText(const std::string& key) {
    auto& all = Prefs::All();
    auto it = all.find(key);
    if (it == all.end()) return "(none)";
    if (auto* i = std::get_if<std::int32_t>(&it->second)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&it->second)) return Format("%g", double(*f));
    return std::get<std::string>(it->second);
}

}  // namespace

// The first component that is a PointerTarget decides; the rectangle is used only when there is
// none.
std::optional<Vec2> Driver::TapPoint(const GameObject& object) {
    for (auto& c : object.components())
        if (auto* t = dynamic_cast<PointerTarget*>(c.get())) return t->CenterPoint();
    if (auto* rt = object.GetComponent<RectTransform>()) return rt->WorldRect().center();
    return std::nullopt;
}

Driver::Driver(DriverHooks hooks, float frameDtSec, std::ostream& out)
    : hooks_(std::move(hooks)), frameDtSec_(frameDtSec), out_(out) {}

void Driver::RunFrames(int count) {
    for (int i = 0; i < count; ++i) Engine::Current().Frame(frameDtSec_);
}

// Turns a failed lookup into a script failure, so callers always have an object to work on.
GameObject& Driver::Object(const std::string& path) {
    GameObject* o = Engine::Current().FindObject(path);
    if (!o) Fail("no object at '" + path + "'");
    return *o;
}

// Recurses through the children, inactive ones included, and leaves out those already destroyed.
// Expect searches the component entries built here, so a field that Describe adds can be tested
// from a script without further code.
nlohmann::json Driver::Dump(const GameObject& object) {
    nlohmann::json j;
    j["name"] = object.name();
    j["path"] = object.Path();
    j["active"] = object.activeSelf();
    j["activeInHierarchy"] = object.activeInHierarchy();
    auto& comps = j["components"] = nlohmann::json::array();
    for (auto& c : object.components()) {
        nlohmann::json cj;
        cj["class"] = c->ClassName();
        c->Describe(cj);
        comps.push_back(std::move(cj));
    }
    auto& kids = j["children"] = nlohmann::json::array();
    for (auto& child : object.children())
        if (!child->isDestroyed()) kids.push_back(Dump(*child));
    return j;
}

void Driver::Tap(const std::string& path, bool down, bool up) {
    GameObject& o = Object(path);
    std::optional<Vec2> at = TapPoint(o);
    if (!at) Bad("'" + o.Path() + "' has no rectangle to tap");
    // The point is fixed before any frame runs: the press may move or destroy the object, and the
    // release still lands where the press did.
    Vec2 p = *at;
    // The press goes through hit testing: whatever lies on top at that point takes it.
    if (down) {
        Engine::Current().input().QueuePointer({PointerPhase::Down, p});
        RunFrames(1);
    }
    // A tap takes two frames, one for the press and one for the release. `press` and `release`
    // each do one half, which lets a script hold the pointer down over the frames between them.
    if (up) {
        Engine::Current().input().QueuePointer({PointerPhase::Up, p});
        RunFrames(1);
    }
}

void Driver::Expect(const std::vector<std::string>& w, const std::string& line) {
    if (w.size() < 3) Bad("expect needs a path and a property");
    const std::string& what = w[2];
    // Handled before the Object call below, which fails when nothing is found.
    if (what == "missing") {
        if (Engine::Current().FindObject(w[1])) Fail("expected no object at '" + w[1] + "'");
        return;
    }
    GameObject& o = Object(w[1]);
    if (what == "exists") return;
    if (what == "active" || what == "inactive") {
        // This is the state in the hierarchy, so an object that is itself switched on counts as
        // inactive under an inactive parent.
        bool want = what == "active";
        if (o.activeInHierarchy() != want)
            Fail(Format("expected '%s' %s, got %s", w[1].c_str(), what.c_str(), o.activeInHierarchy() ? "active" : "inactive"));
        return;
    }
    // Any other property is a field of some component's dump: "expect Title text Level 12".
    std::string want = RestAfter(line, 3);
    nlohmann::json dump = Dump(o);
    std::vector<std::string> seen;
    for (auto& c : dump["components"]) {
        if (!c.contains(what)) continue;
        // Values other than strings are compared as their JSON text, so a boolean is matched by
        // true or false and a list by its compact form.
        std::string got = c[what].is_string() ? c[what].get<std::string>() : c[what].dump();
        // One matching component is enough. When several have the field and none matches, the
        // message shows the first value found.
        if (got == want) return;
        seen.push_back(got);
    }
    if (seen.empty()) Fail("'" + w[1] + "' has no field '" + what + "'");
    Fail(Format("expected %s of '%s' to be \"%s\", got \"%s\"", what.c_str(), w[1].c_str(), want.c_str(), seen[0].c_str()));
}

void Driver::Execute(const std::vector<std::string>& w, const std::string& line) {
    const std::string& cmd = w[0];
    auto need = [&](size_t n) {
        // The command itself is w[0], hence the extra one.
        if (w.size() < n + 1) Bad(cmd + " needs " + std::to_string(n) + " argument(s)");
    };
    if (cmd == "frames") {
        need(1);
        // The bound is a day in frames at the current step: 345600 at 0.25 s.
        RunFrames(int(Whole(w[1], 0, kMaxRunSec / frameDtSec_, "a frame count")));
    } else if (cmd == "seconds" || cmd == "realseconds") {
        need(1);
        double sec = Between(w[1], 0, kMaxRunSec, "seconds");
        if (cmd == "realseconds") {
            // Rounds up to whole frames: at a step of 0.25 s, 1 s runs 4 frames and 1.1 s runs 5.
            // The small subtraction absorbs rounding noise that would otherwise add a frame.
            RunFrames(int(std::ceil(sec / frameDtSec_ - 1e-6)));
        } else {
            // Waits on Time::time() instead of counting frames, so the time scale affects how many
            // are needed.
            double until = Time::time() + sec - 1e-9;
            // Caps the wait so that a stopped clock ends in a failure and not an endless loop: 10
            // s at a step of 0.25 s allows 4 * 40 + 1000 = 1160 frames.
            int guard = int(std::ceil(sec / frameDtSec_)) * 4 + 1000;
            while (Time::time() < until && guard-- > 0) RunFrames(1);
            if (Time::time() < until) Fail("game time did not advance (is the time scale 0?)");
        }
    } else if (cmd == "tap" || cmd == "press" || cmd == "release") {
        need(1);
        std::string path = RestAfter(line, 1);
        Tap(path, cmd != "release", cmd != "press");
    } else if (cmd == "key" || cmd == "keydown" || cmd == "keyup") {
        need(1);
        Key key = KeyFromName(w[1]);
        if (key == Key::None) Bad("unknown key " + w[1]);
        // `key` passes both conditions, so the press and the release fall in separate frames;
        // `keydown` leaves the key held until a `keyup`.
        if (cmd != "keyup") {
            Engine::Current().input().QueueKey(key, true);
            RunFrames(1);
        }
        if (cmd != "keydown") {
            Engine::Current().input().QueueKey(key, false);
            RunFrames(1);
        }
    } else if (cmd == "pref") {
        need(2);
        if (w[1] == "get") {
            out_ << w[2] << " = " << PrefText(w[2]) << "\n";
        } else if (w[1] == "set") {
            need(4);
            // The value is the rest of the line after four words, so a string may contain spaces.
            std::string value = RestAfter(line, 4);
            if (w[3] == "int") Prefs::SetInt(w[2], std::int32_t(Whole(value, INT32_MIN, INT32_MAX, "an int preference")));
            else if (w[3] == "float") Prefs::SetFloat(w[2], float(Between(value, -FLT_MAX, FLT_MAX, "a float preference")));
            else if (w[3] == "string") Prefs::SetString(w[2], value);
            else Bad("pref set KEY int|float|string VALUE");
        } else {
            Bad("pref get KEY, or pref set KEY TYPE VALUE");
        }
    } else if (cmd == "expect-pref") {
        need(2);
        std::string want = RestAfter(line, 2);
        std::string got = PrefText(w[1]);
        if (got != want) Fail(Format("expected pref %s = \"%s\", got \"%s\"", w[1].c_str(), want.c_str(), got.c_str()));
    } else if (cmd == "expect") {
        Expect(w, line);
    } else if (cmd == "expect-log") {
        std::string want = RestAfter(line, 1);
        // A substring of any captured line will do, not only of the latest one.
        for (auto& l : Log::Captured())
            if (l.text.find(want) != std::string::npos) return;
        Fail("no log line contains \"" + want + "\"");
    } else if (cmd == "expect-clipboard") {
        const std::string want = RestAfter(line, 1);
        if (Clipboard::lastText().find(want) == std::string::npos)
            Fail("the clipboard holds \"" + Clipboard::lastText() + "\", not \"" + want + "\"");
    } else if (cmd == "expect-no-errors") {
        for (auto& l : Log::Captured())
            if (l.level == LogLevel::Error) Fail("an error was logged: " + l.text);
    } else if (cmd == "focus") {
        need(1);
        Engine::Current().SendApplicationFocus(OnOff(w[1]));
    } else if (cmd == "pause") {
        need(1);
        Engine::Current().SendApplicationPause(OnOff(w[1]));
    } else if (cmd == "lowmemory") {
        Application::lowMemory().Invoke();
    } else if (cmd == "screen") {
        // screen W H [safe X Y W H]: the screen size in pixels and its safe area (y up).
        need(2);
        Vec2 size{float(Number(w[1])), float(Number(w[2]))};
        if (size.x <= 0 || size.y <= 0) Bad("screen W H wants a positive size");
        Rect safe{0, 0, size.x, size.y};
        // The safe area is all or nothing: eight words, as in `screen 1000 2000 safe 0 100 1000
        // 1800`. Without it the whole screen is safe.
        if (w.size() > 3) {
            if (w.size() != 8 || w[3] != "safe") Bad("screen W H [safe X Y W H]");
            safe = {float(Number(w[4])), float(Number(w[5])), float(Number(w[6])), float(Number(w[7]))};
        }
        Application::SetScreen(size, safe);
    } else if (cmd == "timescale") {
        need(1);
        Time::SetTimeScale(float(Between(w[1], 0, kMaxTimeScale, "the time scale")));
    } else if (cmd == "ad") {
        need(1);
        if (w[1] != "complete" && w[1] != "close") Bad("ad complete|close");
        if (!MediationService::DriverCommand(w[1])) Fail("no advertisement is on screen");
        RunFrames(1);
    } else if (cmd == "restart") {
        // The old app must be gone before the new one is built. The frame afterwards already runs
        // on the new engine.
        hooks_.shutdown();
        hooks_.boot();
        RunFrames(1);
    } else if (cmd == "dump") {
        if (w.size() > 1) {
            out_ << Dump(Object(RestAfter(line, 1))).dump(2) << "\n";
        } else {
            nlohmann::json all = nlohmann::json::array();
            // Without a path the dump is one array holding the top-level objects of every live
            // scene; scene roots themselves are not listed.
            for (Scene* s : Engine::Current().LiveScenes())
                for (auto& top : s->root().children()) all.push_back(Dump(*top));
            out_ << all.dump(2) << "\n";
        }
    } else if (cmd == "screenshot") {
        need(1);
        // This hook may be left empty, which counts as a failed screenshot; the restart hooks are
        // called unchecked and must be set.
        if (!hooks_.screenshot || !hooks_.screenshot(RestAfter(line, 1))) Fail("screenshot failed: " + RestAfter(line, 1));
    } else if (cmd == "echo") {
        out_ << RestAfter(line, 1) << "\n";
    } else if (cmd == "quit") {
        // Takes effect when Run tests the flag before reading another line, so the script still
        // ends with 0.
        quit_ = true;
    } else {
        Bad("unknown command '" + cmd + "'");
    }
}

int Driver::Run(std::istream& script, const std::string& scriptName) {
    std::string line;
    int number = 0;
    while (!quit_ && std::getline(script, line)) {
        // Counts blank and comment lines too, so the reported number matches the script file.
        ++number;
        auto words = Split(line);
        if (words.empty() || words[0][0] == '#') continue;
        try {
            Execute(words, line);
        } catch (const ScriptError& e) {
            std::fprintf(stderr, "%s:%d: %s\n", scriptName.c_str(), number, e.message.c_str());
            Log::Error(Format("driver: %s:%d: %s", scriptName.c_str(), number, e.message.c_str()));
            return e.code;
        }
    }
    return 0;
}

}  // namespace rungle
