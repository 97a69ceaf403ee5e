#include "platform/backends/web/WebLoop.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/backends/headless/Driver.h"
#include "platform/backends/web/WebAudio.h"
#include "platform/render/CanvasScaler.h"

extern "C" void rungle_page_install();
extern "C" void rungle_page_wake();

namespace rungle {
namespace {

constexpr int kStillFramesBeforeIdle = 8;  ///< unchanged frames before the loop sleeps
/// rungle_web_frame's answers besides a timer's milliseconds.
constexpr int kNextAnimationFrame = 0;
constexpr int kUntilEvent = -1;
constexpr double kLongestWaitMs = 24 * 3600 * 1000.0;  ///< a day: past it the milliseconds would not fit

struct LoopState {
    WebHooks hooks;
    bool booted = false;
    int widthPx = 0, heightPx = 0;
    double lastMs = -1;
    double plannedMs = 0;  ///< how long the page was told to sleep after the last frame
    int stillFrames = 0;
    bool exposed = true;  ///< the canvas was resized or shown again: draw even an unchanged frame
    int presents = 0;
};

LoopState& L() {
    static LoopState state;
    return state;
}

Key FromCode(int code) {
    if (code >= 'a' && code <= 'z') return Key(code);
    if (code >= 'A' && code <= 'Z') return Key(code - 'A' + 'a');
    if (code >= '0' && code <= '9') return Key(code);
    switch (code) {
        case 8: return Key::Backspace;
        case 9: return Key::Tab;
        case 13: return Key::Return;
        case 27: return Key::Escape;
        case 32: return Key::Space;
        case 127: return Key::Delete;
        default: break;
    }
    // The keys without a character come as their own numbers (rungle_web.js names them).
    if (code >= int(Key::Shift) && code <= int(Key::Right)) return Key(code);
    return Key::None;
}

Engine* Running() { return L().booted ? Engine::CurrentOrNull() : nullptr; }

}  // namespace

void RunWeb(WebHooks hooks) {
    L().hooks = std::move(hooks);
    rungle_page_install();  // measures the canvas and calls rungle_web_resize before it returns
    Engine::SetWakeHook(rungle_page_wake);  // posted work (a worker's result) wakes a sleeping page
    L().hooks.boot();
    L().booted = true;
}

/// What the page waits for after a frame: the next animation frame while the picture moves or
/// something is due now, else a timer until the engine's next timed wait, else an event.
static int NextWaitMs(const Engine& engine, bool still) {
    if (!still) return kNextAnimationFrame;
    FrameWait next = engine.NextFrameWait();
    if (next.kind == FrameWait::Kind::Event) return kUntilEvent;
    if (next.kind == FrameWait::Kind::Now) return kNextAnimationFrame;
    double ms = std::min(next.inSec * 1000, kLongestWaitMs);
    return ms >= 1 ? int(std::ceil(ms)) : kNextAnimationFrame;
}

}  // namespace rungle

using namespace rungle;

extern "C" {

/// One frame at the browser's timestamp (`nowMs`, performance.now()'s clock). Answers when the next
/// is wanted: 0 at the next animation frame, a positive number of milliseconds for a timer, -1 not
/// before an event (input, a resize, the page shown again, posted work) wakes the page. The time the
/// page slept as told counts in full; the rest of a frame's time at most Time::kMaxDeltaSec.
EMSCRIPTEN_KEEPALIVE int rungle_web_frame(double nowMs) {
    Engine* engine = Running();
    if (!engine) return kUntilEvent;
    LoopState& s = L();
    double dtSec = s.lastMs < 0 ? 1.0 / 60.0 : std::max(0.0, (nowMs - s.lastMs) / 1000.0);
    s.lastMs = nowMs;
    engine->Frame(dtSec, std::min(dtSec, s.plannedMs / 1000.0));
    bool drawn = s.hooks.draw(s.widthPx, s.heightPx, s.exposed);
    s.exposed = false;
    if (drawn && ++s.presents == 1 && s.hooks.afterFirstPresent) s.hooks.afterFirstPresent();
    bool busy = drawn || s.hooks.needsRedraw();
    s.stillFrames = busy ? 0 : s.stillFrames + 1;
    int waitMs = NextWaitMs(*engine, s.stillFrames >= kStillFramesBeforeIdle);
    s.plannedMs = waitMs == kUntilEvent ? kLongestWaitMs : std::max(0, waitMs);
    return waitMs;
}

/// phase 0 down, 1 move, 2 up; position in canvas pixels (y down).
EMSCRIPTEN_KEEPALIVE void rungle_web_pointer(int phase, float xPx, float yPx) {
    Engine* engine = Running();
    if (!engine || L().widthPx <= 0) return;
    PointerPhase p = phase == 0 ? PointerPhase::Down : phase == 1 ? PointerPhase::Move : PointerPhase::Up;
    Vec2 at = CanvasScaler::Fit(L().widthPx, L().heightPx).WindowToLayout({xPx, yPx});
    engine->input().QueuePointer({p, at});
    L().stillFrames = 0;
}

/// code: a character ('a', '7', ' '), 8, 9, 13, 27, 127, or 272..276 for shift and the arrows
/// (Key's own numbers); answers 1 when the game takes the key.
EMSCRIPTEN_KEEPALIVE int rungle_web_key(int code, int down) {
    Engine* engine = Running();
    Key key = FromCode(code);
    if (!engine || key == Key::None) return 0;
    engine->input().QueueKey(key, down != 0);
    L().stillFrames = 0;
    return 1;
}

/// The canvas's size in device pixels and the safe area's insets (device pixels, y down).
EMSCRIPTEN_KEEPALIVE void rungle_web_resize(int widthPx, int heightPx, float left, float top, float right, float bottom) {
    if (widthPx <= 0 || heightPx <= 0) return;
    LoopState& s = L();
    s.widthPx = widthPx;
    s.heightPx = heightPx;
    s.exposed = true;
    s.stillFrames = 0;
    // The safe area in layout terms: y counts up from the bottom edge.
    Rect safe{left, bottom, float(widthPx) - left - right, float(heightPx) - top - bottom};
    Application::SetScreen({float(widthPx), float(heightPx)}, safe);
}

EMSCRIPTEN_KEEPALIVE void rungle_web_visibility(int visible) {
    WebAudio::SetSuspended(!visible);
    L().exposed = true;
    L().lastMs = -1;  // the time hidden is not a frame's time
    if (Engine* engine = Running()) engine->SendApplicationPause(!visible);
}

EMSCRIPTEN_KEEPALIVE void rungle_web_focus(int focused) {
    if (Engine* engine = Running()) engine->SendApplicationFocus(focused != 0);
}

/// The page is going away (hidden, reloaded, closed): run two more frames of no time, so that a
/// tap still queued is played and what the game saves "one frame later" (the chain, the
/// statistics) is written now. Preferences and files reach storage the moment they are set.
EMSCRIPTEN_KEEPALIVE void rungle_web_flush() {
    Engine* engine = Running();
    if (!engine) return;
    engine->Frame(0);
    engine->Frame(0);
}

EMSCRIPTEN_KEEPALIVE int rungle_web_presents() { return L().presents; }

/// The object at `path` as the driver dumps it, with "tapPx": where a tap on it lands in canvas
/// pixels (y down). Empty when there is no such object. For the console and the browser tests,
/// which then tap that point through the page's real touch path.
EMSCRIPTEN_KEEPALIVE const char* rungle_web_inspect(const char* path) {
    static std::string text;
    text.clear();
    Engine* engine = Running();
    GameObject* object = engine ? engine->FindObject(path) : nullptr;
    if (!object) return text.c_str();
    nlohmann::json j = Driver::Dump(*object);
    if (std::optional<Vec2> at = Driver::TapPoint(*object)) {
        RectF ref = CanvasScaler::FromLayout({at->x, at->y, 0, 0});
        Vec2 px = CanvasScaler::Fit(L().widthPx, L().heightPx).Transform().Apply(Vec2{ref.x, ref.y});
        j["tapPx"] = {px.x, px.y};
    }
    text = j.dump();
    return text.c_str();
}

}
