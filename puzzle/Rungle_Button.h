#pragma once
// Rungle_Button: one letter key of the on-screen keyboard; a click sounds and types its letter.
// Knows nothing of what the letter does.
#include <nlohmann/json_fwd.hpp>

#include "platform/Component.h"

namespace rungle {

class Rungle_Button : public ComponentOf<Rungle_Button> {
public:
    /// The key's letter, 'a' to 'z' (upper case works too: submission lowers it).
    char character = 'a';

    char ThisChar() const { return character; }
    /// Plays the key sound and hands the letter to the puzzle.
    void OnClick();
    void Describe(nlohmann::json& out) const override;
};

}  // namespace rungle
