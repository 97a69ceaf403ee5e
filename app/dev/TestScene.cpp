/*
 * Builds clickable boxes and a clock whose counts can be read back as JSON through Describe. A
 * click raises the box's own counter and, if it has a key, a stored one.
 */
#include "app/dev/TestScene.h"

#include <nlohmann/json.hpp>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/ui/RectTransform.h"

namespace rungle {

// Without a RectTransform the box cannot be hit.
bool TestBox::HitTest(Vec2 p) const {
    auto* rt = gameObject().GetComponent<RectTransform>();
    return rt && rt->WorldRect().Contains(p);
}

Vec2 TestBox::CenterPoint() const {
    auto* rt = gameObject().GetComponent<RectTransform>();
    return rt ? rt->WorldRect().center() : Vec2{};
}

void TestBox::OnPointerClick(Vec2) {
    ++clicks;
    Log::Info(Format("test: %s clicked (%d)", name().c_str(), clicks));
    // The stored count carries on across runs while clicks starts at 0: with 4 stored, two clicks
    // give clicks 2 and a stored 6.
    if (!prefKey.empty()) Prefs::SetInt(prefKey, Prefs::GetInt(prefKey) + 1);
}

void TestBox::Describe(nlohmann::json& out) const {
    // The cover panel reports no count.
    if (counts) out["clicks"] = clicks;
}

void TestClock::Start() { StartCoroutine(TickIE()); }

Sequence TestClock::TickIE() {
    while (true) {
        // Waiting comes before counting, so ticks is still 0 during the first second.
        co_await WaitSeconds(1);
        ++ticks;
    }
}

void TestClock::Describe(nlohmann::json& out) const { out["ticks"] = ticks; }

namespace {

GameObject& AddBox(GameObject& parent, const std::string& name, Vec2 position, Vec2 size, bool counts) {
    GameObject& o = parent.AddChild(name);
    auto& rt = o.AddComponent<RectTransform>();
    rt.anchoredPosition = position;
    rt.sizeDelta = size;
    auto& box = o.AddComponent<TestBox>();
    box.counts = counts;
    // ButtonA, for instance, stores under "test.ButtonA".
    if (counts) box.prefKey = "test." + name;
    return o;
}

}  // namespace

void BuildTestScene(Scene& scene) {
    GameObject& canvas = scene.AddObject("Canvas");
    canvas.AddComponent<RectTransform>().Stretch();
    AddBox(canvas, "ButtonA", {0, 300}, {400, 160}, true);
    AddBox(canvas, "ButtonB", {0, 0}, {400, 160}, true);
    // A panel over ButtonB's centre: taps there land on the panel, not the button.
    AddBox(canvas, "Cover", {0, 0}, {200, 100}, false);
    AddBox(canvas, "Hidden", {0, -300}, {400, 160}, true).SetActive(false);
    scene.AddObject("Clock").AddComponent<TestClock>();
}

}  // namespace rungle
