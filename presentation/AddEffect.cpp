/*
 * Writes the count into the label, moves the object and shows it before the base effect plays.
 * Stop does nothing here, so the isReady = false set by BaseEffect::Play stays in force.
 */
#include "presentation/AddEffect.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/ui/Text.h"

namespace rungle {

void AddEffect::Play() {
    // An earlier automatic hide may have left the object inactive.
    gameObject().SetActive(true);
    BaseEffect::Play();
}

void AddEffect::Play(Vec2 position) {
    MoveObjectTo(position);
    Play();
}

void AddEffect::Play(int val, Vec2 pos) {
    SetText(PREFIX + std::to_string(val));
    Play(pos);
}

void AddEffect::Play(int val, int type, Vec2 pos) {
    if (type == 0) SetText(PREFIX + std::to_string(val) + HINT_ICON);
    else if (type == 1) SetText(PREFIX + std::to_string(val) + SKIP_ICON);
    Play(pos);
}

void AddEffect::SetText(const std::string& text) {
    if (textHint) textHint->SetText(text);
}

void AddEffect::RemapReferences(const CloneMap& map) {
    // The base remaps the particle list; only the label is left to do here.
    BaseEffect::RemapReferences(map);
    textHint = map.MapComponent(textHint);
}

}  // namespace rungle
