/*
 * Indexes the scene's letter keys by character, then answers lookups from that map, so KeyFor
 * finds nothing until Init has run.
 */
#include "puzzle/KeyBoard.h"

#include <cctype>
#include <string>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "puzzle/Rungle_Button.h"

namespace rungle {

void KeyBoard::Init() {
    buttonsDictionary.clear();
    for (auto* key : listButton) {
        if (!key) continue;
        if (!buttonsDictionary.emplace(key->ThisChar(), key).second)
            Log::Error(std::string("KEYBOARD: two keys for the letter ") + key->ThisChar() + "; the second is not filed");
    }
}

void KeyBoard::ShowTutBG() {
    if (tutBGObj) tutBGObj->SetActive(true);
}

void KeyBoard::HideTutBG() {
    if (tutBGObj) tutBGObj->SetActive(false);
}

Rungle_Button* KeyBoard::KeyFor(char letter) const {
    // The exact character is tried first, then its lower and upper case: 'Q' also finds a key
    // filed under 'q'.
    for (char c : {letter, char(std::tolower(static_cast<unsigned char>(letter))),
                   char(std::toupper(static_cast<unsigned char>(letter)))}) {
        if (auto it = buttonsDictionary.find(c); it != buttonsDictionary.end()) return it->second;
    }
    return nullptr;
}

}  // namespace rungle
