#include "data/CoinManage.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Prefs.h"

namespace rungle {
int CoinManage::GetGem() { return Prefs::GetInt(GEM, 0); }

void CoinManage::AddGem(int amount) {
    // In 64 bits, so a huge grant cannot wrap round to a small or negative balance.
    long long sum = static_cast<long long>(GetGem()) + amount;
    if (sum < 0) return;
    if (sum > std::numeric_limits<std::int32_t>::max()) {
        Log::Error(Format("wallet: adding %d coins to %d would overflow; refused", amount, GetGem()));
        return;
    }
    Prefs::SetInt(GEM, static_cast<int>(sum));
    onCoinChange.Invoke();
}

void CoinManage::SetGem(int amount) {
    if (amount < 0) return;
    Prefs::SetInt(GEM, amount);
    onCoinChange.Invoke();
}

void CoinManage::FirstOpenInit() { SetGem(0); }

void CoinManage::InitCoin(int amount) {
    if (amount >= 0) SetGem(amount);
}

void CoinManage::StoreWinReward(int amount) {
    if (amount <= 0) return;
    Prefs::SetInt(WIN_REWARD_PENDING, PendingWinReward() + amount);
}

int CoinManage::PendingWinReward() { return std::max(0, Prefs::GetInt(WIN_REWARD_PENDING, 0)); }

void CoinManage::ClaimWinReward() {
    const int owed = PendingWinReward();
    if (owed == 0 && !Prefs::HasKey(WIN_REWARD_PENDING)) return;
    Prefs::Transaction([owed] {
        Prefs::DeleteKey(WIN_REWARD_PENDING);
        AddGem(owed);
    });
}

void CoinManage::Start() {
    if (PendingWinReward() > 0) {
        // The game closed on the win screen before the coins landed: they are the player's.
        Log::Info(Format("wallet: %d coins of an earlier win were not shown landing; paid now", PendingWinReward()));
        ClaimWinReward();  // fires onCoinChange
        return;
    }
    onCoinChange.Invoke();
}

}  // namespace rungle
