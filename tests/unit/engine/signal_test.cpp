/*
 * Checks how long a listener stays on a Signal, which is decided by the Connection that Add
 * returns. Resetting or destroying the Connection takes the listener off, moving it hands the
 * listener on, and a copy holds nothing. Owner::changed is static and shared by the tests, so each
 * must leave it without listeners; their local Connections see to that.
 */
#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Signal.h"
#include "tests/unit/engine/SignalTestAccess.h"

namespace rungle {
namespace {

using ::testing::ElementsAre;

// An owner with a signal, as the wallet or the theme switcher have one.
struct Owner {
    static inline Signal<Owner, const std::string&> changed;
    static void Fire(const std::string& what) { changed.Invoke(what); }
};

TEST(Signal, AConnectionListensUntilItGoesAndListenersRunInTheOrderAdded) {
    std::vector<std::string> heard;
    {
        Connection first = Owner::changed.Add([&](const std::string& s) { heard.push_back("1 " + s); });
        Connection second = Owner::changed.Add([&](const std::string& s) { heard.push_back("2 " + s); });
        Owner::Fire("a");
        // Moving keeps the listener's place in the order: "1 b" still comes before "2 b".
        Connection moved = std::move(first);
        EXPECT_FALSE(first.connected());  // NOLINT(bugprone-use-after-move): moved from is empty
        Owner::Fire("b");
        second.Reset();
        Owner::Fire("c");
        Connection copy = moved;  // a clone's copy listens to nothing and removes nothing
        EXPECT_FALSE(copy.connected());
    }
    Owner::Fire("d");
    EXPECT_THAT(heard, ElementsAre("1 a", "2 a", "1 b", "2 b", "1 c"));
    EXPECT_EQ(Owner::changed.Count(), 0u);
}

TEST(Signal, AListenerMayDropItsOwnConnectionWhileItRuns) {
    int calls = 0;
    std::optional<Connection> once;
    once = Owner::changed.Add([&](const std::string&) {
        ++calls;
        // Destroys the connection while its own callback runs; the listener after it must still be
        // called. "x" reaches both and "y" only the second, which makes 3.
        once.reset();
    });
    Connection other = Owner::changed.Add([&](const std::string&) { ++calls; });
    Owner::Fire("x");
    Owner::Fire("y");
    EXPECT_EQ(calls, 3);
}

TEST(Signal, TheEngineClearsEverySignalAtShutdownAndALateResetIsHarmless) {
    int calls = 0;
    Connection kept;
    {
        Engine engine;
        // kept is declared outside the block, so it outlives the engine that clears its listener.
        kept = Owner::changed.Add([&](const std::string&) { ++calls; });
    }
    SignalTestAccess::Invoke(Owner::changed, "after");
    EXPECT_EQ(calls, 0) << "a listener of the last run is not called";
    Connection fresh = Owner::changed.Add([&](const std::string&) { ++calls; });
    kept.Reset();  // its id is gone already: the new listener stays
    Owner::Fire("again");
    // Both listeners raise the same counter, so 1 means that only the new one ran.
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace rungle
