/*
 * Hides its own object, and so its children, on request.
 */
#include "presentation/AnimSupport.h"

#include "platform/GameObject.h"

namespace rungle {

void AnimSupport::Deactive() { gameObject().SetActive(false); }

}  // namespace rungle
