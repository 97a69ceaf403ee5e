// A level record asset: the bytes as "Rungle/Level 1.json" in an asset folder, loaded the way
// the level catalogue loads it. Anything is a record the puzzle can play or a refusal.
#include <cstdlib>
#include <stdexcept>

#include "platform/Assets.h"
#include "puzzle/Rungle_LevelData.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace rungle;
    fuzz::Quiet();
    fuzz::WriteScratch("Rungle/Level 1.json", fuzz::Text(data, size));
    Assets::SetFolders({fuzz::Scratch()});
    try {
        const auto record = Rungle_LevelData::Load(Rungle_LevelData::AssetName(GameMode::Rungle, 1));
        // What the puzzle relies on once a record is taken.
        if (record->listWord.size() < 2) std::abort();
        for (const std::string& word : {record->listWord.front(), record->listWord.back()})
            if (word.size() != 4) std::abort();
    } catch (const std::runtime_error&) {
    }
    Assets::ReleaseAll();
    return 0;
}
