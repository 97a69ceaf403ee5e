/*
 * Fixes the order in which the engine calls component hooks as objects are created, shown, hidden,
 * destroyed and carried across scene loads, and also checks cloning and component lookup. Tests
 * build objects with Top, step the engine with Frames and compare Journal, the shared list of hook
 * calls that Recorder components write. Awake and OnEnable come as soon as a component is added to
 * an active object, while Start waits for a frame. The journal keeps growing, so a test that cares
 * only about later calls clears it first. Updates are counted on the Recorder instead of being
 * journalled.
 */
#include <nlohmann/json.hpp>

#include <gmock/gmock.h>

#include "EngineFixture.h"

namespace rungle::test {
namespace {

using ::testing::ElementsAre;

TEST_F(EngineTest, HooksRunInOrderAndStartWaitsForTheFrame) {
    auto& o = Top("A");
    auto& r = o.AddComponent<Recorder>();
    EXPECT_THAT(Journal(), ElementsAre("A.Awake", "A.OnEnable"));
    Frames(1);
    EXPECT_THAT(Journal(), ElementsAre("A.Awake", "A.OnEnable", "A.Start"));
    // The first frame both starts and updates the component, so Start does not cost it an update.
    EXPECT_EQ(r.updates, 1);
}

TEST_F(EngineTest, InactiveObjectsAwakeOnlyWhenShownAndAreNotUpdated) {
    auto& parent = Top("P");
    parent.SetActive(false);
    auto& child = parent.AddChild("C");
    auto& r = child.AddComponent<Recorder>();
    Frames(3);
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(r.updates, 0);

    parent.SetActive(true);
    Frames(1);
    EXPECT_THAT(Journal(), ElementsAre("C.Awake", "C.OnEnable", "C.Start"));
    // No frame runs between hiding and showing, yet both changes reach the hooks instead of
    // cancelling out.
    parent.SetActive(false);
    parent.SetActive(true);
    Frames(1);
    // Awake and Start happen once; show and hide every time.
    EXPECT_THAT(Journal(), ElementsAre("C.Awake", "C.OnEnable", "C.Start", "C.OnDisable", "C.OnEnable"));
    // One update for each of the two frames run while shown; the three hidden frames added none.
    EXPECT_EQ(r.updates, 2);
}

TEST_F(EngineTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    auto& o = Top("D");
    o.AddChild("Kid").AddComponent<Recorder>();
    o.AddComponent<Recorder>();
    Frames(1);
    // Drops the creation and Start entries, so the lists below hold only what destruction causes.
    Journal().clear();
    GameObject::Destroy(o);
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(engine.FindObject("Kid"), nullptr);  // already out of reach
    Frames(1);
    // The child is disabled and destroyed before its parent gets either call, so a parent's
    // OnDestroy must not count on its children still being there.
    EXPECT_THAT(Journal(), ElementsAre("Kid.OnDisable", "Kid.OnDestroy", "D.OnDisable", "D.OnDestroy"));
    EXPECT_EQ(engine.persistentScene().root().childCount(), 0u);
}

TEST_F(EngineTest, AnExceptionInAHookIsLoggedWithTheObjectAndTheFrameGoesOn) {
    struct Throws : ComponentOf<Throws> {
        void Update() override { throw std::runtime_error("boom"); }
    };
    Top("Bad").AddComponent<Throws>();
    auto& r = Top("Good").AddComponent<Recorder>();
    // Capture begins after setup, so the first captured line comes from the frames and can be
    // checked by index.
    Log::StartCapture();
    Frames(2);
    auto lines = Log::StopCapture();
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines[0].text.find("Throws.Update on 'Bad': boom"), std::string::npos) << lines[0].text;
    // Two updates in two frames show that the throw on 'Bad' stops neither the rest of a frame nor
    // the next one.
    EXPECT_EQ(r.updates, 2);
}

TEST_F(EngineTest, CloneCopiesTheSubtreeAndPointsInnerReferencesAtTheCopy) {
    struct Link : ComponentOf<Link> {
        GameObject* target = nullptr;
        int value = 0;
        // A copied pointer would still lead to the original Letter. The map turns it into the
        // matching object in the copy, so a component that points inside its own subtree needs
        // this hook to be cloned correctly.
        void RemapReferences(const CloneMap& map) override { target = map.Map(target); }
    };
    auto& row = Top("Row");
    auto& letter = row.AddChild("Letter");
    letter.SetActive(false);
    auto& link = row.AddComponent<Link>();
    link.target = &letter;
    link.value = 7;

    auto& copy = GameObject::Clone(row, engine.persistentScene().root());
    auto* copied = copy.GetComponent<Link>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->value, 7);
    EXPECT_EQ(copied->target, copy.Find("Letter"));
    EXPECT_FALSE(copy.Find("Letter")->activeSelf());
    // The copy keeps the name with no suffix, so original and copy now share one path and a lookup
    // by path cannot tell them apart.
    EXPECT_EQ(copy.Path(), "Row");
}

TEST_F(EngineTest, ComponentsAreFoundOnChildrenAndParents) {
    auto& a = Top("A");
    auto& b = a.AddChild("B");
    auto& c = b.AddChild("C");
    auto& rc = c.AddComponent<Recorder>();
    auto& ra = a.AddComponent<Recorder>();
    // B has no Recorder itself, so the search must go down to C here and up to A in the next
    // check.
    EXPECT_EQ(b.GetComponentInChildren<Recorder>(), &rc);
    EXPECT_EQ(b.GetComponentInParent<Recorder>(), &ra);
    c.SetActive(false);
    EXPECT_EQ(b.GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(b.GetComponentInChildren<Recorder>(true), &rc);
    EXPECT_EQ(a.GetComponentsInChildren<Recorder>(true).size(), 2u);
    EXPECT_EQ(engine.FindObject("A/B/C"), &c);
}

TEST_F(EngineTest, AsyncSceneLoadWaitsAtNinetyPercentUntilAllowedAndSurvivorsStay) {
    engine.RegisterScene("One", [](Scene& s) {
        s.AddObject("Keeper").AddComponent<Recorder>();
        s.AddObject("Old").AddComponent<Recorder>();
    });
    engine.RegisterScene("Two", [](Scene& s) { s.AddObject("New").AddComponent<Recorder>(); });
    engine.LoadScene("One");
    Frames(3);  // built, activated, started
    engine.FindObject("Keeper")->DontDestroyOnLoad();
    Journal().clear();

    auto op = engine.LoadSceneAsync("Two");
    // Has to be set before the next frames run, or the scene could activate during them.
    op->allowSceneActivation = false;
    EXPECT_EQ(op->progress(), 0.0f);
    Frames(3);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_TRUE(Journal().empty()) << "a held-back scene runs no hook";
    op->allowSceneActivation = true;
    Frames(1);
    EXPECT_TRUE(op->isDone());
    // The old scene is torn down before the new one wakes. New.Start is absent because it waits
    // for a later frame, and Keeper adds no entry because the load neither disabled nor destroyed
    // it.
    EXPECT_THAT(Journal(), ElementsAre("Old.OnDisable", "Old.OnDestroy", "New.Awake", "New.OnEnable"));
    EXPECT_NE(engine.FindObject("Keeper"), nullptr);
    EXPECT_EQ(engine.FindObject("Old"), nullptr);
}

}  // namespace
}  // namespace rungle::test
