#include "platform/backends/sdl/SdlHaptics.h"

#include <SDL.h>

namespace rungle {

void SdlHaptics::Play(HapticPattern pattern, const HapticOptions& options) {
    (void)pattern;  // one pattern so far: a short, firm buzz reads as "done" on a controller
    if (!options.gamepadRumble) return;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        // SDL keeps an opened controller counted; opening it again is cheap and closing is not
        // wanted while the rumble runs, so each one stays open for the run.
        SDL_GameController* pad = SDL_GameControllerOpen(i);
        if (pad) SDL_GameControllerRumble(pad, 0x6000, 0xC000, 120);
    }
}

}  // namespace rungle
