#pragma once
// WordListAsset: reads a text asset of words, one a line, the way the word list normalises its
// entries (trimmed, lower case, empty lines dropped) — for the lists of ordinary words that hints
// and the daily ladder read beside the word list. Knows nothing of what the words are for.
#include <string>
#include <vector>

namespace rungle {

/// The words of the asset, in the asset's order; empty when it is missing (the caller logs what
/// that means for it). The asset is released after reading.
std::vector<std::string> LoadWordListAsset(const std::string& name);

}  // namespace rungle
