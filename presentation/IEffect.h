#pragma once
// IEffect: what the effects manager asks of a short visual effect. Knows nothing of particles.
#include "platform/Math.h"

namespace rungle {

class IEffect {
public:
    virtual ~IEffect() = default;
    virtual void Init() = 0;
    virtual bool IsReady() const = 0;
    virtual void Play() = 0;
    virtual void Play(Vec2 position) = 0;
    virtual void Play(int val, Vec2 pos) = 0;
    virtual void Stop() = 0;
};

}  // namespace rungle
