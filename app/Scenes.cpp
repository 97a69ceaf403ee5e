/*
 * Gives the engine a name and a builder function for each scene. Code that loads a scene by name
 * depends on these exact strings, so rename them together with their callers.
 */
#include "app/App.h"
#include "app/GalleryScene.h"
#include "app/GameplayScene.h"
#include "app/LoadingScene.h"
#include "app/MainScene.h"
#include "app/PresentationScene.h"
#include "app/TestScene.h"
#include "platform/Engine.h"

namespace rungle {

void RegisterScenes(Engine& engine) {
    engine.RegisterScene("Test", BuildTestScene);
    engine.RegisterScene("Gallery", BuildGalleryScene);
    engine.RegisterScene("Gameplay", BuildGameplayScene);
    engine.RegisterScene("Loading", BuildLoadingScene);
    engine.RegisterScene("Main", BuildMainScene);
    engine.RegisterScene("Presentation", BuildPresentationScene);
}

}  // namespace rungle
