#include "platform/backends/sdl/DesktopLoop.h"

#include <SDL.h>

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace rungle {
namespace {

constexpr float kCanvasW = 1080, kCanvasH = 1920;

/// Window pixels → canvas units (y up), through the same letterbox the drawing uses.
Vec2 ToCanvas(float xPx, float yPx, int wPx, int hPx) {
    float scale = std::min(wPx / kCanvasW, hPx / kCanvasH);
    float offX = (wPx - kCanvasW * scale) / 2, offY = (hPx - kCanvasH * scale) / 2;
    return {(xPx - offX) / scale, kCanvasH - (yPx - offY) / scale};
}

Key FromSdl(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) return Key('a' + (code - SDLK_a));
    switch (code) {
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_SPACE: return Key::Space;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_DELETE: return Key::Delete;
        default: return Key::None;
    }
}

/// Feeds one SDL event to the engine; false when the window is closing.
bool Translate(const SDL_Event& e, Engine& engine, int w, int h) {
    switch (e.type) {
        case SDL_QUIT: return false;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                engine.input().QueuePointer({e.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up,
                                             ToCanvas(float(e.button.x), float(e.button.y), w, h)});
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                engine.input().QueuePointer({PointerPhase::Move, ToCanvas(float(e.motion.x), float(e.motion.y), w, h)});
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

}  // namespace

int RunDesktop(const DesktopHooks& hooks, int widthPx, int heightPx) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(Format("desktop: cannot start the display (%s)", SDL_GetError()));
        return 1;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Window* window = SDL_CreateWindow("Rungle", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, widthPx, heightPx,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer) {
        Log::Error(Format("desktop: cannot open a window (%s)", SDL_GetError()));
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
        return 1;
    }
    hooks.boot();
    Uint64 last = SDL_GetPerformanceCounter();
    bool running = true;
    while (running) {
        bool busy = !hooks.needsRedraw || hooks.needsRedraw();
        SDL_Event e;
        // Idle: sleep until an event comes, waking at the target rate for timers.
        int waitMs = busy ? 0 : 1000 / std::max(1, Time::targetFrameRate());
        if (SDL_WaitEventTimeout(&e, waitMs)) {
            int w, h;
            SDL_GetRendererOutputSize(renderer, &w, &h);
            do {
                running = Translate(e, Engine::Current(), w, h) && running;
            } while (SDL_PollEvent(&e));
        }
        Uint64 now = SDL_GetPerformanceCounter();
        float dt = float(double(now - last) / double(SDL_GetPerformanceFrequency()));
        last = now;
        Engine::Current().Frame(dt);
        int w, h;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        if (hooks.draw) hooks.draw(renderer, w, h);
        SDL_RenderPresent(renderer);
    }
    hooks.shutdown();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

}  // namespace rungle
