// window.txt: parsed or refused; a parsed geometry writes back as itself and fits on a display.
#include <cstdlib>

#include "platform/WindowGeometry.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace rungle;
    fuzz::Quiet();
    const auto saved = WindowGeometry::Parse(fuzz::Text(data, size));
    if (saved && WindowGeometry::Parse(saved->ToText())->rect != saved->rect) std::abort();
    const WindowGeometry fitted = WindowGeometry::Fit(saved, {RectI{0, 0, 1920, 1080}, RectI{1920, -200, 1080, 1920}});
    if (fitted.rect.w <= 0 || fitted.rect.h <= 0) std::abort();
    return 0;
}
