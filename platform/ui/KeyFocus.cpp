#include "platform/ui/KeyFocus.h"

#include <algorithm>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/PointerTarget.h"
#include "platform/ui/FocusOrder.h"
#include "platform/ui/ScrollView.h"

namespace rungle {
namespace {

struct KeyFocusState {
    Component* focused = nullptr;
    bool keyboard = false;
    /// Elements that lost the focus to something covering them, the latest last.
    std::vector<Component*> covered;
};
KeyFocusState& FocusNow() {
    static KeyFocusState s;
    return s;
}

int FocusIndexOf(const std::vector<FocusItem>& items, const Component* target) {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].target == target) return int(i);
    return -1;
}

/// The element the focus goes back to: the latest covered one that is in view again. Those
/// hidden meanwhile are dropped; those still covered (or scrolled away) wait.
Component* UncoveredFocus(const std::vector<FocusItem>& items) {
    auto& covered = FocusNow().covered;
    std::erase_if(covered, [](Component* c) { return !c->gameObject().activeInHierarchy(); });
    for (size_t i = covered.size(); i-- > 0;) {
        const int at = FocusIndexOf(items, covered[i]);
        if (at < 0 || items[size_t(at)].scrollTo) continue;
        Component* back = covered[i];
        covered.erase(covered.begin() + long(i), covered.end());
        return back;
    }
    return nullptr;
}

void SetFocused(Component* target) { FocusNow().focused = target; }

void MoveFocus(FocusMove move) {
    auto items = FocusOrder::Collect();
    FocusNow().keyboard = true;
    int to = FocusOrder::Step(items, FocusIndexOf(items, FocusNow().focused), move);
    if (to < 0) return;
    const FocusItem& item = items[size_t(to)];
    if (item.scrollTo) item.scrollTo->ScrollToShow(FocusOrder::RectOf(*item.target));
    SetFocused(item.target);
}

/// Enter or Space: the press a tap would give, down, up and click at the element's centre.
void PressAsTap(Component& target) {
    auto* t = ComponentCast<PointerTarget>(&target);
    if (!t) return;
    const Vec2 at = t->CenterPoint();
    Engine::Guard(target, "OnPointerDown", [&] { t->OnPointerDown(at); });
    Engine::Guard(target, "OnPointerUp", [&] { t->OnPointerUp(at); });
    if (target.isActiveAndEnabled()) Engine::Guard(target, "OnPointerClick", [&] { t->OnPointerClick(at); });
}

}  // namespace

Component* KeyFocus::Focused() { return FocusNow().focused; }

bool KeyFocus::KeyboardInUse() { return FocusNow().keyboard; }

void KeyFocus::Focus(Component& target) {
    FocusNow().keyboard = true;
    SetFocused(&target);
}

void KeyFocus::Clear() {
    SetFocused(nullptr);
    FocusNow().keyboard = false;
    FocusNow().covered.clear();
}

void KeyFocus::HandleKeys(Input& input) {
    if (Input::GetKeyDown(Key::Tab)) {
        MoveFocus(Input::GetKey(Key::Shift) ? FocusMove::Previous : FocusMove::Next);
        input.ConsumeKeyDown(Key::Tab);
    }
    constexpr std::pair<Key, FocusMove> ARROWS[] = {
        {Key::Up, FocusMove::Up}, {Key::Down, FocusMove::Down}, {Key::Left, FocusMove::Left}, {Key::Right, FocusMove::Right}};
    for (auto [key, move] : ARROWS) {
        if (!Input::GetKeyDown(key)) continue;
        MoveFocus(move);
        input.ConsumeKeyDown(key);
    }
    Component* focused = FocusNow().focused;
    if (!focused) return;
    for (Key key : {Key::Return, Key::Space}) {
        // Reaching it is a hit test: asked only for a press, not on every frame.
        if (!Input::GetKeyDown(key) || !FocusOrder::Reaches(*focused)) continue;
        input.ConsumeKeyDown(key);
        PressAsTap(*focused);
        return;  // one press a frame, whichever came
    }
}

void KeyFocus::AfterFrame() {
    auto& s = FocusNow();
    if (s.focused && !FocusOrder::Reaches(*s.focused)) {
        // Still shown but under something new: it gets the focus back when that goes.
        if (s.focused->gameObject().activeInHierarchy()) s.covered.push_back(s.focused);
        SetFocused(nullptr);
    }
    if (s.focused || !s.keyboard) return;
    // The focus lands only on what is in view: a view that scrolled on by itself is not
    // scrolled back.
    auto items = FocusOrder::Collect();
    Component* back = UncoveredFocus(items);
    for (size_t i = 0; !back && i < items.size(); ++i)
        if (!items[i].scrollTo) back = items[i].target;
    if (back) SetFocused(back);
}

void KeyFocus::Forget(const Component* target) {
    auto& s = FocusNow();
    if (s.focused == target) s.focused = nullptr;
    std::erase(s.covered, target);
}

void KeyFocus::Reset() { FocusNow() = {}; }

}  // namespace rungle
