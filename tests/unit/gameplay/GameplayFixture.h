#pragma once
// A puzzle on a running engine: the controller under its gameplay manager, a board with its rows,
// a small word list, and the level flow, statistics, analytics and sound as the controller finds
// them in the game. Level records are made in code.
#include <memory>
#include <string>
#include <vector>

#include "data/StatController.h"
#include "flow/GameController.h"
#include "flow/GamePlayManager.h"
#include "platform/ui/Button.h"
#include "presentation/AdsButton.h"
#include "presentation/SoundManager.h"
#include "presentation/ThemeHandler.h"
#include "puzzle/Rungle_GameplayController.h"
#include "puzzle/Rungle_Item.h"
#include "puzzle/Rungle_UI_Item_Manager.h"
#include "puzzle/WordController_Custom.h"
#include "services/FireBaseManager.h"
#include "tests/unit/data/DataFixture.h"

namespace rungle::test {

/// Every word a test ladder may use; quiz stands alone, so nothing reaches it.
inline const char* kGameplayWords = "cold\ncord\ncard\nward\nwarm\nbold\nlord\nword\nquiz\n";

class GameplayTest : public DataTest {
protected:
    GameplayTest() { Build(); }

    /// Builds the scene of one run; call again after Restart().
    void Build() {
        WriteAsset("words/test.txt", kGameplayWords);
        auto& words = Top("Words").AddComponent<WordController_Custom>();
        words.fileName = "words/test";
        words.loadOnThread = false;  // loads in the first frame: the list is small
        flow = &Top("Flow").AddComponent<GameController>();
        flow->currentLevel = 7;
        stats = &Top("Stats").AddComponent<StatController>();
        Top("Analytics").AddComponent<FireBaseManager>();
        Top("Sound").AddComponent<SoundManager>();
        theme = &Top("Theme").AddComponent<ThemeHandler>();

        GameObject& screen = Top("GameUI");
        GameObject& boardObj = screen.AddChild("Board");
        board = &boardObj.AddComponent<Rungle_UI_Item_Manager>();
        board->firstItem = &boardObj.AddChild("First").AddComponent<Rungle_Item>();
        board->lastItem = &boardObj.AddChild("Last").AddComponent<Rungle_Item>();
        board->lastItem->isLastItem = true;
        board->listItem = {&boardObj.AddChild("Column").AddChild("Row").AddComponent<Rungle_Item>()};
        board->bestText = &bestLabel;
        warning = &screen.AddChild("Warning");
        GameObject& submitObj = screen.AddChild("Button_Submit");
        submit = &submitObj.AddComponent<AdsButton>();
        submit->thisButton = &submitObj.AddComponent<Button>();  // so IsAvailable follows the look

        GameObject& manager = Top("GamePlayManager");
        GameObject& controllerObj = manager.AddChild("Rungle");
        puzzle = &controllerObj.AddComponent<Rungle_GameplayController>();
        puzzle->uiItemManager = board;
        puzzle->buttonSubmit = submit;
        puzzle->warningObj = warning;
        puzzle->warningText = &warningLabel;
        puzzle->gameplayScreen = &screen;
        manager.AddComponent<GamePlayManager>();
        Frames(3);  // starts: word list, statistics; the played-data file is written
    }

    /// Sets up the cold → warm level (best 4 unless given) as level `level` of the flow.
    void SetUp(int best = 4, const std::string& end = "warm", int level = 7) {
        flow->currentLevel = level;
        auto record = std::make_unique<Rungle_LevelData>();
        record->best = best;
        record->listWord = {"cold", end};
        record->name = "Level " + std::to_string(level);
        puzzle->SetupLevel(std::move(record), level, GameMode::Rungle);
    }

    void Type(const std::string& letters) {
        for (char c : letters) puzzle->OnCharacterClick(c);
    }
    void Submit(const std::string& word) {
        while (!puzzle->currentWord.empty()) puzzle->OnDeleteClick();
        Type(word);
        puzzle->OnSubmitClick();
    }
    Rungle_Item& Row(int i) { return *board->listItem.at(i); }

    GameController* flow = nullptr;
    StatController* stats = nullptr;
    ThemeHandler* theme = nullptr;
    Rungle_UI_Item_Manager* board = nullptr;
    Rungle_GameplayController* puzzle = nullptr;
    AdsButton* submit = nullptr;
    GameObject* warning = nullptr;
    LabelRecorder bestLabel, warningLabel;
};

}  // namespace rungle::test
