#pragma once
// SFX: the names screens play sounds by. Only the puzzle's keys are listed so far; the rest of
// the table comes with the sound manager. Values are fixed: the sound table refers to them.
namespace rungle {

enum class SFX : int {
    clickSFX = 0,
    keyboard = 1,
    keyboardDelete = 2,
};

}  // namespace rungle
