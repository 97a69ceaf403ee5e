#pragma once
// BaseEffect: a short visual effect on its own object — plays its particle systems together and,
// with isAutoHide, hides the object timerDelayHide seconds of game time later. A plain one is
// always ready again once it has played; AddEffect changes that. Knows nothing of who plays it.
#include <vector>

#include "platform/Component.h"
#include "presentation/IEffect.h"

namespace rungle {

class ParticleSystem;

class BaseEffect : public ComponentOf<BaseEffect>, public IEffect {
public:
    std::vector<ParticleSystem*> listParticle;  ///< played and stopped together; set by the scene
    bool isAutoHide = false;
    float timerDelayHide = 1.7f;  ///< seconds of game time before the automatic hide
    bool isReady = false;         ///< free for the manager's pool

    void Init() override { isReady = true; }
    bool IsReady() const override { return isReady; }
    void Play() override;
    /// Stop, move the object to `position` (canvas), Play.
    void Play(Vec2 position) override;
    /// Play(pos); val is for effects that show a number.
    void Play(int val, Vec2 pos) override;
    /// Ready again; every particle system stopped and cleared.
    void Stop() override;
    /// Hides the object; the automatic hide's target.
    void Deactive();

    void RemapReferences(const CloneMap& map) override;

protected:
    void MoveObjectTo(Vec2 position);

private:
    Sequence AutoHideIE(float delaySec);
};

}  // namespace rungle
