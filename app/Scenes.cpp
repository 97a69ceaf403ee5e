#include "app/App.h"
#include "app/TestScene.h"
#include "platform/Engine.h"

namespace rungle {

void RegisterScenes(Engine& engine) { engine.RegisterScene("Test", BuildTestScene); }

}  // namespace rungle
