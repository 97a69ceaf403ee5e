#pragma once
// A running engine for tests, with a recorder component that logs its hooks in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace rungle::test {

inline std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

/// Writes "<object>.<hook>" for every hook it receives.
class Recorder : public ComponentOf<Recorder> {
public:
    int updates = 0, fixedUpdates = 0;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { ++updates; }
    void FixedUpdate() override { ++fixedUpdates; }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) { Journal().push_back(name() + "." + hook); }
};

class EngineTest : public ::testing::Test {
protected:
    EngineTest() { Journal().clear(); }
    /// A top-level object of the always-live persistent scene.
    GameObject& Top(const std::string& name) { return engine.persistentScene().AddObject(name); }
    void Frames(int n, float dtSec = 1.0f / 60) {
        for (int i = 0; i < n; ++i) engine.Frame(dtSec);
    }
    Engine engine;
};

}  // namespace rungle::test
