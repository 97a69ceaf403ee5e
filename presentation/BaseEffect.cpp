/*
 * Restarts a group of particle systems and optionally hides the object after a delay. The
 * overloads funnel through virtual calls into Play(), so a subclass that overrides one step
 * changes the longer forms too.
 */
#include "presentation/BaseEffect.h"

#include "platform/GameObject.h"
#include "platform/ui/ParticleSystem.h"
#include "presentation/WorldPosition.h"

namespace rungle {

void BaseEffect::Play() {
    isReady = false;
    // Clears leftover particles before replaying. The base Stop also sets isReady back to true, so
    // a plain effect counts as ready even while it plays.
    Stop();
    for (auto* p : listParticle)
        if (p) p->Play();
    if (isAutoHide) StartCoroutine(AutoHideIE(timerDelayHide));
}

Sequence BaseEffect::AutoHideIE(float delaySec) {
    co_await WaitSeconds(delaySec);
    Deactive();
}

void BaseEffect::Play(Vec2 position) {
    Stop();
    MoveObjectTo(position);
    Play();
}

void BaseEffect::Play(int val, Vec2 pos) {
    (void)val;
    Play(pos);
}

void BaseEffect::Stop() {
    isReady = true;
    for (auto* p : listParticle) {
        if (!p) continue;
        p->Stop();
        p->Clear();
    }
}

void BaseEffect::Deactive() { gameObject().SetActive(false); }

void BaseEffect::MoveObjectTo(Vec2 position) {
    if (auto* rt = gameObject().GetComponent<RectTransform>()) SetWorldPosition(*rt, position);
}

void BaseEffect::RemapReferences(const CloneMap& map) {
    for (auto*& p : listParticle) p = map.MapComponent(p);
}

}  // namespace rungle
