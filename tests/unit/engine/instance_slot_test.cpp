#include <gtest/gtest.h>

#include <string>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/InstanceSlots.h"

namespace rungle::test {
namespace {

/// A manager whose Instance is the copy that woke last; its OnDestroy notes what it sees there.
class Single : public ComponentOf<Single> {
public:
    static inline Single* Instance = nullptr;
    static inline std::string seen;

protected:
    void Awake() override { RegisterInstance(Instance, this); }
    void OnDestroy() override {
        seen += name() + " saw " + (Instance ? Instance->name() : std::string("none")) + "; ";
    }
};

struct EndingCase {
    const char* what;
    const char* doomed;         ///< the object destroyed, or null to shut the engine down
    const char* instanceAfter;  ///< the object Instance points at afterwards, or null
    const char* seenInOnDestroy;
};

TEST(InstanceSlots, TheEngineClearsAnInstanceWithItsOwnerAndOnShutdown) {
    // Other and First are top-level, Second is First's child; Second woke last and holds the slot.
    const EndingCase cases[] = {
        {"the owner is destroyed", "Second", nullptr, "Second saw Second; "},
        {"another copy is destroyed", "Other", "Second", "Other saw Second; "},
        {"the owner goes with its parent, which sees it gone", "First", nullptr,
         "Second saw Second; First saw none; "},
        {"the engine shuts down", nullptr, nullptr,
         "Other saw Second; Second saw Second; First saw none; "},
    };
    for (const EndingCase& c : cases) {
        SCOPED_TRACE(c.what);
        Single::seen.clear();
        Engine engine;
        engine.persistentScene().AddObject("Other").AddComponent<Single>();
        GameObject& first = engine.persistentScene().AddObject("First");
        first.AddComponent<Single>();
        Single& second = first.AddChild("Second").AddComponent<Single>();
        engine.Frame(1.0f / 60);
        ASSERT_EQ(Single::Instance, &second);

        if (c.doomed) {
            GameObject::Destroy(*engine.FindObject(c.doomed));
            // Destruction waits for the end of the frame; until then the pointer stays good.
            EXPECT_EQ(Single::Instance, &second);
            engine.Frame(1.0f / 60);
        } else {
            engine.Shutdown();
        }

        if (c.instanceAfter) {
            ASSERT_NE(Single::Instance, nullptr);
            EXPECT_EQ(Single::Instance->name(), c.instanceAfter);
        } else {
            EXPECT_EQ(Single::Instance, nullptr);
        }
        EXPECT_EQ(Single::seen, c.seenInOnDestroy);
    }
}

TEST(InstanceSlots, AnObjectFreedWithoutTheDestroyPassLeavesNoDanglingInstance) {
    // A panel can take its slot while its scene is still being built; if that scene is dropped
    // before it comes alive, no hook runs, but the slot must still let go.
    Engine engine;
    {
        GameObject loose("Loose");
        RegisterInstance(Single::Instance, &loose.AddComponent<Single>());
        ASSERT_NE(Single::Instance, nullptr);
    }
    EXPECT_EQ(Single::Instance, nullptr);
}

}  // namespace
}  // namespace rungle::test
