#pragma once
// GameReviewController: asks the in-app review service for its rating dialog once in the player's
// life. After one review flow has run through without error ("Rate" = 1) it never asks again; a
// failed flow leaves "Rate" at 0, so the next call tries again. Knows nothing of which level asks.
#include <memory>

#include "platform/Component.h"
#include "platform/Task.h"
#include "services/ReviewService.h"

namespace rungle {

class GameReviewController : public ComponentOf<GameReviewController> {
public:
    /// The first controller started; a second destroys its own object.
    static inline GameReviewController* Instance = nullptr;
    static constexpr const char* RATE = "Rate";

    /// The review service; the desktop's own dialog when none is set before the object starts.
    std::shared_ptr<IReviewService> reviewManager;

    /// Stops a flow this controller is running and starts a new one, unless "Rate" is 1.
    void ShowReview();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    static Task<> ReviewFlowIE(std::shared_ptr<IReviewService> service, CancellationToken token);
    std::unique_ptr<CancellationTokenSource> flow_;
};

}  // namespace rungle
