#pragma once
// SocialNetworkFront: reports each app start to the social network as an app activation,
// initialising the network's service first when needed. The local service records the
// activation in the analytics database under the attribution kind. Knows nothing of logins or
// sharing, which the game does not use.
#include "platform/Component.h"

namespace rungle {

class SocialNetworkFront : public ComponentOf<SocialNetworkFront> {
public:
    /// The front that woke last.
    static inline SocialNetworkFront* Instance = nullptr;
    /// Whether the network's service is initialised in this run.
    static inline bool sdkInitialised = false;

protected:
    void Awake() override;

private:
    static void ActivateApp();
};

}  // namespace rungle
