#pragma once
// StoreLink: the address of the game's store page, the link of the share text. A setting of the
// build: change it here for a release under another store listing.
namespace rungle {

inline constexpr const char* STORE_LINK = "https://rungle.example/store";

}  // namespace rungle
