/*
 * Hands a text to the platform's sharing and decides, once the answer comes, whether the screen's
 * note appears. The callback shows the note and starts a coroutine on the owner to hide it again.
 * The owner keeps that coroutine's handle between shares.
 */
#include "screens/ShareSheet.h"

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Sharing.h"

namespace rungle {
namespace {

constexpr float kNoteSec = 1.5f;

Sequence HideNoteIE(ObjectRef note) {
    co_await WaitRealSeconds(kNoteSec);
    if (GameObject* shown = note.Get()) shown->SetActive(false);
}

}  // namespace

bool ShareSheet::Share(const std::string& text, Component& owner, GameObject* note, SequenceHandle& hide) {
    // A sheet answers only after the player chose in it; by then the screen may be hidden or gone.
    ObjectRef screen = owner.gameObject().Ref();
    ObjectRef noteRef = note ? note->Ref() : ObjectRef{};
    // These raw pointers are used only after screen.Get() has shown that the owner's object still
    // exists.
    Component* who = &owner;
    SequenceHandle* slot = &hide;
    return Sharing::Share(text, [=](const std::string& result, const std::string& target) {
        Log::Info("Share result: " + result + ", selected app: " + target);
        if (result != "Completed" || target != "clipboard") return;
        GameObject* shownOn = screen.Get();
        GameObject* shown = noteRef.Get();
        if (!shownOn || !shownOn->activeInHierarchy() || !shown) return;
        shown->SetActive(true);
        // Without this, a second share 1 second after the first would have its note hidden after
        // 0.5 seconds by the older coroutine.
        who->StopCoroutine(*slot);
        *slot = who->StartCoroutine(HideNoteIE(noteRef));
    });
}

}  // namespace rungle
