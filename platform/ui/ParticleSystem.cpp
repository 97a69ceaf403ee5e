/*
 * Simulates particles in the element's own frame and draws them as turned, textured squares.
 * Play() rewinds the clock, the burst index and the emission remainder; each update then emits
 * what is due, moves and ages the particles and drops the expired ones. Positions are relative to
 * the element, so particles in flight move along with it.
 */
#include "platform/ui/ParticleSystem.h"

#include <cmath>
#include <numbers>

#include <nlohmann/json.hpp>

#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiActivity.h"
#include "platform/ui/UiResources.h"

namespace rungle {
namespace {

float Between(float a, float b) { return a + (b - a) * Random::Value(); }
constexpr float DEG = std::numbers::pi_v<float> / 180;

}  // namespace

void ParticleSystem::SetPictures(const std::vector<std::string>& names) {
    pictures_.clear();
    for (auto& name : names)
        if (const Picture* p = UiResources::Get().FindPicture(name)) pictures_.push_back(p);
}

// Particles already in flight stay, so a restart adds to them.
void ParticleSystem::Play() {
    playing_ = true;
    playTimeSec_ = 0;
    emitDebt_ = 0;
    nextBurst_ = 0;
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleSystem::Emit(int count) {
    // The cap counts living particles, and what exceeds it is dropped, not postponed: with 390
    // alive and a limit of 400, Emit(30) adds 10.
    for (int i = 0; i < count && int(particles_.size()) < maxParticles; ++i) {
        Particle p;
        float angle = (angleDeg + Between(-spreadDeg, spreadDeg)) * DEG;
        float speed = Between(speedMin, speedMax);
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        p.lifeSec = lifetimeSec * Between(0.8f, 1.0f);
        p.angleDeg = Between(0, 360);
        p.spinDegPerSec = Between(-spinDegPerSec, spinDegPerSec);
        p.size = Between(sizeMin, sizeMax);
        p.color = colors.empty() ? Color::White() : colors[size_t(Random::Range(int(colors.size())))];
        // SetPictures skips names it cannot find, so the list can be empty even after names were
        // given.
        p.picture = pictures_.empty() ? UiResources::Get().FindPicture("white")
                                      : pictures_[size_t(Random::Range(int(pictures_.size())))];
        particles_.push_back(p);
    }
}

void ParticleSystem::Update() { Step(Time::deltaTime()); }

void ParticleSystem::Step(float dtSec) {
    if (dtSec <= 0) return;
    if (playing_) {
        // Bursts fire in list order and a long step can fire several. They must be sorted by time,
        // since a late one holds back those behind it.
        playTimeSec_ += dtSec;
        while (nextBurst_ < bursts.size() && bursts[nextBurst_].timeSec <= playTimeSec_) Emit(bursts[nextBurst_++].count);
        // The fraction carries over so that low rates still emit: 20 per second over 0.125 s gives
        // 2.5, so 2 now with 0.5 kept, and 3 in the next such step.
        emitDebt_ += ratePerSec * dtSec;
        int whole = int(emitDebt_);
        emitDebt_ -= float(whole);
        Emit(whole);
    }
    for (auto& p : particles_) {
        p.ageSec += dtSec;
        p.velocity.y -= gravity * dtSec;
        p.position += p.velocity * dtSec;
        p.angleDeg += p.spinDegPerSec * dtSec;
    }
    // Removal follows ageing, so a particle left for Draw has an age below its lifetime.
    std::erase_if(particles_, [](const Particle& p) { return p.ageSec >= p.lifeSec; });
    if (!particles_.empty() || playing_) UiActivity::MarkBusy();
}

void ParticleSystem::Draw(DrawContext& context) const {
    auto* rt = gameObject().GetComponent<RectTransform>();
    if (!rt || particles_.empty()) return;
    Vec2 origin = rt->LocalToWorld({0, 0});
    Vec2 scale = rt->lossyScale();
    for (auto& p : particles_) {
        if (!p.picture) continue;
        float life = p.ageSec / p.lifeSec;
        // With a share of 0.4 a particle stays opaque until 60% of its life; at 80% the fade is
        // 0.2 / 0.4 = 0.5. A share of 0 skips the division.
        float fade = fadeShare > 0 ? std::clamp((1 - life) / fadeShare, 0.0f, 1.0f) : 1.0f;
        Color c = p.color;
        c.a *= fade;
        Rgba8 tint = context.Tint(c);
        if (tint.a == 0) continue;
        Vec2 centre = context.ToWindow(origin + p.position * scale);
        // The horizontal scale sets both sides, so particles stay square under an uneven scale,
        // though their positions stretch.
        float half = p.size * 0.5f * scale.x * context.scaler.scale;
        // Window y points down, so a counter-clockwise turn in layout is clockwise here.
        float ca = std::cos(-p.angleDeg * DEG) * half, sa = std::sin(-p.angleDeg * DEG) * half;
        const RectF& uv = p.picture->uv;
        Vertex v[4] = {
            {centre.x + (-ca + sa), centre.y + (-sa - ca), uv.x, uv.y, tint},
            {centre.x + (ca + sa), centre.y + (sa - ca), uv.Right(), uv.y, tint},
            {centre.x + (ca - sa), centre.y + (sa + ca), uv.Right(), uv.Bottom(), tint},
            {centre.x + (-ca - sa), centre.y + (-sa + ca), uv.x, uv.Bottom(), tint},
        };
        // Two triangles share the diagonal from corner 0 to corner 2.
        static constexpr uint32_t INDICES[6] = {0, 1, 2, 0, 2, 3};
        context.list.AddTriangles(p.picture->textureId, v, INDICES);
    }
}

void ParticleSystem::Describe(nlohmann::json& out) const {
    out["playing"] = playing_;
    out["particles"] = particles_.size();
}

}  // namespace rungle
