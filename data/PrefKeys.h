#pragma once
// PrefKeys: the preference keys that game code outside PrefInfo reads and writes by name, and the
// mirrors of the remote configuration, in one place so a typo cannot compile. The keys PrefInfo
// owns are its own constants (PrefInfo::HINT, ...); composite keys are made by its functions.
namespace rungle::PrefKeys {

// ---- progress and first-time marks ----
inline constexpr const char* TUT_FIRST = "TUT_FIRST";      ///< 1 once the how-to popup has shown on Play
inline constexpr const char* START_COIN = "start_coin";    ///< set once the starting coins were granted
inline constexpr const char* RANDOM_LEVEL = "RandomLevel";  ///< 1 (default): random levels after the last
inline constexpr const char* OPEN_AD = "OpenAd";            ///< 1 once the open-app advertisement is turned on

// ---- mirrors of the remote configuration (stored by FireBaseManager) ----
inline constexpr const char* AD_SETTING_TIME_REWARD = "AdSetting_time_reward";
inline constexpr const char* AD_SETTING_TIME_NORMAL = "AdSetting_time_normal";
inline constexpr const char* AD_SETTING_PLAY = "AdSetting_play";
inline constexpr const char* AD_SETTING_LEVEL = "AdSetting_level";
inline constexpr const char* LEVEL_SHOW_RATE = "level_show_rate";
inline constexpr const char* TUTORIAL_REWARD = "tutorial_reward";
inline constexpr const char* OPEN_AD_REMOTE_NEW = "OpenAdRemote_NEW";
inline constexpr const char* OPEN_AD_REMOTE_NEW_LEVEL = "OpenAdRemote_NEW_LEVEL";

}  // namespace rungle::PrefKeys
