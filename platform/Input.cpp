#include "platform/Input.h"

#include <cctype>

namespace rungle {
namespace {

/// The keys without a character whose names KeyName gives.
constexpr Key NAMED_KEYS[] = {Key::Tab, Key::Shift, Key::Up, Key::Down, Key::Left, Key::Right};

}  // namespace

Key KeyFromName(std::string_view name) {
    if (name.size() == 1 && std::isalpha(static_cast<unsigned char>(name[0])))
        return Key(std::tolower(static_cast<unsigned char>(name[0])));
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') return Key(name[0]);
    if (name == "space") return Key::Space;
    if (name == "backspace") return Key::Backspace;
    if (name == "return" || name == "enter") return Key::Return;
    if (name == "escape") return Key::Escape;
    if (name == "delete") return Key::Delete;
    for (Key k : NAMED_KEYS)
        if (name == KeyName(k)) return k;
    return Key::None;
}

std::string KeyName(Key key) {
    int code = int(key);
    if ((code >= 'a' && code <= 'z') || (code >= '0' && code <= '9')) return std::string(1, char(code));
    switch (key) {
        case Key::Space: return "space";
        case Key::Backspace: return "backspace";
        case Key::Return: return "return";
        case Key::Escape: return "escape";
        case Key::Delete: return "delete";
        case Key::Tab: return "tab";
        case Key::Shift: return "shift";
        case Key::Up: return "up";
        case Key::Down: return "down";
        case Key::Left: return "left";
        case Key::Right: return "right";
        default: return "none";
    }
}

bool Input::GetKeyDown(Key key) { return current_ && current_->downThisFrame_.count(key); }
bool Input::GetKey(Key key) { return current_ && current_->held_keys_.count(key); }
bool Input::GetKeyUp(Key key) { return current_ && current_->upThisFrame_.count(key); }
Vec2 Input::mousePosition() { return current_ ? current_->mouse_ : Vec2{}; }
bool Input::pointerHeld() { return current_ && current_->held_; }

void Input::QueueKey(Key key, bool down) { keyQueue_.push_back({key, down}); }
void Input::QueuePointer(PointerEvent event) { pointerQueue_.push_back(event); }

void Input::ApplyKeys() {
    // A release of a key that went down this same frame waits for the next frame, and so does
    // everything queued after it: a page that sends a whole Shift+Tab between two frames still
    // shows Shift held while Tab goes down, and a key pressed twice counts twice.
    size_t applied = 0;
    for (; applied < keyQueue_.size(); ++applied) {
        auto [key, down] = keyQueue_[applied];
        if (!down && downThisFrame_.count(key)) break;
        ApplyKey(key, down);
    }
    keyQueue_.erase(keyQueue_.begin(), keyQueue_.begin() + long(applied));
}

// A press and release queued for the same frame leave the key in both per-frame sets but not held,
// so a quick tap is not lost. A release of a key that was not held is ignored.
void Input::ApplyKey(Key key, bool down) {
    if (down) {
        if (held_keys_.insert(key).second) downThisFrame_.insert(key);  // key repeat is not a new press
    } else if (held_keys_.erase(key)) {
        upThisFrame_.insert(key);
    }
}

}  // namespace rungle
