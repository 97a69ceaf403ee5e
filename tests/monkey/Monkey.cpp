#include "tests/monkey/Monkey.h"

#include <cstdio>
#include <sstream>

#include "platform/Assets.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/backends/headless/Driver.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "puzzle/HintSearch.h"
#include "puzzle/Rungle_GameplayController.h"
#include "puzzle/WordController_Custom.h"
#include "screens/Panel.h"
#include "screens/PanelManager.h"

namespace rungle {
namespace {

/// Out of 1000 actions: what the monkey does when it is not typing a chain.
constexpr int kTapButton = 420, kTapAnywhere = 160, kKey = 330;  // the rest waits a few frames
/// One action in this many starts typing a shortest chain; one in this many restarts the app.
constexpr int kSolveEvery = 250, kRestartEvery = 4000;
/// Words typed in a row at most when solving: longer than any level's best chain.
constexpr int kSolveWords = 14;

void CollectButtons(const GameObject& o, std::vector<const GameObject*>& out) {
    if (!o.activeInHierarchy()) return;
    if (auto* b = o.GetComponent<Button>(); b && b->interactable) out.push_back(&o);
    for (auto& child : o.children())
        if (!child->isDestroyed()) CollectButtons(*child, out);
}

/// The canvas of the scene on top, in layout units; the reference canvas when there is none.
Rect CanvasRect() {
    Rect r{0, 0, 1080, 1920};
    for (Scene* s : Engine::Current().LiveScenes())
        for (auto& top : s->root().children())
            if (auto* t = top->GetComponent<RectTransform>(); t && top->activeInHierarchy()) r = t->WorldRect();
    return r;
}

std::vector<std::string> WordList() {
    std::vector<std::string> words;
    if (auto text = Assets::LoadText("words/accepted"))
        for (const std::string& entry : WordController_Custom::SplitEntries(*text))
            if (std::string w = WordController_Custom::NormalizeEntry(entry); w.size() > 1) words.push_back(w);
    return words;
}

}  // namespace

Monkey::Monkey(Driver& driver, uint32_t seed, std::ostream* script)
    : driver_(driver), random_(seed), script_(script), search_(std::make_unique<HintSearch>(WordList(), std::vector<std::string>{}, std::vector<std::string>{})) {}

Monkey::~Monkey() = default;

bool Monkey::Run(long count) {
    while (!failed_ && figures_.actions < count) {
        Act();
        Look();
    }
    return !failed_;
}

bool Monkey::Send(const std::string& line) {
    if (script_) *script_ << line << "\n";
    ++figures_.actions;
    std::istringstream in(line);
    if (driver_.Run(in, "monkey") == 0) return true;
    std::fprintf(stderr, "monkey: the driver refused action %ld: %s\n", figures_.actions, line.c_str());
    failed_ = true;
    return false;
}

void Monkey::Act() {
    if (solving_ > 0) {
        --solving_;
        if (TypeNextWord()) return;
        solving_ = 0;
    }
    std::uniform_int_distribution<int> per(0, 999);
    if (random_() % kRestartEvery == 0) {
        ++figures_.restarts;
        Send("restart");
    } else if (random_() % kSolveEvery == 0) {
        solving_ = kSolveWords;
    } else if (const int roll = per(random_); roll < kTapButton + kTapAnywhere) {
        TapSomething();
    } else if (roll < kTapButton + kTapAnywhere + kKey) {
        PressKey();
    } else {
        ++figures_.waits;
        Send("frames " + std::to_string(1 + random_() % 90));
    }
}

void Monkey::TapSomething() {
    std::vector<const GameObject*> buttons;
    for (Scene* s : Engine::Current().LiveScenes())
        for (auto& top : s->root().children()) CollectButtons(*top, buttons);
    ++figures_.taps;
    Vec2 at;
    std::uniform_int_distribution<int> per(0, kTapButton + kTapAnywhere - 1);
    if (const auto point = buttons.empty() || per(random_) >= kTapButton ? std::nullopt
                                                                             : Driver::TapPoint(*buttons[random_() % buttons.size()])) {
        ++figures_.buttonTaps;
        at = *point;
    } else {
        const Rect canvas = CanvasRect();
        std::uniform_real_distribution<float> x(canvas.x, canvas.xMax()), y(canvas.y, canvas.yMax());
        at = {x(random_), y(random_)};
    }
    char line[64];
    std::snprintf(line, sizeof line, "tapat %.1f %.1f", double(at.x), double(at.y));
    Send(line);
}

void Monkey::PressKey() {
    ++figures_.keys;
    const int roll = int(random_() % 100);
    static const char* const FOCUS_KEYS[] = {"key tab", "key shift+tab", "key up", "key down", "key left", "key right"};
    if (roll < 62) Send(std::string("key ") + char('a' + random_() % 26));
    else if (roll < 74) Send("key return");
    else if (roll < 84) Send("key backspace");
    else if (roll < 88) Send("key escape");
    else if (roll < 91) Send("key space");
    else Send(FOCUS_KEYS[random_() % 6]);  // the keyboard focus: moves it, and Enter then presses what it is on
}

bool Monkey::TypeNextWord() {
    const auto* game = Rungle_GameplayController::Instance;
    if (!game || game->currentWordIndex < 0 || game->endWord.empty() || !game->gameplayScreen ||
        !game->gameplayScreen->activeInHierarchy())
        return false;
    const std::vector<std::string> chain = search_->Find(game->LastAnswer(), game->endWord);
    if (chain.size() < 2) return false;
    const std::string next = chain[chain.size() - 2];
    // A backspace on an empty row takes the last word back: clear only what is typed.
    const size_t typed = game->currentWord.size();
    for (size_t i = 0; i < typed; ++i)
        if (!Send("key backspace")) return false;
    for (char c : next)
        if (!Send(std::string("key ") + c)) return false;
    ++figures_.solvedWords;
    return Send("key return") && Send("frames 3");
}

void Monkey::Look() {
    const PanelManager* panels = PanelManager::Instance;
    if (!panels) return;
    bool winShown = false;
    for (const Panel* p : panels->panels) {
        if (!p || !p->IsShown()) continue;
        figures_.screens.insert(p->gameObject().name());
        winShown = winShown || p->gameObject().name() == "WinUI";
    }
    if (winShown && !winShown_) ++figures_.wins;
    winShown_ = winShown;
}

}  // namespace rungle
