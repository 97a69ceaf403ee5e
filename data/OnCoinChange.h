#pragma once
// OnCoinChange: the argument-less change notification used by the wallet (coins) and the
// preference facade (hints, skips). Listeners add themselves and remove themselves by id.
#include "platform/Callbacks.h"

namespace rungle {

using OnCoinChange = CallbackList<>;

}  // namespace rungle
