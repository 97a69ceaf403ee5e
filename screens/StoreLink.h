#pragma once
// StoreLink: the address of the game's store page, the link of the share text. A setting of the
// build: `cmake -DRUNGLE_STORE_LINK=...` for a release under another store listing.
#include "rungle_store_link.h"

namespace rungle {

inline constexpr const char* STORE_LINK = RUNGLE_STORE_LINK;

}  // namespace rungle
