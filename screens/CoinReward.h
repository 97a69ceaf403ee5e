#pragma once
// CoinReward: how the screens grant coins they show — a coin burst from the reward on screen to
// the coin counter, and the coins added to the wallet (with the coin sound) when the first coin
// lands. Without the burst or a counter to land on, the coins are added at once.
namespace rungle {

class RectTransform;

/// Flies coins from `from` (the canvas centre when null) to the coin counter's icon and adds
/// `amount` coins on arrival. The amount is fixed now, whatever the caller's state becomes.
void FlyCoinsToWallet(const RectTransform* from, int amount);
/// The same burst for the coins a win stored as owed (CoinManage::StoreWinReward): they move into
/// the wallet when the first coin lands.
void FlyWinRewardToWallet(const RectTransform* from);

}  // namespace rungle
