#pragma once
// AsciiText: the plain-ASCII text helpers the engine and the puzzle share. Words and header names
// are ASCII; these never consult a locale.
#include <string>

namespace rungle {

/// The 26 lower-case letters, in order.
inline constexpr const char* kLowerLetters = "abcdefghijklmnopqrstuvwxyz";

/// `c` turned into a–z when it is one of A–Z; any other byte as it is.
inline char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }
/// `c` turned into A–Z when it is one of a–z; any other byte as it is.
inline char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

/// `text` with A–Z turned into a–z; every other byte as it is.
inline std::string AsciiLower(std::string text) {
    for (char& c : text) c = AsciiLower(c);
    return text;
}

/// `text` with a–z turned into A–Z; every other byte as it is.
inline std::string AsciiUpper(std::string text) {
    for (char& c : text) c = AsciiUpper(c);
    return text;
}

}  // namespace rungle
