#pragma once
// OnCoinChange: the argument-less change notification of the wallet (coins) and the preference
// facade (hints, skips). `Owner` is the class that fires it; listeners keep the Connection that
// Add hands back.
#include "platform/Signal.h"

namespace rungle {

template <typename Owner>
using OnCoinChange = Signal<Owner>;

}  // namespace rungle
