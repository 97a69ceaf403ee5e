/*
 * Ties a new scene to its root object, which shares its name and points back to it.
 */
#include "platform/Scene.h"

namespace rungle {

Scene::Scene(std::string name) : name_(std::move(name)), root_(std::make_unique<GameObject>(name_)) {
    root_->sceneOwner_ = this;
}

}  // namespace rungle
