#pragma once
// ParticleSystem: small pictures thrown from the element's centre — in bursts and as a steady
// stream — that fly with a start speed, fall with gravity, spin and fade out over their life.
// Confetti, sparkles. Runs on game time, so it stands still at time scale 0; random draws come
// from the engine's seeded generator, so a headless run repeats. Knows nothing of what it
// celebrates.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/render/Picture.h"
#include "platform/ui/Graphic.h"

namespace rungle {

class ParticleSystem : public ComponentOf<ParticleSystem>, public Graphic {
public:
    struct Burst {
        float timeSec = 0;  ///< seconds after Play
        int count = 10;
    };

    /// Particles per second while playing; 0 for bursts only.
    float ratePerSec = 0;
    std::vector<Burst> bursts;
    float lifetimeSec = 1.6f;
    /// Start speed in layout units per second, drawn between the two.
    float speedMin = 600, speedMax = 1200;
    /// Direction of throw in degrees (90 is up) and the spread around it.
    float angleDeg = 90, spreadDeg = 50;
    /// Downward acceleration, layout units per second squared.
    float gravity = 1600;
    /// Spin in degrees per second, drawn between ±spinDegPerSec.
    float spinDegPerSec = 360;
    /// Side of a particle in layout units, drawn between the two.
    float sizeMin = 18, sizeMax = 34;
    /// Fades the last part of each life, 0..1 of it.
    float fadeShare = 0.4f;
    int maxParticles = 400;
    bool playOnEnable = true;
    /// Each particle picks one of these colours.
    std::vector<Color> colors{Color::White()};

    /// The pictures to throw, by name; one is picked per particle.
    void SetPictures(const std::vector<std::string>& names);
    void Play();
    /// Ends emission; particles in flight live on.
    void Stop() { playing_ = false; }
    /// Removes every particle at once.
    void Clear() { particles_.clear(); }
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    int particleCount() const { return int(particles_.size()); }

    void Draw(DrawContext& context) const override;
    void Describe(nlohmann::json& out) const override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    struct Particle {
        Vec2 position;  ///< layout units from the emitter's pivot
        Vec2 velocity;
        float ageSec = 0, lifeSec = 1, angleDeg = 0, spinDegPerSec = 0, size = 20;
        Color color;
        const Picture* picture = nullptr;
    };
    void Step(float dtSec);

    std::vector<const Picture*> pictures_;
    std::vector<Particle> particles_;
    bool playing_ = false;
    float playTimeSec_ = 0;
    float emitDebt_ = 0;
    size_t nextBurst_ = 0;
};

}  // namespace rungle
