#pragma once
// ServicesTree: builds the services front's object tree for the loading scene — MasterControl
// with its rules (MasterAdsController), the mediation adapter under the rules, the remote
// configuration and analytics front (FireBaseManager) and the social-network front — with the
// values a scene would hold, taken from the scene values (docs/services.md). Knows nothing of
// the rest of the scene.
namespace rungle {

class GameObject;
class Scene;

/// Adds "MasterControl" at the top of `scene` and returns it.
GameObject& BuildServicesTree(Scene& scene);

}  // namespace rungle
