/*
 * Gives the engine one builder function per scene under a string name; the functions are handed
 * over, not run, and that string, not the function's name, identifies the scene.
 */
#include "app/App.h"
#include "app/LoadingScene.h"
#include "app/MainScene.h"
#include "app/dev/GalleryScene.h"
#include "app/dev/GameplayScene.h"
#include "app/dev/PresentationScene.h"
#include "app/dev/TestScene.h"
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
