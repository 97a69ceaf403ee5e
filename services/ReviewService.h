#pragma once
// ReviewService: the in-app review service as the game sees it — request a review flow (which
// yields a token), then launch it with that token; each ends asynchronously with an error code.
// The game never learns whether the player rated. Knows nothing of levels or of when to ask.
#include <memory>
#include <string>

namespace rungle {

enum class ReviewErrorCode {
    NoError = 0,
    PlayStoreNotFound,  ///< no store or review service on this device
    InvalidRequest,     ///< the token was refused
    Internal,
};

std::string ReviewErrorName(ReviewErrorCode code);

/// One asynchronous step of the review service; polled once a frame by the caller.
struct ReviewOperation {
    bool isDone = false;
    ReviewErrorCode error = ReviewErrorCode::NoError;
    int reviewInfo = 0;  ///< the token a request yields
};

class IReviewService {
public:
    virtual ~IReviewService() = default;
    virtual std::shared_ptr<ReviewOperation> RequestReviewFlow() = 0;
    virtual std::shared_ptr<ReviewOperation> LaunchReviewFlow(int reviewInfo) = 0;
};

}  // namespace rungle
