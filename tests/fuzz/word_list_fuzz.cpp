// The word list: the bytes as the list asset, loaded as the game loads it, then made into the
// hint search's graph and searched, as the first hint does.
#include <vector>

#include "platform/Assets.h"
#include "puzzle/HintSearch.h"
#include "puzzle/WordController_Custom.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace rungle;
    fuzz::Quiet();
    fuzz::WriteScratch("words/list.txt", fuzz::Text(data, size));
    Assets::SetFolders({fuzz::Scratch()});
    WordController_Custom list;
    list.fileName = "words/list";
    list.Initialize(false);
    const std::vector<std::string> words(list.Words().begin(), list.Words().end());
    HintSearch search(words, {}, {});
    if (words.size() >= 2) (void)search.Find(words.front(), words.back());
    (void)list.Contain("cold");
    Assets::ReleaseAll();
    return 0;
}
