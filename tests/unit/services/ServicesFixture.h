#pragma once
// A run with the services front built as the loading scene builds it, on a fresh data folder.
// The remote configuration answers from a local server on 127.0.0.1 (or its embedded defaults),
// and the app controller's notice of a completed fetch is counted.
#include <thread>

#include "flow/Controller.h"
#include "platform/Engine.h"
#include "platform/services/MediationService.h"
#include "platform/services/RemoteConfigService.h"
#include "platform/services/WallClock.h"
#include "services/FireBaseManager.h"
#include "services/MasterAdsController.h"
#include "services/MasterControl.h"
#include "services/ServicesTree.h"
#include "tests/unit/data/DataFixture.h"

namespace rungle::test {

class ServicesTest : public DataTest {
protected:
    ServicesTest() {
        WallClock::SetSource([this] { return nowSec; });
    }
    /// Builds the services tree, and the app controller unless `appControllerExists` is false;
    /// call after configuring the services.
    void Boot() {
        fetchDone_ = Controller::onFirebaseFetchDone.Add([this] { ++fetchDoneCalls; });
        if (appControllerExists) AddAppController();
        BuildServicesTree(engine->persistentScene());
    }
    /// The main scene's app controller, with the test switch off.
    void AddAppController() { Top("Controller").AddComponent<Controller>(); }
    /// Frames (1/60 s) until `done` holds. The services' worker threads and the local server are
    /// real, so each frame also gives them 2 ms; bounded at about 20 s.
    template <typename F>
    bool FramesUntil(F done, int maxFrames = 10000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    void Seconds(float sec) { Frames(int(sec * 60 + 0.5f)); }

    double nowSec = 1767225600;  ///< the wall clock the rules read
    bool appControllerExists = true;
    int fetchDoneCalls = 0;

private:
    Connection fetchDone_;
};

}  // namespace rungle::test
