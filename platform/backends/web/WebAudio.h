#pragma once
// WebAudio: the page's sound card. Web Audio pulls the game's mixer on the main thread through a
// script processor (no threads, no SharedArrayBuffer); the context waits, silent, for the
// player's first tap or key, as browsers require, and is suspended while the page is hidden.
#include <memory>

#include "platform/audio/AudioDevice.h"

namespace rungle {

class WebAudio : public AudioDevice {
public:
    /// The device, or null (with a log line) where the browser has no Web Audio.
    static std::unique_ptr<WebAudio> Open();
    bool realtime() const override { return true; }
    /// Hidden page: no sound and no pulls until it shows again.
    static void SetSuspended(bool suspended);
};

}  // namespace rungle
