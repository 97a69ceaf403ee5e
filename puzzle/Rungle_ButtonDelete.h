#pragma once
// Rungle_ButtonDelete: the delete key. Deletes once when pressed and keeps deleting while held,
// faster and faster: waits of 0.15, 0.11, 0.07, 0.03 s, then 0.02 s for as long as it is held.
// Each wait is rounded up to whole frames. Knows nothing of what a deletion does.
#include <nlohmann/json_fwd.hpp>

#include "platform/Component.h"

namespace rungle {

class Rungle_ButtonDelete : public ComponentOf<Rungle_ButtonDelete> {
public:
    bool isPressing = false;
    /// Seconds of game time left before the next deletion.
    float timer = 0;
    /// Deletions made during the current hold.
    int count = 0;

    void OnPointerDown();
    void OnPointerUp();
    /// Does nothing: the pointer events and the per-frame update delete.
    void OnClick() {}
    void Describe(nlohmann::json& out) const override;

protected:
    void Update() override;
};

}  // namespace rungle
