#pragma once
// LoadingScene: the scene the app opens with — the loading screen and its loader, the word list
// loading on its own thread and the services front, all three surviving into the main scene.
#include "platform/Scene.h"

namespace rungle {

void BuildLoadingScene(Scene& scene);

}  // namespace rungle
