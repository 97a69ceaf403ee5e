/*
 * Starts visual effects for whoever asks. Plus-count labels come from a pool: a ready copy is
 * reused, otherwise the template is cloned and the clone joins the pool, while the explore calls
 * play the template itself. Effects that are not set are skipped.
 */
#include "presentation/EffectManager.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/InstanceSlots.h"
#include "platform/Log.h"
#include "presentation/AddEffect.h"

namespace rungle {

void EffectManager::Awake() {
    // A later manager leaves the registered one in place.
    if (!Instance) RegisterInstance(Instance, this);
}

void EffectManager::ShowAddEffect(int val, int type, Vec2 pos) {
    AddEffect* effect = nullptr;
    for (auto* e : listAddEffect)
        if (e && e->IsReady()) {
            effect = e;
            break;
        }
    if (!effect) {
        if (!AddCoinEffect) {
            Log::Error("effects: no plus-count template set, nothing shown");
            return;
        }
        GameObject& original = AddCoinEffect->gameObject();
        GameObject* parent = original.parent();
        GameObject& copy = GameObject::Clone(original, parent ? *parent : original);
        effect = copy.GetComponent<AddEffect>();
        if (!effect) return;
        // Marked ready by hand, as the new copy skips the search above.
        effect->isReady = true;
        // Added before naming, so the first copy is numbered 1.
        listAddEffect.push_back(effect);
        copy.SetName(original.name() + std::to_string(listAddEffect.size()));  // numbered, so a dump tells them apart
    }
    effect->Play(val, type, pos);
}

void EffectManager::TurnOnExplore() {
    if (AddCoinEffect) static_cast<IEffect*>(AddCoinEffect)->Play();
}

void EffectManager::TurnOffExplore() {
    if (AddCoinEffect) static_cast<IEffect*>(AddCoinEffect)->Stop();
}

void EffectManager::ShowConfetti() {
    if (confettiEffect) confettiEffect->Play();
}

}  // namespace rungle
