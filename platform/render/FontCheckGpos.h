#pragma once
// FontCheckGpos: the part of FontCheck that walks GPOS as stb_truetype's kerning reads it — the
// lookup list, every pair-adjustment lookup and its subtables (formats 1 and 2), their coverage
// and class definition tables, pair sets and class records. stb reads each of these at offsets
// taken from the font, without bounds; every one must lie inside the table.
#include <string>

#include "platform/render/FontBytes.h"

namespace rungle {

struct FontCheckGpos {
    /// Empty when stb can read the GPOS table at `gpos` safely; otherwise what is wrong with it.
    static std::string Problem(const FontBytes& font, FontRange gpos);
};

}  // namespace rungle
