#include "platform/backends/sdl/DesktopLoop.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Haptics.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/WindowGeometry.h"
#include "platform/audio/AudioMixer.h"
#include "platform/backends/sdl/SdlAudio.h"
#include "platform/backends/sdl/SdlHaptics.h"
#include "platform/backends/sdl/StderrToLog.h"
#include "platform/render/CanvasScaler.h"

namespace rungle {
namespace {

/// The log file the player is pointed to.
std::string LogName() {
    std::string path = Log::FilePath();
    return path.empty() ? std::string("rungle.log") : path;
}

/// Window pixels → canvas units (y up), through the same letterbox the drawing uses.
Vec2 ToCanvas(float xPx, float yPx, int wPx, int hPx) {
    return CanvasScaler::Fit(wPx, hPx).WindowToLayout({xPx, yPx});
}

Key FromSdl(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) return Key('a' + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9) return Key('0' + (code - SDLK_0));
    if (code >= SDLK_KP_1 && code <= SDLK_KP_9) return Key('1' + (code - SDLK_KP_1));
    if (code == SDLK_KP_0) return Key::Num0;
    switch (code) {
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_SPACE: return Key::Space;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_TAB: return Key::Tab;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return Key::Shift;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        default: return Key::None;
    }
}

/// Feeds one SDL event to the engine; false when the window is closing. `pointScale` turns
/// window points into renderer pixels (they differ on high-density displays).
bool Translate(const SDL_Event& e, Engine& engine, int w, int h, float pointScale) {
    switch (e.type) {
        case SDL_QUIT: return false;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                engine.input().QueuePointer({e.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up,
                                             ToCanvas(e.button.x * pointScale, e.button.y * pointScale, w, h)});
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                engine.input().QueuePointer({PointerPhase::Move, ToCanvas(e.motion.x * pointScale, e.motion.y * pointScale, w, h)});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            PointerPhase phase = e.type == SDL_FINGERDOWN ? PointerPhase::Down
                                 : e.type == SDL_FINGERUP ? PointerPhase::Up : PointerPhase::Move;
            engine.input().QueuePointer({phase, ToCanvas(e.tfinger.x * w, e.tfinger.y * h, w, h)});
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (Key k = FromSdl(e.key.keysym.sym); k != Key::None) engine.input().QueueKey(k, e.type == SDL_KEYDOWN);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine.SendApplicationFocus(true);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine.SendApplicationFocus(false);
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) engine.SendApplicationPause(true);
            if (e.window.event == SDL_WINDOWEVENT_RESTORED) engine.SendApplicationPause(false);
            break;
        default: break;
    }
    return true;
}

/// Opens the sound device, keeping the sound system's own complaints off the terminal; the
/// player hears of a missing device once, in one line.
void OpenAudio() {
    bool open = false;
    {
        StderrToLog alsa("audio");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            auto device = SdlAudio::Open();
            open = device != nullptr;
            AudioMixer::Get().SetDevice(std::move(device));
        } else {
            Log::Info(Format("audio: no audio system (%s)", SDL_GetError()));
        }
    }
    if (!open) Log::Warning(Format("no sound device found; playing without sound (details in %s)", LogName().c_str()));
}

std::vector<RectI> UsableAreas() {
    std::vector<RectI> areas;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect r;
        if (SDL_GetDisplayUsableBounds(i, &r) == 0 && r.w > 0 && r.h > 0) areas.push_back({r.x, r.y, r.w, r.h});
    }
    return areas;
}

/// The window's geometry while it is a normal window; nullopt while maximised, full screen or
/// minimised, whose sizes are not the ones to open with next time. The position is the frame's:
/// a window manager places a new window's frame where it is asked, so saving the inside's
/// position would move the window down by its title bar on every start.
std::optional<WindowGeometry> NormalGeometry(SDL_Window* window) {
    Uint32 flags = SDL_GetWindowFlags(window);
    if (flags & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED | SDL_WINDOW_FULLSCREEN)) return std::nullopt;
    WindowGeometry g;
    SDL_GetWindowPosition(window, &g.rect.x, &g.rect.y);
    SDL_GetWindowSize(window, &g.rect.w, &g.rect.h);
    int top = 0, left = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, nullptr, nullptr) == 0) {
        g.rect.x -= left;
        g.rect.y -= top;
    }
    return g;
}

/// The event type that wakes the loop for work posted from another thread.
std::atomic<Uint32> wakeEventType{0};

void WakeLoop() {
    SDL_Event e{};
    e.type = wakeEventType.load();
    SDL_PushEvent(&e);  // thread-safe; a full queue wakes the loop anyway
}

/// SDL_WaitEventTimeout's "until an event" and its longest timed wait (a day: past it the
/// milliseconds would not fit).
constexpr int kUntilEvent = -1;
constexpr double kLongestWaitSec = 24 * 3600;

/// Milliseconds to sleep for events before the next frame, `sinceFrameSec` after the last one
/// began; kUntilEvent when nothing is due. A picture that changes is presented every frame (the
/// present waits for the display); otherwise the loop runs no faster than the target frame rate
/// and sleeps until the engine's next timed wait or, with nothing due, until an event.
int SleepMs(bool redrawing, const FrameWait& next, double sinceFrameSec) {
    if (redrawing) return 0;
    if (next.kind == FrameWait::Kind::Event) return kUntilEvent;
    double frameSec = 1.0 / std::max(1, Time::targetFrameRate());
    double untilSec = next.kind == FrameWait::Kind::Now ? frameSec : std::max(frameSec, next.inSec);
    untilSec = std::min(untilSec, kLongestWaitSec) - sinceFrameSec;
    return untilSec > 0 ? int(std::ceil(untilSec * 1000)) : 0;
}

/// Waits for the first event of the next frame for `waitMs` (kUntilEvent: for as long as it
/// takes); the seconds slept, which the frame counts in full, go to `sleptSec`.
bool WaitForEvent(SDL_Event& e, int waitMs, double tickSec, double& sleptSec) {
    sleptSec = 0;
    if (waitMs == 0) return SDL_PollEvent(&e) != 0;
    Uint64 before = SDL_GetPerformanceCounter();
    bool got = waitMs == kUntilEvent ? SDL_WaitEvent(&e) != 0 : SDL_WaitEventTimeout(&e, waitMs) != 0;
    sleptSec = double(SDL_GetPerformanceCounter() - before) * tickSec;
    // A timed wait that overslept (the process was stopped meanwhile) counts only as planned.
    if (waitMs != kUntilEvent) sleptSec = std::min(sleptSec, waitMs / 1000.0);
    return got;
}

/// SDL's own log messages go to our log (information), not to stderr.
void RouteSdlLog() {
    SDL_LogSetOutputFunction([](void*, int, SDL_LogPriority, const char* message) { Log::Info(Format("sdl: %s", message)); },
                             nullptr);
}

}  // namespace

int RunDesktop(const DesktopHooks& hooks, const std::string& dataFolder) {
    RouteSdlLog();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Warning(Format("cannot open the display (%s); without one, try: xvfb-run -s '-screen 0 1280x1024x24' rungle",
                            SDL_GetError()));
        return 1;
    }
    // Sound and controller rumble are extras: without them the game runs silent and still.
    OpenAudio();
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) Haptics::SetDevice(std::make_unique<SdlHaptics>());
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    auto areas = UsableAreas();
    WindowGeometry place = WindowGeometry::Fit(WindowGeometry::Load(dataFolder), areas);
    SDL_Window* window = SDL_CreateWindow("Rungle", place.rect.x, place.rect.y, place.rect.w, place.rect.h,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer) {
        Log::Warning(Format("cannot open a window (%s)", SDL_GetError()));
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
        return 1;
    }
    // Smaller than this the phone layout's text becomes unreadable; a smaller display gets all of it.
    RectI area = areas.empty() ? place.rect : areas.front();
    SDL_SetWindowMinimumSize(window, std::min(WindowGeometry::MIN_WIDTH, area.w), std::min(WindowGeometry::MIN_HEIGHT, area.h));
    Log::Info(Format("window: %dx%d at %d,%d", place.rect.w, place.rect.h, place.rect.x, place.rect.y));
    WindowGeometry lastNormal = place;
    // The canvas takes the window's shape; the screens lay themselves out for it when built.
    auto tellScreen = [renderer] {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        if (w > 0 && h > 0) Application::SetScreen({float(w), float(h)}, {0, 0, float(w), float(h)});
    };
    tellScreen();
    wakeEventType = SDL_RegisterEvents(1);
    if (wakeEventType != Uint32(-1)) Engine::SetWakeHook(WakeLoop);
    hooks.boot();
    const double tickSec = 1.0 / double(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    bool running = true;
    bool drawn = false;
    while (running) {
        bool redrawing = !drawn || !hooks.needsRedraw || hooks.needsRedraw();
        SDL_Event e;
        // Idle: sleep until an event comes or the engine has something due.
        double sinceFrameSec = double(SDL_GetPerformanceCounter() - last) * tickSec;
        FrameWait next = redrawing ? FrameWait::Now() : Engine::Current().NextFrameWait();
        if (double pumpSec = hooks.pumpEverySec ? hooks.pumpEverySec() : 0; pumpSec > 0)
            next = next.Sooner(FrameWait::In(pumpSec));
        int waitMs = SleepMs(redrawing, next, sinceFrameSec);
        double sleptSec = 0;
        bool gotEvent = WaitForEvent(e, waitMs, tickSec, sleptSec);
        int w, h, winW, winH;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        SDL_GetWindowSize(window, &winW, &winH);
        float pointScale = winW > 0 ? float(w) / float(winW) : 1.0f;
        bool exposed = false;  // the window system lost our pixels: draw even an unchanged frame
        if (gotEvent) {
            do {
                if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) tellScreen();
                if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_MOVED ||
                                                  e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
                    if (auto g = NormalGeometry(window)) lastNormal = *g;
                if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                                  e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
                    exposed = true;
                running = Translate(e, Engine::Current(), w, h, pointScale) && running;
            } while (SDL_PollEvent(&e));
        }
        if (hooks.pump && hooks.pump()) {
            SDL_RestoreWindow(window);
            SDL_RaiseWindow(window);
        }
        Uint64 now = SDL_GetPerformanceCounter();
        double dt = double(now - last) * tickSec;
        last = now;
        Engine::Current().Frame(dt, sleptSec);
        // An idle screen is not drawn again: its picture is built and found unchanged.
        bool changed = !hooks.prepare || hooks.prepare(w, h);
        if (drawn && !changed && !exposed) continue;
        if (hooks.draw) hooks.draw(renderer, w, h);
        SDL_RenderPresent(renderer);
        drawn = true;
    }
    if (auto g = NormalGeometry(window)) lastNormal = *g;
    lastNormal.Save(dataFolder);
    hooks.shutdown();
    Engine::SetWakeHook(nullptr);
    AudioMixer::Get().SetDevice(nullptr);
    Haptics::SetDevice(nullptr);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

}  // namespace rungle
