#pragma once
// CoinManage: the wallet of the game's one currency, the coins ("GEM" in the store). Keeps the
// balance in the preference store and tells listeners after every change, so coin counters
// redraw. Never stores a negative balance through its own operations. Knows nothing of prices,
// shops or counters.
//
// All operations are class-level. The component exists only to announce the stored balance once
// when it starts, for counters created before it.
#include "data/OnCoinChange.h"
#include "platform/Component.h"

namespace rungle {

class CoinManage : public ComponentOf<CoinManage> {
public:
    static constexpr const char* GEM = "GEM";

    /// Coins held; 0 on a fresh install.
    static int GetGem();
    /// Adds `amount` (negative to spend) and fires onCoinChange, even for 0. Refused, silently,
    /// when the balance would go below 0 (or beyond the 32-bit range).
    static void AddGem(int amount);
    /// Sets the balance and fires onCoinChange; a negative amount is refused.
    static void SetGem(int amount);
    /// Empties the wallet on the very first start.
    static void FirstOpenInit();
    /// SetGem for 0 or more; nothing otherwise.
    static void InitCoin(int amount);

    static inline OnCoinChange onCoinChange;

protected:
    void Start() override;
};

}  // namespace rungle
