#pragma once
// A running engine with a canvas in the persistent scene, and helpers that build elements on it.
#include <gtest/gtest.h>

#include "platform/Assets.h"
#include "platform/Engine.h"
#include "platform/EventSystem.h"
#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Tween.h"

namespace rungle::test {

class UiTest : public ::testing::Test {
protected:
    UiTest() {
        Assets::SetFolders({RUNGLE_BINARY_DIR "/assets"});
        EventSystem::Reset();
        canvas = &engine.persistentScene().AddObject("Canvas");
        canvas->AddComponent<RectTransform>().Stretch();
    }
    ~UiTest() override { Tween::KillAll(); }

    /// A child of `parent` centred at `center` (canvas units) with that size.
    GameObject& Box(GameObject& parent, const std::string& name, Vec2 center, Vec2 size) {
        GameObject& o = parent.AddChild(name);
        auto& rt = o.AddComponent<RectTransform>();
        rt.anchorMin = rt.anchorMax = {0, 0};
        rt.anchoredPosition = center;
        rt.sizeDelta = size;
        return o;
    }
    void Frames(int n, float dtSec = 1.0f / 60) {
        for (int i = 0; i < n; ++i) engine.Frame(dtSec);
    }
    void Tap(Vec2 p) {
        engine.input().QueuePointer({PointerPhase::Down, p});
        Frames(1);
        engine.input().QueuePointer({PointerPhase::Up, p});
        Frames(1);
    }

    Engine engine;
    GameObject* canvas = nullptr;
};

}  // namespace rungle::test
