#pragma once
// TestScene: a small scene that exercises the engine through the headless driver — two buttons
// (one partly covered by a panel), a hidden button, and a clock that ticks once a game second.
// Each button counts its clicks in the preference store. It stands in for the game's scenes in
// the engine's end-to-end tests.
#include "platform/Component.h"
#include "platform/PointerTarget.h"
#include "platform/Scene.h"

namespace rungle {

/// A rectangle that takes pointer input; with `counts` set it counts clicks.
class TestBox : public ComponentOf<TestBox>, public PointerTarget {
public:
    bool counts = false;
    int clicks = 0;
    std::string prefKey;  ///< where the click count is stored, when set

    bool HitTest(Vec2 p) const override;
    Vec2 CenterPoint() const override;
    bool HandlesPointer() const override { return counts; }
    void OnPointerClick(Vec2) override;
    void Describe(nlohmann::json& out) const override;
};

/// Counts whole seconds of game time with a sequence.
class TestClock : public ComponentOf<TestClock> {
public:
    int ticks = 0;
    void Describe(nlohmann::json& out) const override;

protected:
    void Start() override;

private:
    Sequence TickIE();
};

void BuildTestScene(Scene& scene);

}  // namespace rungle
