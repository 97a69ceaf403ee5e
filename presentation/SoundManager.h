#pragma once
// SoundManager: plays the game's sound effects by name. For now it only notes each request in the
// log; clips, music, switches and vibration come with the sound issue. Knows nothing of who asks.
#include "platform/Component.h"
#include "presentation/SFX.h"

namespace rungle {

class SoundManager : public ComponentOf<SoundManager> {
public:
    /// Set when the first manager wakes; cleared when it is destroyed and on engine shutdown.
    static inline SoundManager* Instance = nullptr;

    /// volume 0..1; delaySec before it starts (0 plays now).
    void PlaySFX(SFX name, float volume, float delaySec);
    /// The same through Instance; does nothing when there is no manager in the scene.
    static void Play(SFX name, float volume = 1, float delaySec = 0);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace rungle
