#pragma once
// LabelCoin: the coin counter of the screens — labels showing the balance (label 0 is the master,
// the others mirror it), the coin icon flying coins land on, and the plus button that opens the
// shop. Follows the wallet's notification and bounces label 0 ("in") on each change after the
// first fill. Knows nothing of where coins come from.
#include <string>
#include <vector>

#include "platform/Callbacks.h"
#include "platform/Component.h"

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
    static inline CallbackList<const std::string&> onCoinTextChanged;

    std::vector<Text*> coinText;          ///< set by the scene; 0 is the master
    RectTransform* coinIconTrans = nullptr;  ///< landing point of flying coins
    std::vector<Animator*> coinTextAnim;  ///< each label's animator, found at start
    GameObject* childObj = nullptr;       ///< the first child, shown and hidden by Active/Deactive
    bool first = true;

    void UpdateCoinText();
    void Active();
    void Deactive();
    /// Opens the gem shop (returning to the home screen if that is where it opened).
    void Button_Plus();

    void RemapReferences(const CloneMap& map) override;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    CallbackId walletListener_ = 0;
};

}  // namespace rungle
