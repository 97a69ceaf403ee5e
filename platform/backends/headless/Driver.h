#pragma once
// Driver: the headless driver's script runner. One command a line (see docs/driver.md): run
// frames or seconds, tap objects through the same hit testing as a pointer, press keys, read and
// set preferences, send focus and pause, restart the app, dump the scene tree as JSON, take a
// screenshot, and check expectations (the contrast of the labels on the rendered frame among them). A malformed line or a failed expectation stops the script
// with its line number. Time is virtual: every frame lasts `frameDtSec` of real time.
#include <functional>
#include <istream>
#include <ostream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/Input.h"
#include "platform/Math.h"
#include "platform/backends/headless/WakeAudit.h"

namespace rungle {

class GameObject;
struct Bitmap;

struct DriverHooks {
    std::function<void()> boot;      ///< builds the app (engine, stores, first scene)
    std::function<void()> shutdown;  ///< tears it all down, as a player closing the app
    /// Renders the current frame to a PNG; false (with a log line) when it cannot.
    std::function<bool(const std::string& path)> screenshot;
    /// Renders the current frame into the bitmap, as a screenshot would; false when it cannot.
    std::function<bool(Bitmap& frame)> render;
};

class Driver {
public:
    Driver(DriverHooks hooks, float frameDtSec, std::ostream& out);
    /// Runs the script; 0 when every line ran, 1 when an expectation failed, 2 on a bad line.
    int Run(std::istream& script, const std::string& scriptName);
    /// Runs frames of the virtual clock.
    void RunFrames(int count);

    /// The JSON dump of an object and its subtree.
    static nlohmann::json Dump(const GameObject& object);
    /// Where a tap on the object lands (layout units): its pointer target's centre, else its
    /// rectangle's; nullopt for an object with neither.
    static std::optional<Vec2> TapPoint(const GameObject& object);

private:
    struct Failure {
        int code;
        std::string message;
    };
    /// One script line: its words (the command first) and the whole text.
    struct Line {
        const std::vector<std::string>& w;
        const std::string& text;
        const std::string& cmd() const { return w[0]; }
    };
    struct Command {
        const char* name;
        size_t minArgs;
        void (Driver::*run)(const Line&);
    };
    static const std::vector<Command>& Commands();

    void Execute(const std::vector<std::string>& words, const std::string& rest);
    void PressKeys(const std::vector<Key>& keys, bool down, bool up);

    void Frames(const Line&);
    void Seconds(const Line&);
    void TapCommand(const Line&);
    void TapAtCommand(const Line&);
    void KeyCommand(const Line&);
    void Type(const Line&);
    void Pref(const Line&);
    void ExpectCommand(const Line&);
    void ExpectPref(const Line&);
    void ExpectLog(const Line&);
    void ExpectClipboard(const Line&);
    void ExpectClipboardIs(const Line&);
    void ExpectNoErrors(const Line&);
    void ExpectContrast(const Line&);
    void ExpectFocused(const Line&);
    void ExpectNoOverflow(const Line&);
    void AppEvent(const Line&);
    void Screen(const Line&);
    void TimeScale(const Line&);
    void Clock(const Line&);
    void Ad(const Line&);
    void Restart(const Line&);
    void DumpCommand(const Line&);
    void Screenshot(const Line&);
    void Echo(const Line&);
    void Quit(const Line&);
    void Tap(const std::string& path, bool down, bool up);
    void TapAt(Vec2 point, bool down, bool up);
    void Expect(const std::vector<std::string>& words, const std::string& rest);
    GameObject& Object(const std::string& path);

    DriverHooks hooks_;
    float frameDtSec_;
    std::ostream& out_;
    bool quit_ = false;
    WakeAudit audit_;
};

}  // namespace rungle
