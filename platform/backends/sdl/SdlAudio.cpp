#include "platform/backends/sdl/SdlAudio.h"

#include <SDL.h>

#include "platform/Log.h"
#include "platform/audio/AudioMixer.h"

namespace rungle {
namespace {

void Fill(void*, Uint8* stream, int bytes) {
    AudioMixer::Get().Mix(reinterpret_cast<float*>(stream), bytes / int(sizeof(float)));
}

}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::Open() {
    SDL_AudioSpec want{};
    want.freq = AudioMixer::kOutputRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 512;  // about 23 ms: short enough that a key click follows the tap
    want.callback = Fill;
    SDL_AudioSpec got{};
    // SDL converts to whatever the hardware wants, so the callback always sees our format.
    SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
    if (id == 0) {
        Log::Info(Format("audio: no output device (%s)", SDL_GetError()));
        return nullptr;
    }
    SDL_PauseAudioDevice(id, 0);
    Log::Info(Format("audio: output open, %d Hz", got.freq));
    return std::unique_ptr<SdlAudio>(new SdlAudio(id));
}

SdlAudio::~SdlAudio() { SDL_CloseAudioDevice(device_); }

}  // namespace rungle
