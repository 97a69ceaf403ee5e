#pragma once
// Controller: the app-level singleton of the main scene. Fixes the frame rate, carries the test
// switch, and grants the starting coins once the remote configuration has been fetched. Knows
// nothing of levels.
#include "platform/Component.h"
#include "platform/Signal.h"

namespace rungle {

/// An argument-less notification fired by `Owner`.
template <typename Owner>
using OnAction = Signal<Owner>;

class Controller : public ComponentOf<Controller> {
public:
    /// The first controller created; a second destroys its own object. Cleared on shutdown.
    static inline Controller* Instance = nullptr;
    /// Fired when the remote configuration fetch has completed. Cleared on shutdown.
    static inline OnAction<Controller> onFirebaseFetchDone;
    /// Coins granted once, after the first completed fetch.
    static constexpr int START_COIN = 200;

    /// Test switch, set in the scene: the home screen's level-jump overlay, rewards without
    /// advertisements.
    bool isTest = false;

    /// Called by the remote configuration front when its fetch has completed.
    void FetchFirebaseDone();
    void SetUp() { SetUpHome(); }
    void SetUpHome();
    void SetDarkMode(bool isDarkMode);
    /// The test switch as the services read it: the controller's isTest, or before the main
    /// scene has a controller, the scene value isTest=1.
    static bool IsTest();
    /// True when an interface element lies under the pointer.
    static bool IsPointerOverUIObject();

protected:
    void Awake() override;
};

}  // namespace rungle
