#pragma once
// WinUI: the screen after a won level. Shows the coins earned, grants them with a coin flight,
// offers the same amount again for a rewarded advertisement while one is loaded, shows the statistics block, and leads
// to the next level or home. Beside them the level's ladder looked back on (the player's chain
// and a shortest one) and Share, which hands on the win's result card. The amount is the level
// flow's currentEarnedCoin. Knows nothing of grading.
#include <array>
#include <string>

#include "platform/InstanceSlots.h"
#include "platform/Sequence.h"
#include "platform/ui/ITextLabel.h"
#include "puzzle/Grade.h"
#include "screens/Panel.h"

namespace rungle {

class AdsButton;
class GameObject;
class Image;
class LadderView;
class RectTransform;

class WinUI : public Panel {
public:
    /// Set at PostInit; cleared when destroyed and on engine shutdown.
    static inline WinUI* Instance = nullptr;

    /// "+" and the amount; set in the scene.
    ITextLabel* rewardText = nullptr;
    /// Where the coin flight starts: the reward label's rectangle.
    RectTransform* rewardTrans = nullptr;
    AdsButton* adRewardButton = nullptr;
    /// The grade's medal and title, and the moves line; any may be null.
    Image* medalImage = nullptr;
    /// The medal's picture by grade, as the board's.
    std::array<std::string, GRADE_COUNT> medalSprites{"MedalGold", "MedalSilver", "MedalBronze"};
    ITextLabel* titleText = nullptr;
    ITextLabel* movesText = nullptr;
    /// The won level's ladder; may be null.
    LadderView* ladderView = nullptr;
    /// The card fits what it shows (FitCard): from its top edge, the grade and the coins down to
    /// ladderTop, the ladder cut to its rows, the statistics and, while it is shown, the offer,
    /// each cardGap under the one before, and cardMargin under the last. The statistics and the
    /// offer hang from the card's top edge. Set in the scene; without the card nothing moves.
    RectTransform* card = nullptr;
    RectTransform* statsTrans = nullptr;
    float ladderTop = 0;
    float cardGap = 0;
    float cardMargin = 0;
    /// The card's tallest, which clears the coin counter and Next: a larger text size grows the
    /// ladder's rows only into what is left of it (0: no bound).
    float cardMaxHeight = 0;
    /// The share link; the build's store page.
    std::string storeLink;
    /// The short "copied" note shown once the clipboard took a share; may be null.
    GameObject* shareNotice = nullptr;
    /// Next has been pressed: Next, Home and the advert button are ignored.
    bool didClickNext = false;
    /// The reward step of the opening has run: the coins are on their way or granted.
    bool activeDone = false;
    /// The advertisement was watched on this showing: the offer stays hidden.
    bool adWatched = false;
    /// Seconds from opening to the coin flight. 1.1.
    float rewardDelaySec = 1.1f;

    void PostInit() override { RegisterInstance(Instance, this); }
    /// Grants currentEarnedCoin and plays the coin sound.
    void RewardAction();
    void Button_Next();
    void Button_Home();
    void Button_Ad();
    void Button_Share();
    /// The won level's result card.
    std::string ShareText() const;

protected:
    /// Fills in the grade and the coins earned, and starts the coin flight.
    void OnShown() override;
    void OnHidden() override;
    void Update() override;
    void OnApplicationFocus(bool) override { didClickNext = false; }
    void OnApplicationPause(bool) override { didClickNext = false; }

private:
    Sequence RewardIE();
    Sequence ShareIE();
    SequenceHandle hideNotice_;
    /// Medal, title and moves of the win just made.
    void ShowGrade();
    /// Flies the coins and grants `amount` when they land.
    void FlyCoins(int amount);
    int Earned() const;
    /// Shows the advertisement offer while a rewarded advertisement is loaded, hides it otherwise.
    void FollowAdOffer();
    /// Places the statistics and the offer under the ladder and cuts the card to the last shown.
    void FitCard();
    bool adOfferShown_ = false;
};

}  // namespace rungle
