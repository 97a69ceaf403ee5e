#pragma once
// CoinCounter: the coin counter of a screen — the balance, the coin icon that flying coins land
// on, and the plus button into the shop. Redraws on every wallet change. Knows nothing of prices.
#include <nlohmann/json_fwd.hpp>

#include "platform/Callbacks.h"
#include "platform/Component.h"
#include "platform/ui/ITextLabel.h"

namespace rungle {

class GameObject;
class RectTransform;

class CoinCounter : public ComponentOf<CoinCounter> {
public:
    /// The counter shown most recently. Cleared on engine shutdown.
    static inline CoinCounter* Instance = nullptr;

    ITextLabel* coinText = nullptr;
    /// Where flying coins land.
    RectTransform* coinIconTrans = nullptr;
    /// Shown and hidden by Active and Deactive; the counter's first child when unset.
    GameObject* childObj = nullptr;

    void UpdateCoinText();
    void Active();
    void Deactive();
    /// Opens the shop; from home, the shop brings the home screen back when it closes.
    void Button_Plus();
    void Describe(nlohmann::json& out) const override;

    CoinCounter() = default;
    CoinCounter(const CoinCounter& o) : ComponentOf(o), coinText(o.coinText), coinIconTrans(o.coinIconTrans) {}

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    CallbackId listener_ = 0;
    int shown_ = 0;
};

}  // namespace rungle
