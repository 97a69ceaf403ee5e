#pragma once
// FontCheck: decides whether a TrueType file is safe to hand to stb_truetype, which trusts every
// offset and length it reads. It walks what the rasteriser will read — the table directory, head,
// hhea, maxp, hmtx, cmap, loca, every glyph in glyf (composites included, without cycles), kern
// and the kerning lookups of GPOS (FontCheckGpos) — and refuses the font at the first thing out
// of bounds, saying what. Knows nothing of drawing.
#include <cstdint>
#include <string>
#include <vector>

namespace rungle {

struct FontCheck {
    /// Empty when the font is safe to read; otherwise what is wrong with it.
    static std::string Problem(const std::vector<uint8_t>& data);
};

}  // namespace rungle
