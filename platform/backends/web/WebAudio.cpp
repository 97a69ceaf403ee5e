/*
 * Open starts the page's audio at the mixer's rate; from then on samples are pulled through the
 * exported function at the end.
 */
#include "platform/backends/web/WebAudio.h"

#include <emscripten/emscripten.h>

#include "platform/Log.h"
#include "platform/audio/AudioMixer.h"
#include "platform/backends/web/WebJs.h"

namespace rungle {

std::unique_ptr<WebAudio> WebAudio::Open() {
    if (!rungle_audio_start(AudioMixer::kOutputRate)) {
        Log::Info("audio: the browser has no Web Audio; running silent");
        return nullptr;
    }
    return std::make_unique<WebAudio>();
}

void WebAudio::SetSuspended(bool suspended) { rungle_audio_suspend(suspended ? 1 : 0); }

}  // namespace rungle

// C linkage gives JavaScript a fixed name, and KEEPALIVE stops the linker from dropping it.
extern "C" EMSCRIPTEN_KEEPALIVE void rungle_web_audio_pull(float* out, int frames) {
    rungle::AudioMixer::Get().Mix(out, frames);
}
