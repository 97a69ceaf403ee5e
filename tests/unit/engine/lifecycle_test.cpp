/*
 * Pins down when component hooks run and what is left after hiding, destroying, cloning and scene
 * loads. Recorder components write "object.hook" lines into the shared Journal, and the tests
 * compare its order after stepping the engine with Frames. Tests that care only about later steps
 * clear the Journal once the setup frames are over. Where the engine must catch a failure itself,
 * the log is captured and its text checked instead.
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
    // Awake and OnEnable have run by the time AddComponent returns. Start waits for the next
    // frame, which also brings the first Update; updates are counted, not written to the Journal.
    EXPECT_THAT(Journal(), ElementsAre("A.Awake", "A.OnEnable"));
    Frames(1);
    EXPECT_THAT(Journal(), ElementsAre("A.Awake", "A.OnEnable", "A.Start"));
    EXPECT_EQ(r.updates, 1);
}

TEST_F(EngineTest, InactiveObjectsAwakeOnlyWhenShownAndAreNotUpdated) {
    auto& parent = Top("P");
    // C's own flag stays on; the hidden parent alone must keep its hooks from running.
    parent.SetActive(false);
    auto& child = parent.AddChild("C");
    auto& r = child.AddComponent<Recorder>();
    Frames(3);
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(r.updates, 0);

    parent.SetActive(true);
    Frames(1);
    EXPECT_THAT(Journal(), ElementsAre("C.Awake", "C.OnEnable", "C.Start"));
    // No frame passes between hiding and showing, yet both hooks must still be noted.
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
    Journal().clear();
    // Destroy only queues the object: no hook has run yet, but lookups already fail for everything
    // below it, here Kid.
    GameObject::Destroy(o);
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(engine.FindObject("Kid"), nullptr);  // already out of reach
    Frames(1);
    // Children are torn down before their parent, and each object gets OnDisable before OnDestroy.
    EXPECT_THAT(Journal(), ElementsAre("Kid.OnDisable", "Kid.OnDestroy", "D.OnDisable", "D.OnDestroy"));
    EXPECT_EQ(engine.persistentScene().root().childCount(), 0u);
}

// A hook that adds a component while its object is hidden or destroyed: the walk must survive the
// list growing under it, and the newcomer is torn down with the rest.
TEST_F(EngineTest, AComponentAddedByOnDisableOrOnDestroyIsWalkedSafely) {
    // Adds components from inside one of its own hooks; onDestroy picks which one, so each pass
    // grows the list in a different walk.
    struct Adder : ComponentOf<Adder> {
        bool onDestroy = false;
        void OnDisable() override {
            if (!onDestroy) Grow();
        }
        void OnDestroy() override {
            if (onDestroy) Grow();
        }
        void Grow() {
            // Enough to move the component list to new storage.
            for (int i = 0; i < 16; ++i) gameObject().AddComponent<Recorder>();
        }
    };
    for (bool inDestroy : {false, true}) {
        auto& o = Top(inDestroy ? "InDestroy" : "InDisable");
        // The Adder goes in before the Recorder, so the list grows while the walk still has a
        // component ahead of it.
        o.AddComponent<Adder>().onDestroy = inDestroy;
        o.AddComponent<Recorder>();
        Frames(1);
        Journal().clear();
        if (!inDestroy) {
            o.SetActive(false);
            EXPECT_EQ(Journal().front(), "InDisable.OnDisable") << "the Recorder after the Adder is still hidden";
        }
        GameObject::Destroy(o);
        Frames(1);
        EXPECT_EQ(engine.persistentScene().root().childCount(), 0u);
    }
}

TEST_F(EngineTest, AnEndlessChainOfDestructionIsCutOffAndNamed) {
    // A local struct cannot use the test's automatic variables, so the counter is static. It is
    // set in a separate statement so that a repeated run in the same process starts from 150
    // again.
    static int spawnsLeft;
    spawnsLeft = 150;
    struct Respawner : ComponentOf<Respawner> {
        void OnDestroy() override {
            if (spawnsLeft-- <= 0) return;
            auto& next = Engine::Current().persistentScene().AddObject("Again");
            next.AddComponent<Respawner>();
            // Queued while destruction is already under way, so it takes another round. First and
            // 150 successors make 151 rounds: the first frame stops after 100 with one object
            // waiting, and the next finishes below the limit.
            GameObject::Destroy(next);
        }
    };
    GameObject::Destroy(Top("First").AddComponent<Respawner>().gameObject());
    Log::StartCapture();
    Frames(1);
    auto lines = Log::StopCapture();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].text.find("100 rounds of destruction and 1 objects still queued (first 'Again')"), std::string::npos)
        << lines[0].text;
    Log::StartCapture();
    Frames(1);
    EXPECT_TRUE(Log::StopCapture().empty()) << "the other 50 went in the next frame";
    EXPECT_EQ(engine.persistentScene().root().childCount(), 0u);
}

TEST_F(EngineTest, ASceneWhoseBuilderThrewIsNotActivated) {
    engine.RegisterScene("Good", [](Scene& s) { s.AddObject("Home").AddComponent<Recorder>(); });
    engine.RegisterScene("Broken", [](Scene& s) {
        // An object is added before the throw, so there is a half-built scene that must be
        // dropped.
        s.AddObject("Half").AddComponent<Recorder>();
        throw std::runtime_error("missing asset");
    });
    engine.LoadScene("Good");
    Frames(2);
    Journal().clear();
    Log::StartCapture();
    auto op = engine.LoadSceneAsync("Broken");
    Frames(3);
    auto lines = Log::StopCapture();
    // One line over three frames: a failed build is not logged again every frame.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].text.find("building 'Broken' failed, the current scene stays: missing asset"), std::string::npos)
        << lines[0].text;
    // The failure does not show in the operation: code that waits for isDone would go on waiting.
    EXPECT_FALSE(op->isDone());
    EXPECT_TRUE(Journal().empty()) << "no hook of the half-built scene ran, and the current one was not torn down";
    EXPECT_NE(engine.FindObject("Home"), nullptr);
    EXPECT_EQ(engine.FindObject("Half"), nullptr);
}

TEST_F(EngineTest, AnExceptionInAHookIsLoggedWithTheObjectAndTheFrameGoesOn) {
    struct Throws : ComponentOf<Throws> {
        void Update() override { throw std::runtime_error("boom"); }
    };
    Top("Bad").AddComponent<Throws>();
    // Good's counter shows that the throw in Bad's Update costs other objects nothing: two frames,
    // two updates.
    auto& r = Top("Good").AddComponent<Recorder>();
    Log::StartCapture();
    Frames(2);
    auto lines = Log::StopCapture();
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines[0].text.find("Throws.Update on 'Bad': boom"), std::string::npos) << lines[0].text;
    EXPECT_EQ(r.updates, 2);
}

TEST_F(EngineTest, CloneCopiesTheSubtreeAndPointsInnerReferencesAtTheCopy) {
    struct Link : ComponentOf<Link> {
        GameObject* target = nullptr;
        int value = 0;
        // The copied pointer still names the original's child; Map swaps it for the matching
        // object in the copy. Plain values such as value need no such step.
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
    // Find searches below the copy, so this fails if target still points at the Letter under the
    // original Row.
    EXPECT_EQ(copied->target, copy.Find("Letter"));
    EXPECT_FALSE(copy.Find("Letter")->activeSelf());
    EXPECT_EQ(copy.Path(), "Row");
}

TEST_F(EngineTest, ComponentsAreFoundOnChildrenAndParents) {
    auto& a = Top("A");
    auto& b = a.AddChild("B");
    auto& c = b.AddChild("C");
    // B has no Recorder of its own, so the searches from it must really go down to C and up to A.
    auto& rc = c.AddComponent<Recorder>();
    auto& ra = a.AddComponent<Recorder>();
    EXPECT_EQ(b.GetComponentInChildren<Recorder>(), &rc);
    EXPECT_EQ(b.GetComponentInParent<Recorder>(), &ra);
    c.SetActive(false);
    // Hidden objects are skipped unless the argument is true. A path lookup, as in the last line,
    // still finds the hidden C.
    EXPECT_EQ(b.GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(b.GetComponentInChildren<Recorder>(true), &rc);
    // The search includes the object it starts from: A's own Recorder and C's make two.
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
    // Set before any frame runs, so the scene gets built but cannot go live: progress stops at
    // 0.9.
    op->allowSceneActivation = false;
    EXPECT_EQ(op->progress(), 0.0f);
    Frames(3);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_TRUE(Journal().empty()) << "a held-back scene runs no hook";
    op->allowSceneActivation = true;
    Frames(1);
    EXPECT_TRUE(op->isDone());
    // The old scene is torn down before the new one wakes. Keeper gets no hook at all, and
    // New.Start is still to come in a later frame.
    EXPECT_THAT(Journal(), ElementsAre("Old.OnDisable", "Old.OnDestroy", "New.Awake", "New.OnEnable"));
    EXPECT_NE(engine.FindObject("Keeper"), nullptr);
    EXPECT_EQ(engine.FindObject("Old"), nullptr);
}

}  // namespace
}  // namespace rungle::test
