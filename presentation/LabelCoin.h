#pragma once
// LabelCoin: the coin counter of the screens — labels showing the balance (label 0 is the master,
// the others mirror it), the coin icon flying coins land on, and the plus button that asks for the
// shop (the shop listens to onPlus and opens itself). Follows the wallet's notification and bounces
// label 0 ("in") on each change after the first fill. Knows nothing of where coins come from, nor
// of the screens.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Signal.h"

namespace rungle {

class Animator;
class GameObject;
class RectTransform;
class Text;

class LabelCoin : public ComponentOf<LabelCoin> {
public:
    /// The counter shown most recently; cleared when it is destroyed and on engine shutdown.
    static inline LabelCoin* Instance = nullptr;
    /// Called with the counter text after every update. Cleared on engine shutdown.
    static inline Signal<LabelCoin, const std::string&> onCoinTextChanged;
    /// Called when the plus is tapped; the shop listens and opens itself.
    static inline Signal<LabelCoin> onPlus;

    std::vector<Text*> coinText;          ///< set by the scene; 0 is the master
    RectTransform* coinIconTrans = nullptr;  ///< landing point of flying coins
    std::vector<Animator*> coinTextAnim;  ///< each label's animator, found at start
    GameObject* childObj = nullptr;       ///< the first child, shown and hidden by Active/Deactive
    bool first = true;

    void UpdateCoinText();
    void Active();
    void Deactive();
    /// Plays the click and asks for the gem shop (onPlus); the shop decides how it opens.
    void Button_Plus();

    void RemapReferences(const CloneMap& map) override;

protected:
    void OnEnable() override;
    void Start() override;

private:
    Connection walletListener_;
};

}  // namespace rungle
