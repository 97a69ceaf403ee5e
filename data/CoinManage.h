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
    /// Coins of a win stored with the win and not yet shown landing in the wallet.
    static constexpr const char* WIN_REWARD_PENDING = "WinRewardPending";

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
    /// Stores a win's coins as owed, in the caller's transaction with the win itself, so closing
    /// the game before the coin burst lands loses nothing. Paid by ClaimWinReward.
    static void StoreWinReward(int amount);
    /// Coins owed by a stored win; 0 when none.
    static int PendingWinReward();
    /// Moves the owed coins into the wallet in one transaction and fires onCoinChange; nothing
    /// when none are owed. The burst calls it on landing; the wallet's start pays what an earlier
    /// run left owed.
    static void ClaimWinReward();

    static inline OnCoinChange<CoinManage> onCoinChange;

protected:
    void Start() override;
};

}  // namespace rungle
