/*
 * Runs a script line by line against the live engine and turns the outcome into a result code. Run
 * splits each line, Execute looks its first word up in a table and calls the handler, and a
 * handler reports trouble by throwing ScriptError, which ends the script at that line. Handlers
 * move the engine on through RunFrames with a fixed frame length, so input is queued first and
 * seen by the frame run after it. Checks read the state left between frames: object dumps,
 * captured log lines, preferences, the clipboard. An audit brackets each of those frames, and its
 * reports can fail a script whose every line passed.
 */
#include "platform/backends/headless/Driver.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/Application.h"
#include "platform/backends/headless/ContrastCheck.h"
#include "platform/Clipboard.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/PointerTarget.h"
#include "platform/Prefs.h"
#include "platform/services/MediationService.h"
#include "platform/Time.h"
#include "platform/ui/KeyFocus.h"
#include "platform/ui/RectTransform.h"

namespace rungle {
namespace {

// The code becomes the return value of Run: 2 when a line cannot be run as written, 1 when a
// well-formed line did not get what it asked for. The type does not derive from std::exception,
// and Number depends on that.
struct ScriptError {
    int code;
    std::string message;
};

// Being noreturn, Bad and Fail may end a function that has a value to return, as in OnOff, and
// code after a failed check may rely on what was checked.
[[noreturn]] void Bad(const std::string& message) { throw ScriptError{2, message}; }
[[noreturn]] void Fail(const std::string& message) { throw ScriptError{1, message}; }

// Quotes mean nothing here: "Level 12" in quotes becomes two words. Handlers that want text with
// spaces take it from the raw line through RestAfter.
std::vector<std::string> Split(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    std::string w;
    while (in >> w) words.push_back(w);
    return words;
}

/// Everything after the first `n` words, with surrounding quotes removed.
std::string RestAfter(const std::string& line, size_t n) {
    // Each round skips blanks and then one word, so for expect Title text "Level 12" and n = 3 the
    // rest is Level 12, with its inner spacing untouched. A line that ends within the first n
    // words gives an empty string.
    size_t pos = 0;
    for (size_t i = 0; i < n; ++i) {
        pos = line.find_first_not_of(" \t", pos);
        pos = line.find_first_of(" \t", pos);
        if (pos == std::string::npos) return "";
    }
    // substr throws when its start is npos, so a tail of nothing but blanks is mapped to the
    // line's size, which gives an empty string.
    std::string rest = line.substr(line.find_first_not_of(" \t", pos) == std::string::npos ? line.size()
                                                                                            : line.find_first_not_of(" \t", pos));
    while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r')) rest.pop_back();
    // Runs after the trailing blanks and carriage return are cut, or a closing quote would not be
    // last. The size test keeps a single quote mark from counting as both ends.
    if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"') rest = rest.substr(1, rest.size() - 2);
    return rest;
}

/// A finite number: "nan" and "inf" parse, but no command can run on them.
double Number(const std::string& word) {
    double v = 0;
    try {
        size_t used = 0;
        v = std::stod(word, &used);
        // stod stops quietly at the first character it cannot use: for "12px" it reads 2 of 4
        // characters, and the comparison refuses the word. The Bad thrown inside this try passes
        // the handler below, which catches only the standard errors for unreadable and
        // out-of-range input.
        if (used != word.size()) Bad("not a number: " + word);
    } catch (const std::logic_error&) {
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
    // The range is checked before the cast, so lo and hi must themselves fit a long long. The word
    // may be written in any form stod reads: 1e3 is accepted as 1000.
    const double v = Between(word, lo, hi, what);
    if (v != std::floor(v)) Bad(Format("%s must be a whole number, got %s", what, word.c_str()));
    return static_cast<long long>(v);
}

/// Longest `frames`, `seconds` or `realseconds` run: a day of frames at 1/60 s fits an int four times over.
constexpr double kMaxRunSec = 24 * 3600;
constexpr double kMaxTimeScale = 100;
/// Farther than any canvas reaches, in layout units.
constexpr double kMaxCoord = 1e6;

bool OnOff(const std::string& word) {
    if (word == "on" || word == "true" || word == "1") return true;
    if (word == "off" || word == "false" || word == "0") return false;
    Bad("expected on or off, got " + word);
}

// The text a script compares with: a missing key reads (none), so its absence can be expected too,
// and a float has at most six significant digits, so 0.1f reads 0.1 and not its longer binary
// value.
std::string PrefText(const std::string& key) {
    auto& all = Prefs::All();
    auto it = all.find(key);
    if (it == all.end()) return "(none)";
    if (auto* i = std::get_if<std::int32_t>(&it->second)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&it->second)) return Format("%g", double(*f));
    return std::get<std::string>(it->second);
}

}  // namespace

// The first PointerTarget among the components decides, since its centre may differ from the
// rectangle's; the rectangle serves objects without one.
std::optional<Vec2> Driver::TapPoint(const GameObject& object) {
    for (auto& c : object.components())
        if (auto* t = dynamic_cast<PointerTarget*>(c.get())) return t->CenterPoint();
    if (auto* rt = object.GetComponent<RectTransform>()) return rt->WorldRect().center();
    return std::nullopt;
}

// The audit setting is read once, here, so a scene value changed later has no effect on this
// driver. The output stream is not owned and must outlive it.
Driver::Driver(DriverHooks hooks, float frameDtSec, std::ostream& out)
    : hooks_(std::move(hooks)), frameDtSec_(frameDtSec), out_(out) {
    audit_.SetOn(Application::SceneValue("wakeAudit") == "on");
}

// The audit needs to see both sides of every frame, so commands run their frames through here and
// not on the engine directly. A count of 0 does nothing.
void Driver::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        audit_.BeforeFrame(frameDtSec_);
        Engine::Current().Frame(frameDtSec_);
        audit_.AfterFrame();
    }
}

// Use the reference before running further frames, as a frame may destroy the object.
GameObject& Driver::Object(const std::string& path) {
    GameObject* o = Engine::Current().FindObject(path);
    if (!o) Fail("no object at '" + path + "'");
    return *o;
}

// Recursive. Whatever Describe writes for a component becomes a property name that Expect can
// check. Inactive children are kept, marked by activeInHierarchy, while destroyed ones are left
// out; the object passed in is not tested, so that is up to the caller.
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
        if (c.get() == KeyFocus::Focused()) cj["focused"] = true;  // written on the focused one only
        comps.push_back(std::move(cj));
    }
    auto& kids = j["children"] = nlohmann::json::array();
    for (auto& child : object.children())
        if (!child->isDestroyed()) kids.push_back(Dump(*child));
    return j;
}

// The point is worked out once, before the press, so the release lands on the same spot even if
// the object moved in the frame between. A separate release command works it out afresh.
void Driver::Tap(const std::string& path, bool down, bool up) {
    GameObject& o = Object(path);
    std::optional<Vec2> at = TapPoint(o);
    if (!at) Bad("'" + o.Path() + "' has no rectangle to tap");
    TapAt(*at, down, up);
}

// Down and up each get a frame of their own, so a full tap moves the game on by two frames.
void Driver::TapAt(Vec2 p, bool down, bool up) {
    // The press goes through hit testing: whatever lies on top at that point takes it.
    if (down) {
        Engine::Current().input().QueuePointer({PointerPhase::Down, p});
        RunFrames(1);
    }
    if (up) {
        Engine::Current().input().QueuePointer({PointerPhase::Up, p});
        RunFrames(1);
    }
}

void Driver::Expect(const std::vector<std::string>& w, const std::string& line) {
    if (w.size() < 3) Bad("expect needs a path and a property");
    const std::string& what = w[2];
    // Tested before Object is called, because Object fails the script when nothing is found, which
    // is the very result wanted here.
    if (what == "missing") {
        if (Engine::Current().FindObject(w[1])) Fail("expected no object at '" + w[1] + "'");
        return;
    }
    GameObject& o = Object(w[1]);
    if (what == "exists") return;
    if (what == "active" || what == "inactive") {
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
        // A string is compared without its JSON quotes, anything else as JSON text, such as true
        // or 12. One component with the wanted value is enough; when none has it, the message
        // shows the first value seen.
        std::string got = c[what].is_string() ? c[what].get<std::string>() : c[what].dump();
        if (got == want) return;
        seen.push_back(got);
    }
    if (seen.empty()) Fail("'" + w[1] + "' has no field '" + what + "'");
    Fail(Format("expected %s of '%s' to be \"%s\", got \"%s\"", what.c_str(), w[1].c_str(), want.c_str(), seen[0].c_str()));
}

// ---- the commands ----
// One handler a command (several names may share one, told apart by `cmd`); the table below maps a
// name to its handler and the fewest arguments it takes.

void Driver::Frames(const Line& l) { RunFrames(int(Whole(l.w[1], 0, kMaxRunSec / frameDtSec_, "a frame count"))); }

void Driver::Seconds(const Line& l) {
    double sec = Between(l.w[1], 0, kMaxRunSec, "seconds");
    if (l.cmd() == "realseconds") {
        // Counts frames by their fixed length whatever the time scale is. The small amount taken
        // off keeps a quotient less than a millionth above a whole number from costing an extra
        // frame.
        RunFrames(int(std::ceil(sec / frameDtSec_ - 1e-6)));
        return;
    }
    double until = Time::time() + sec - 1e-9;
    // Leaves room for slowed time: 2 seconds at 1/60 s a frame allow 120 * 4 + 1000 = 1480 frames.
    // After that the loop gives up, so a time scale of 0 ends in a failure and not in an endless
    // run.
    int guard = int(std::ceil(sec / frameDtSec_)) * 4 + 1000;
    while (Time::time() < until && guard-- > 0) RunFrames(1);
    if (Time::time() < until) Fail("game time did not advance (is the time scale 0?)");
}

// tap does both halves, press leaves out the up and release the down. The path is the rest of the
// line, so it may hold spaces.
void Driver::TapCommand(const Line& l) { Tap(RestAfter(l.text, 1), l.cmd() != "release", l.cmd() != "press"); }

void Driver::TapAtCommand(const Line& l) {
    TapAt({float(Between(l.w[1], -kMaxCoord, kMaxCoord, "x")), float(Between(l.w[2], -kMaxCoord, kMaxCoord, "y"))}, true, true);
}

void Driver::PressKeys(const std::vector<Key>& keys, bool down, bool up) {
    // Held together: all go down in one frame, the last first up in the next (shift+tab).
    if (down) {
        for (Key key : keys) Engine::Current().input().QueueKey(key, true);
        RunFrames(1);
    }
    if (up) {
        for (auto it = keys.rbegin(); it != keys.rend(); ++it) Engine::Current().input().QueueKey(*it, false);
        RunFrames(1);
    }
}

void Driver::KeyCommand(const Line& l) {
    // One key, or keys held together written with a + between them: "shift+tab".
    std::vector<Key> keys;
    const std::string& name = l.w[1];
    // For shift+tab the rounds take characters 0 to 4 and 6 to 8, then start becomes 10 and the
    // loop ends. With <= a trailing plus still yields one last, empty name to look up instead of
    // being passed over.
    for (size_t start = 0; start <= name.size();) {
        size_t plus = std::min(name.find('+', start), name.size());
        Key key = KeyFromName(std::string_view(name).substr(start, plus - start));
        if (key == Key::None) Bad("unknown key " + name);
        keys.push_back(key);
        start = plus + 1;
    }
    // Reached only when every name is known, so a misspelt second key does not leave the first one
    // held down.
    PressKeys(keys, l.cmd() != "keyup", l.cmd() != "keydown");
}

void Driver::Type(const Line& l) {
    // Each letter as `key` presses it: down and up, a frame each. Checked whole before the first key.
    const std::string& word = l.w[1];
    if (l.w.size() > 2) Bad("type takes one word (letters and digits); use a key line for return or space");
    for (char c : word)
        if (!std::isalnum(static_cast<unsigned char>(c))) Bad(Format("type takes letters and digits, got '%c' in %s", c, word.c_str()));
    // Two frames a letter: ab1 takes six.
    for (char c : word) PressKeys({KeyFromName(std::string_view(&c, 1))}, true, true);
}

// The table asks for two arguments, so w[2] exists in both forms; set counts the remaining ones
// itself. An empty string is set by writing a pair of quotes, which counts as the fifth word and
// is stripped by RestAfter.
void Driver::Pref(const Line& l) {
    const auto& w = l.w;
    if (w[1] == "get") {
        out_ << w[2] << " = " << PrefText(w[2]) << "\n";
    } else if (w[1] == "set") {
        if (w.size() < 5) Bad("pref set KEY int|float|string VALUE");
        std::string value = RestAfter(l.text, 4);
        if (w[3] == "int") Prefs::SetInt(w[2], std::int32_t(Whole(value, INT32_MIN, INT32_MAX, "an int preference")));
        else if (w[3] == "float") Prefs::SetFloat(w[2], float(Between(value, -FLT_MAX, FLT_MAX, "a float preference")));
        else if (w[3] == "string") Prefs::SetString(w[2], value);
        else Bad("pref set KEY int|float|string VALUE");
    } else {
        Bad("pref get KEY, or pref set KEY TYPE VALUE");
    }
}

// Compares text, not type: an int 3 and a string 3 both match 3, while a float 0.5 does not match
// 0.50.
void Driver::ExpectPref(const Line& l) {
    std::string want = RestAfter(l.text, 2);
    std::string got = PrefText(l.w[1]);
    if (got != want) Fail(Format("expected pref %s = \"%s\", got \"%s\"", l.w[1].c_str(), want.c_str(), got.c_str()));
}

void Driver::ExpectLog(const Line& l) {
    std::string want = RestAfter(l.text, 1);
    for (auto& line : Log::Captured())
        if (line.text.find(want) != std::string::npos) return;
    Fail("no log line contains \"" + want + "\"");
}

void Driver::ExpectClipboard(const Line& l) {
    const std::string want = RestAfter(l.text, 1);
    if (Clipboard::lastText().find(want) == std::string::npos)
        Fail("the clipboard holds \"" + Clipboard::lastText() + "\", not \"" + want + "\"");
}

void Driver::ExpectClipboardIs(const Line& l) {
    // The whole text, its line breaks written as \n (a script line holds one line).
    std::string want;
    const std::string written = RestAfter(l.text, 1);
    for (size_t i = 0; i < written.size(); ++i) {
        // Only a backslash followed by n becomes a line break, and the extra step skips the n. Any
        // other backslash is kept, also one that ends the text.
        if (written[i] == '\\' && i + 1 < written.size() && written[i + 1] == 'n') want += '\n', ++i;
        else want += written[i];
    }
    if (Clipboard::lastText() != want)
        Fail("the clipboard holds \"" + Clipboard::lastText() + "\", not exactly \"" + want + "\"");
}

void Driver::ExpectFocused(const Line& l) {
    Component* focused = KeyFocus::Focused();
    const std::string seen = focused ? focused->gameObject().Path() : "none";
    if (l.w[1] == "none") {
        if (focused) Fail("expected no focus, got '" + seen + "'");
        return;
    }
    // Compares objects, so focus on any component of the named object passes. The path is looked
    // up only when something has the focus; otherwise the failure speaks of the focus even if the
    // path does not exist.
    if (!focused || &focused->gameObject() != &Object(l.w[1]))
        Fail("expected the focus on '" + l.w[1] + "', got '" + seen + "'");
}

void Driver::ExpectNoErrors(const Line&) {
    for (auto& line : Log::Captured())
        if (line.level == LogLevel::Error) Fail("an error was logged: " + line.text);
}

namespace {

// Paths of the shown objects under `object` (its dump) with a component that says it overflows.
void CollectOverflows(const nlohmann::json& object, std::vector<std::string>& found) {
    // Nothing below a hidden object can be shown, so the whole branch is dropped.
    if (!object["activeInHierarchy"].get<bool>()) return;
    for (auto& c : object["components"])
        if (c.value("overflow", false))
            found.push_back(object["path"].get<std::string>() + " \"" + c.value("text", std::string()) + "\"");
    for (auto& child : object["children"]) CollectOverflows(child, found);
}

}  // namespace

void Driver::ExpectNoOverflow(const Line& l) {
    std::vector<std::string> found;
    if (l.w.size() > 1) {
        CollectOverflows(Dump(Object(RestAfter(l.text, 1))), found);
    } else {
        // Destroyed top objects are skipped here because Dump leaves out destroyed children only,
        // not the object it is given.
        for (Scene* s : Engine::Current().LiveScenes())
            for (auto& top : s->root().children())
                if (!top->isDestroyed()) CollectOverflows(Dump(*top), found);
    }
    if (found.empty()) return;
    std::string list;
    for (auto& f : found) list += "\n  " + f;
    Fail(Format("%zu label(s) overflow their rectangle:%s", found.size(), list.c_str()));
}

// The last branch stands for lowmemory, which holds as long as the table sends just these three
// names here.
void Driver::AppEvent(const Line& l) {
    if (l.cmd() == "focus") Engine::Current().SendApplicationFocus(OnOff(l.w[1]));
    else if (l.cmd() == "pause") Engine::Current().SendApplicationPause(OnOff(l.w[1]));
    else Application::SendLowMemory();
}

void Driver::Screen(const Line& l) {
    // screen W H [safe X Y W H]: the screen size in pixels and its safe area (y up).
    const auto& w = l.w;
    Vec2 size{float(Number(w[1])), float(Number(w[2]))};
    if (size.x <= 0 || size.y <= 0) Bad("screen W H wants a positive size");
    // Without the safe part the whole screen is safe, so a plain screen line also undoes a safe
    // area set before.
    Rect safe{0, 0, size.x, size.y};
    if (w.size() > 3) {
        if (w.size() != 8 || w[3] != "safe") Bad("screen W H [safe X Y W H]");
        safe = {float(Number(w[4])), float(Number(w[5])), float(Number(w[6])), float(Number(w[7]))};
    }
    Application::SetScreen(size, safe);
}

void Driver::TimeScale(const Line& l) { Time::SetTimeScale(float(Between(l.w[1], 0, kMaxTimeScale, "the time scale"))); }

void Driver::Clock(const Line& l) {
    // clock DDMMYYYY HHMMSS: the local clock jumps there now and runs on with real time.
    auto digits = [](const std::string& s, size_t n) {
        return s.size() == n && s.find_first_not_of("0123456789") == std::string::npos;
    };
    if (!digits(l.w[1], 8) || !digits(l.w[2], 6)) Bad("clock DDMMYYYY HHMMSS");
    Application::SetSceneValue("localClock", l.w[1] + " " + l.w[2]);
    // Stored beside the pinned time so that the time run since can be worked out; Restart sets it
    // to 0 because real time begins again.
    Application::SetSceneValue("localClockSinceSec", Format("%.6f", Time::realtimeSinceStartup()));
}

void Driver::Ad(const Line& l) {
    if (l.w[1] != "complete" && l.w[1] != "close") Bad("ad complete|close");
    if (!MediationService::DriverCommand(l.w[1])) Fail("no advertisement is on screen");
    // Gives the game a frame to act on the outcome before the next line looks at it.
    RunFrames(1);
}

void Driver::Restart(const Line&) {
    // Real time starts again with the new run: a pinned clock runs on from where it was pinned.
    Application::SetSceneValue("localClockSinceSec", "0");
    // Both of these hooks must be set, as neither is tested first. The clock value above is
    // written before boot so that startup code already finds the new starting point.
    hooks_.shutdown();
    hooks_.boot();
    RunFrames(1);
}

void Driver::DumpCommand(const Line& l) {
    if (l.w.size() > 1) {
        out_ << Dump(Object(RestAfter(l.text, 1))).dump(2) << "\n";
        return;
    }
    nlohmann::json all = nlohmann::json::array();
    for (Scene* s : Engine::Current().LiveScenes())
        for (auto& top : s->root().children()) all.push_back(Dump(*top));
    out_ << all.dump(2) << "\n";
}

void Driver::Screenshot(const Line& l) {
    const std::string file = RestAfter(l.text, 1);
    // A hook that is not set fails the line just like one that reports failure.
    if (!hooks_.screenshot || !hooks_.screenshot(file)) Fail("screenshot failed: " + file);
}

void Driver::ExpectContrast(const Line& l) {
    const double least = Between(l.w[1], 1, 21, "a contrast ratio");
    const std::string path = RestAfter(l.text, 2);
    std::vector<const GameObject*> roots;
    if (!path.empty()) {
        GameObject& o = Object(path);
        // ContrastCheck::Labels does not look at whether a root's ancestors are active, so a named
        // object inside a hidden parent has to be refused here.
        if (!o.activeInHierarchy()) Fail("'" + path + "' is not shown");
        roots.push_back(&o);
    } else {
        for (Scene* s : Engine::Current().LiveScenes())
            for (auto& top : s->root().children()) roots.push_back(top.get());
    }
    Bitmap frame;
    if (!hooks_.render || !hooks_.render(frame)) Fail("the frame could not be rendered");
    std::vector<ContrastCheck::Reading> readings = ContrastCheck::Labels(roots, frame);
    // Finding no label is a failure, or a mistyped or empty screen would pass. It also guarantees
    // that readings.front() below exists.
    if (readings.empty()) Fail("no label shown under '" + (path.empty() ? std::string("the scenes") : path) + "'");
    std::sort(readings.begin(), readings.end(), [](const auto& a, const auto& b) { return a.ratio < b.ratio; });
    const auto hex = [](Rgba8 c) { return Format("#%02X%02X%02X", c.r, c.g, c.b); };
    const auto describe = [&](const ContrastCheck::Reading& r) {
        return Format("%.2f:1 at %s (\"%s\", %s on %s)", r.ratio, r.path.c_str(), r.text.c_str(), hex(r.ink).c_str(),
                      hex(r.background).c_str());
    };
    out_ << "contrast: " << readings.size() << " labels, the lowest " << describe(readings.front()) << "\n";
    std::string low;
    size_t below = 0;
    // All labels below the limit are counted but only five are written out; the sort above makes
    // those the worst five. With 8 low among 40, the message says 8 of 40 and lists 5.
    for (const auto& r : readings)
        if (r.ratio < least && ++below <= 5) low += "\n  " + describe(r);
    if (below) Fail(Format("%zu of %zu labels below %.2f:1:%s", below, readings.size(), least, low.c_str()));
}

void Driver::Echo(const Line& l) { out_ << RestAfter(l.text, 1) << "\n"; }

// Only raises a flag: Run tests it before reading the next line, and the audit's verdict still
// counts.
void Driver::Quit(const Line&) { quit_ = true; }

void Driver::ExpectCommand(const Line& l) { Expect(l.w, l.text); }

/// Commands that only run frames or look: a sleeping loop would not have woken for them.
static bool Watches(const std::string& cmd) {
    static const char* const kWatching[] = {"frames", "seconds", "realseconds", "dump", "screenshot", "echo", "quit"};
    // A prefix test, so a new expect command is covered by its name alone. Any other new command
    // counts as touching the game unless it is added to the list.
    if (cmd.rfind("expect", 0) == 0) return true;
    return std::any_of(std::begin(kWatching), std::end(kWatching), [&](const char* w) { return cmd == w; });
}

// Built on the first call and kept. The argument count leaves out the command word itself;
// handlers listed with 0 check for themselves what they need.
const std::vector<Driver::Command>& Driver::Commands() {
    // name, fewest arguments, handler; docs/driver.md lists them with their arguments.
    static const std::vector<Command> table = {
        {"frames", 1, &Driver::Frames},
        {"seconds", 1, &Driver::Seconds},
        {"realseconds", 1, &Driver::Seconds},
        {"tap", 1, &Driver::TapCommand},
        {"press", 1, &Driver::TapCommand},
        {"release", 1, &Driver::TapCommand},
        {"tapat", 2, &Driver::TapAtCommand},
        {"key", 1, &Driver::KeyCommand},
        {"keydown", 1, &Driver::KeyCommand},
        {"keyup", 1, &Driver::KeyCommand},
        {"type", 1, &Driver::Type},
        {"pref", 2, &Driver::Pref},
        {"expect-pref", 2, &Driver::ExpectPref},
        {"expect", 0, &Driver::ExpectCommand},
        {"expect-log", 0, &Driver::ExpectLog},
        {"expect-clipboard", 0, &Driver::ExpectClipboard},
        {"expect-clipboard-is", 0, &Driver::ExpectClipboardIs},
        {"expect-no-errors", 0, &Driver::ExpectNoErrors},
        {"expect-contrast", 1, &Driver::ExpectContrast},
        {"expect-focused", 1, &Driver::ExpectFocused},
        {"expect-no-overflow", 0, &Driver::ExpectNoOverflow},
        {"focus", 1, &Driver::AppEvent},
        {"pause", 1, &Driver::AppEvent},
        {"lowmemory", 0, &Driver::AppEvent},
        {"screen", 2, &Driver::Screen},
        {"timescale", 1, &Driver::TimeScale},
        {"clock", 2, &Driver::Clock},
        {"ad", 1, &Driver::Ad},
        {"restart", 0, &Driver::Restart},
        {"dump", 0, &Driver::DumpCommand},
        {"screenshot", 1, &Driver::Screenshot},
        {"echo", 0, &Driver::Echo},
        {"quit", 0, &Driver::Quit},
    };
    return table;
}

// Expects at least one word, which Run ensures by skipping blank lines.
void Driver::Execute(const std::vector<std::string>& w, const std::string& line) {
    const std::string& cmd = w[0];
    for (const Command& c : Commands()) {
        if (cmd != c.name) continue;
        if (w.size() < c.minArgs + 1) Bad(cmd + " needs " + std::to_string(c.minArgs) + " argument(s)");
        // Told before the handler starts, because handlers such as tap run frames themselves and
        // those frames must already count as asked for.
        if (!Watches(cmd)) audit_.Touched();
        (this->*c.run)(Line{w, line});
        return;
    }
    Bad("unknown command '" + cmd + "'");
}

int Driver::Run(std::istream& script, const std::string& scriptName) {
    std::string line;
    int number = 0;
    while (!quit_ && std::getline(script, line)) {
        // Blank and comment lines are counted too, so the number in a message matches the script's
        // own line.
        ++number;
        auto words = Split(line);
        if (words.empty() || words[0][0] == '#') continue;
        try {
            Execute(words, line);
        } catch (const ScriptError& e) {
            std::fprintf(stderr, "%s:%d: %s\n", scriptName.c_str(), number, e.message.c_str());
            Log::Error(Format("driver: %s:%d: %s", scriptName.c_str(), number, e.message.c_str()));
            // The first failing line ends the run, without a look at the audit's reports.
            return e.code;
        }
    }
    // Reached at the end of the script or after quit, so a run in which every command succeeded
    // can still return 1.
    if (audit_.reports() > 0) {
        std::fprintf(stderr, "%s: %d frames changed the picture though nothing asked for them (see the log)\n",
                     scriptName.c_str(), audit_.reports());
        return 1;
    }
    return 0;
}

}  // namespace rungle
