/*
 * Runs the rating flow as one cancellable task: it requests the review info, launches the dialog
 * with it and stores "Rate" after both steps end without error. ShowReview replaces the token
 * source on each new flow, and destroying the controller cancels the one still waiting.
 */
#include "services/GameReviewController.h"

#include "platform/GameObject.h"
#include "platform/InstanceSlots.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "screens/ReviewDialog.h"

namespace rungle {

void GameReviewController::Start() {
    if (Instance && Instance != this) {
        GameObject::Destroy(gameObject());
        return;
    }
    RegisterInstance(Instance, this);
    if (!reviewManager) reviewManager = std::make_shared<ReviewDialog>();
}

void GameReviewController::OnDestroy() {
    if (flow_) flow_->Cancel();
}

void GameReviewController::ShowReview() {
    if (Prefs::GetInt(RATE, 0) == 1) return;
    // Start also creates the service, but a call may come before Start has run, and the flow needs
    // one.
    if (!reviewManager) reviewManager = std::make_shared<ReviewDialog>();
    if (flow_) flow_->Cancel();
    flow_ = std::make_unique<CancellationTokenSource>();
    ReviewFlowIE(reviewManager, flow_->Token());
}

// Static, with the service held by shared pointer, so the waiting task touches no member of a
// controller that may be destroyed meanwhile.
Task<> GameReviewController::ReviewFlowIE(std::shared_ptr<IReviewService> service, CancellationToken token) {
    auto request = service->RequestReviewFlow();
    auto requestDone = [request] { return request->isDone; };  // named: see WaitUntil
    co_await WaitUntil(requestDone, token);
    if (request->error != ReviewErrorCode::NoError) {
        Log::Error("RATE GG PLAY ERR: " + ReviewErrorName(request->error));
        co_return;
    }
    auto launch = service->LaunchReviewFlow(request->reviewInfo);
    auto launchDone = [launch] { return launch->isDone; };
    co_await WaitUntil(launchDone, token);
    if (launch->error != ReviewErrorCode::NoError) {
        Log::Error("RATE GG PLAY ERR: " + ReviewErrorName(launch->error));
        co_return;
    }
    co_await Yield(token);
    Prefs::SetInt(RATE, 1);
}

}  // namespace rungle
