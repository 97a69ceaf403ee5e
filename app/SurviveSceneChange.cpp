#include "app/SurviveSceneChange.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace rungle {

void SurviveSceneChange::Awake() {
    // Moved between frames: the tree is being walked while objects wake.
    GameObject* self = &gameObject();
    Engine::Current().AtEndOfFrame([self] { self->DontDestroyOnLoad(); });
}

}  // namespace rungle
