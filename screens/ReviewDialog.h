#pragma once
// ReviewDialog: the desktop's review service — an in-game rating dialog of our own, five stars,
// "Rate" (pressable once a star is chosen) and "Not now" (a tap beside the card too), in the
// look of the current mode. Launching shows it over the active scene; either button ends the launch
// without error and hides it. The scene value "reviewService" makes it fail for tests and for a
// build without a store: "unavailable" fails the request, "refuse" fails the launch.
// Knows nothing of when the game asks.
#include <memory>
#include <vector>

#include "services/ReviewService.h"

namespace rungle {

class Button;
class GameObject;
class Image;

class ReviewDialog : public IReviewService {
public:
    ~ReviewDialog() override { *alive_ = false; }
    std::shared_ptr<ReviewOperation> RequestReviewFlow() override;
    std::shared_ptr<ReviewOperation> LaunchReviewFlow(int reviewInfo) override;

    /// The stars chosen in the dialog (0 before a tap); kept for the dump only.
    int stars = 0;

private:
    GameObject& Dialog();
    void Finish();
    /// Star colours for the current mode and the stars chosen; Rate is pressable once a star is.
    void ShowLook();
    std::shared_ptr<ReviewOperation> launch_;
    GameObject* dialog_ = nullptr;
    std::vector<Image*> starImages_;
    Button* rateButton_ = nullptr;
    int nextInfo_ = 1;
    /// Read by the dialog's buttons, which may outlive this service when its owner goes first.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace rungle
