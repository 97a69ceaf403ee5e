#include "puzzle/Rungle_ButtonDelete.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/Time.h"
#include "puzzle/Rungle_GameplayController.h"

namespace rungle {

void Rungle_ButtonDelete::OnPointerDown() {
    timer = 0;
    count = 0;
    isPressing = true;
}

void Rungle_ButtonDelete::OnPointerUp() {
    // A tap whose press and release arrive in the same frame (a quick touch, a key tapped in
    // the browser) never met an update while held: it still deletes its one letter.
    if (isPressing && count == 0 && Rungle_GameplayController::Instance)
        Rungle_GameplayController::Instance->OnDeleteClick();
    isPressing = false;
    timer = 0;
}

void Rungle_ButtonDelete::Update() {
    if (!isPressing) return;
    if (timer > 0) {
        timer -= Time::deltaTime();
    } else {
        if (Rungle_GameplayController::Instance) Rungle_GameplayController::Instance->OnDeleteClick();
        timer = 0.15f - 0.04f * float(count);
        ++count;
        if (timer < 0) timer = 0.02f;
    }
    // The next repeat of a held key, on time however still the screen is.
    Engine::Current().RequestFrame(FrameWait::AfterGameSeconds(std::max(0.0f, timer)));
}

void Rungle_ButtonDelete::Describe(nlohmann::json& out) const {
    out["pressing"] = isPressing;
    out["count"] = count;
}

}  // namespace rungle
