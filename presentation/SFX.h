#pragma once
// SFX: the names screens and game objects play sounds by. The numbers are what the sound table
// stores, so they never change; names without a clip in the table play nothing. Knows nothing of
// clips or players.
#include <array>
#include <optional>
#include <string_view>

namespace rungle {

enum class SFX : int {
    clickSFX = 0,
    keyboard = 1,
    keyboardDelete = 2,
    theme = 3,
    popUpOpen = 4,
    popUpClose = 5,
    backhome = 6,
    nextLevel = 7,
    openGame = 8,
    restart = 9,
    endgame = 10,
    endgamefail = 11,
    firework = 12,
    clap = 13,
    purchase = 14,
    menutheme = 15,
    homeClick = 16,
    winSfx = 17,
    dieSfx = 18,
    unlockSkin = 19,
    spin = 20,
    endSpin = 21,
    trueAnswer = 22,
    falseAnswer = 23,
    timeTick = 24,
    swipe = 25,
    timesUp = 26,
    singleCoin = 27,
    coinReward = 28,
    selectSkin = 29,
    tack = 30,
    appleEat = 31,
    fall = 32,
    jump = 33,
    slide = 34,
    slideWin = 35,
    landed = 36,
    buttonClick = 37,
    scream = 38,
    die = 39,
    hurt = 40,
    hitSpike = 41,
    hitToxic = 42,
    waterDrop = 43,
    blocked = 44,
    bombEat = 45,
    explore = 46,
};

inline constexpr int SFX_COUNT = 47;

inline constexpr std::array<std::string_view, SFX_COUNT> SFX_NAMES = {
    "clickSFX",
    "keyboard",
    "keyboardDelete",
    "theme",
    "popUpOpen",
    "popUpClose",
    "backhome",
    "nextLevel",
    "openGame",
    "restart",
    "endgame",
    "endgamefail",
    "firework",
    "clap",
    "purchase",
    "menutheme",
    "homeClick",
    "winSfx",
    "dieSfx",
    "unlockSkin",
    "spin",
    "endSpin",
    "trueAnswer",
    "falseAnswer",
    "timeTick",
    "swipe",
    "timesUp",
    "singleCoin",
    "coinReward",
    "selectSkin",
    "tack",
    "appleEat",
    "fall",
    "jump",
    "slide",
    "slideWin",
    "landed",
    "buttonClick",
    "scream",
    "die",
    "hurt",
    "hitSpike",
    "hitToxic",
    "waterDrop",
    "blocked",
    "bombEat",
    "explore",
};

/// The name of a value ("clickSFX"), or "?" for a number outside the table.
constexpr std::string_view SfxName(SFX name) {
    int i = int(name);
    return i >= 0 && i < SFX_COUNT ? SFX_NAMES[size_t(i)] : std::string_view("?");
}

/// The value named `text`, or nullopt.
constexpr std::optional<SFX> SfxFromName(std::string_view text) {
    for (int i = 0; i < SFX_COUNT; ++i)
        if (SFX_NAMES[size_t(i)] == text) return SFX(i);
    return std::nullopt;
}

}  // namespace rungle
