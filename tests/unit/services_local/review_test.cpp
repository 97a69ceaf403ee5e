// The review flow against a review service whose operations the test ends by hand.
#include <gtest/gtest.h>

#include "../data/DataFixture.h"
#include "platform/Prefs.h"
#include "platform/Application.h"
#include "platform/ui/Button.h"
#include "services/GameReviewController.h"

namespace rungle::test {
namespace {

// Runs the review flow step by step: request, launch, then the stored "Rate" value. This service
// hands out operations that stay unfinished until a test calls End, so each wait of the controller
// can be observed between frames. ReviewTest plugs it into the controller, while ReviewDialogTest
// leaves the service unset and works with the one the controller gets by itself, clicking through
// the desktop dialog.
struct ManualReviewService : IReviewService {
    std::vector<std::shared_ptr<ReviewOperation>> requests, launches;
    // The operation is shared: the caller polls it while the vector keeps it for End. reviewInfo
    // is the request's number, starting from 1.
    std::shared_ptr<ReviewOperation> RequestReviewFlow() override {
        requests.push_back(std::make_shared<ReviewOperation>());
        requests.back()->reviewInfo = int(requests.size());
        return requests.back();
    }
    std::shared_ptr<ReviewOperation> LaunchReviewFlow(int) override {
        launches.push_back(std::make_shared<ReviewOperation>());
        return launches.back();
    }
    // The error is stored before isDone, so whoever sees the operation done also finds its result.
    static void End(ReviewOperation& op, ReviewErrorCode error = ReviewErrorCode::NoError) {
        op.error = error;
        op.isDone = true;
    }
};

class ReviewTest : public DataTest {
protected:
    // The service is set before the first frame, so the controller has it when it starts.
    GameReviewController& Controller() {
        auto& c = Top("GameReviewController").AddComponent<GameReviewController>();
        c.reviewManager = service;
        Frames(1);
        return c;
    }
    std::shared_ptr<ManualReviewService> service = std::make_shared<ManualReviewService>();
};

TEST_F(ReviewTest, ASuccessfulLaunchSetsRateOneFrameLater) {
    Controller().ShowReview();
    ManualReviewService::End(*service->requests[0]);
    Frames(1);
    ASSERT_EQ(service->launches.size(), 1u);
    ManualReviewService::End(*service->launches[0]);
    Frames(1);  // the flow sees the launch end and waits one frame
    // The default of -1 shows that the key has not been written at all, not merely that it holds
    // 0.
    EXPECT_EQ(Prefs::GetInt("Rate", -1), -1);
    Frames(1);
    EXPECT_EQ(Prefs::GetInt("Rate"), 1);
    // With Rate at 1 the call ends before making a request, so the count below stays at one.
    GameReviewController::Instance->ShowReview();
    EXPECT_EQ(service->requests.size(), 1u);  // never asked again
}

TEST_F(ReviewTest, FailuresLeaveRateAtZeroAndNameTheError) {
    auto& c = Controller();
    // The first round fails the request; the second lets it pass and fails the launch. Both use
    // the same controller, so a failed flow must leave it able to start another.
    for (bool failLaunch : {false, true}) {
        Log::StartCapture();
        c.ShowReview();
        ManualReviewService::End(*service->requests.back(), failLaunch ? ReviewErrorCode::NoError : ReviewErrorCode::PlayStoreNotFound);
        // The flow needs these frames to notice the finished request and launch. In the second
        // round launches.back() would otherwise read an empty vector.
        Frames(2);
        if (failLaunch) ManualReviewService::End(*service->launches.back(), ReviewErrorCode::InvalidRequest);
        Frames(3);
        EXPECT_TRUE(Logged(Log::StopCapture(), failLaunch ? "RATE GG PLAY ERR: InvalidRequest" : "RATE GG PLAY ERR: PlayStoreNotFound"));
        EXPECT_EQ(Prefs::GetInt("Rate", 0), 0);
    }
}

TEST_F(ReviewTest, ASecondCallStopsTheFirstFlow) {
    auto& c = Controller();
    c.ShowReview();
    c.ShowReview();
    ASSERT_EQ(service->requests.size(), 2u);
    // Ending the abandoned request is the real check: a first flow still running would now launch,
    // and the player would be asked twice.
    ManualReviewService::End(*service->requests[0]);
    Frames(3);
    EXPECT_TRUE(service->launches.empty());  // the first flow went no further
    ManualReviewService::End(*service->requests[1]);
    Frames(2);
    EXPECT_EQ(service->launches.size(), 1u);
}

TEST_F(ReviewTest, ASecondControllerRemovesItself) {
    Controller();
    Top("Other").AddComponent<GameReviewController>();
    Frames(2);
    EXPECT_EQ(engine->FindObject("Other"), nullptr);
    // The second controller's removal must not clear Instance, which still belongs to the first.
    EXPECT_NE(GameReviewController::Instance, nullptr);
}

}  // namespace
}  // namespace rungle::test

namespace rungle::test {
namespace {

class ReviewDialogTest : public DataTest {
protected:
    // Scene values are set through a static call and outlast the fixture, so the value is put back
    // for the tests that follow.
    ~ReviewDialogTest() override { Application::SetSceneValue("reviewService", ""); }
    void Click(const std::string& path) {
        GameObject* o = engine->FindObject(path);
        // ASSERT_NE leaves only this helper. The test itself runs on after a missing element, with
        // the failure recorded.
        ASSERT_NE(o, nullptr) << path;
        o->GetComponent<Button>()->onClick.Invoke();
    }
};

TEST_F(ReviewDialogTest, TheDesktopDialogEndsTheLaunchWhenRated) {
    Top("Canvas");
    auto& c = Top("GameReviewController").AddComponent<GameReviewController>();
    Frames(1);
    c.ShowReview();
    Frames(2);
    ASSERT_NE(engine->FindObject("Canvas/ReviewDialog"), nullptr);
    EXPECT_TRUE(engine->FindObject("Canvas/ReviewDialog")->activeSelf());
    Click("Canvas/ReviewDialog/Card/Star4");
    Click("Canvas/ReviewDialog/Card/Button_Rate");
    // The dialog is hidden rather than destroyed, so it can still be found by its path here.
    EXPECT_FALSE(engine->FindObject("Canvas/ReviewDialog")->activeSelf());
    // Enough frames for the flow to see the launch end, wait its one frame and store the value.
    Frames(3);
    EXPECT_EQ(Prefs::GetInt("Rate"), 1);
}

TEST_F(ReviewDialogTest, AStoreThatIsNotThereFailsTheRequest) {
    Application::SetSceneValue("reviewService", "unavailable");
    auto& c = Top("GameReviewController").AddComponent<GameReviewController>();
    Frames(1);
    Log::StartCapture();
    c.ShowReview();
    Frames(3);
    EXPECT_TRUE(Logged(Log::StopCapture(), "RATE GG PLAY ERR: PlayStoreNotFound"));
    EXPECT_EQ(engine->FindObject("ReviewDialog"), nullptr);
    EXPECT_EQ(Prefs::GetInt("Rate", 0), 0);
}

}  // namespace
}  // namespace rungle::test
