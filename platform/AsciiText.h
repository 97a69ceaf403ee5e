#pragma once
// AsciiText: the plain-ASCII text helpers the engine and the puzzle share. Words and header names
// are ASCII; these never consult a locale.
#include <string>

namespace rungle {

/// The 26 lower-case letters, in order.
inline constexpr const char* kLowerLetters = "abcdefghijklmnopqrstuvwxyz";

/// `text` with A–Z turned into a–z; every other byte as it is.
inline std::string AsciiLower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return text;
}

}  // namespace rungle
