#include "presentation/ThemeArt.h"

#include <algorithm>
#include <cmath>

#include "platform/render/PictureFactory.h"
#include "platform/ui/Icon.h"
#include "platform/ui/UiResources.h"

namespace rungle {
namespace {

constexpr float kPi = 3.14159265f;

/// Multiplies a shape's alpha into a colour picture: the shape gives the edge, `paint` the colour.
template <typename Paint>
Bitmap Painted(const Bitmap& shape, Paint paint) {
    Bitmap out(shape.width, shape.height);
    for (int y = 0; y < shape.height; ++y)
        for (int x = 0; x < shape.width; ++x) {
            Rgba8 c = paint(x, y);
            c.a = uint8_t(int(c.a) * shape.At(x, y).a / 255);
            out.Set(x, y, c);
        }
    return out;
}

Bitmap CandyPill() {
    Bitmap shape = PictureFactory::RoundedRect(192, 96, 48);
    return Painted(shape, [](int x, int y) {
        bool red = ((x + y) / 22) % 2 == 0;
        return red ? Rgba8{200, 30, 45, 255} : Rgba8{255, 250, 245, 255};
    });
}

Bitmap SnowCard() {
    Bitmap shape = PictureFactory::RoundedRect(160, 160, 36);
    return Painted(shape, [](int x, int y) {
        // A wavy band of snow along the top, over a pine-green body.
        float snowLine = 30 + 8 * std::sin(float(x) * 2 * kPi / 40);
        if (float(y) < snowLine) return Rgba8{250, 252, 255, 255};
        return Rgba8{20, 92, 60, 255};
    });
}

Bitmap Snowflake() {
    const int size = 96;
    Bitmap out(size, size);
    const float c = size / 2.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float dx = float(x) + 0.5f - c, dy = float(y) + 0.5f - c;
            float r = std::sqrt(dx * dx + dy * dy);
            if (r > c - 2) continue;
            // Distance to the nearest of six arms, plus two short twigs on each arm.
            float a = std::atan2(dy, dx);
            float sector = std::fmod(a + 2 * kPi, kPi / 3);
            float toArm = r * std::fabs(std::sin(std::min(sector, kPi / 3 - sector)));
            float twig = std::fabs(r - c * 0.55f) < 9 ? r * std::fabs(std::sin(std::fabs(sector - kPi / 6) - kPi / 12)) : 99;
            float d = std::min(toArm, twig);
            float alpha = std::clamp(3.5f - d, 0.0f, 1.0f);
            if (alpha > 0) out.Set(x, y, {255, 255, 255, uint8_t(alpha * 255)});
        }
    return out;
}

Bitmap HollyCoin() {
    Bitmap shape = PictureFactory::Circle(96);
    return Painted(shape, [](int x, int y) {
        float dx = float(x) - 48, dy = float(y) - 48;
        float r = std::sqrt(dx * dx + dy * dy);
        // Three red berries at the top of a gold face with a darker rim.
        for (float bx : {38.0f, 48.0f, 58.0f}) {
            float ex = float(x) - bx, ey = float(y) - 20;
            if (ex * ex + ey * ey < 36) return Rgba8{205, 25, 40, 255};
        }
        if (r > 40) return Rgba8{190, 130, 20, 255};
        return Rgba8{245, 190, 50, 255};
    });
}

}  // namespace

void ThemeArt::Register() {
    auto& resources = UiResources::Get();
    auto& library = resources.pictures();
    if (library.Has("noel_pill")) return;
    library.Add("noel_pill", CandyPill(), {46, 46, 46, 46});
    library.Add("noel_card", SnowCard(), {40, 40, 40, 40});
    library.Add("snowflake", Snowflake());
    library.Add("noel_coin", HollyCoin());
    if (const Font* icons = resources.FindFont(UiResources::ICONS)) {
        library.Add("icon_hint", PictureFactory::Icon(*icons, Icon::LIGHTBULB, 96));
        library.Add("icon_skip", PictureFactory::Icon(*icons, 0xE044, 96));   // skip next
        library.Add("icon_video", PictureFactory::Icon(*icons, 0xE04B, 96));  // video camera
        library.Add("icon_lock", PictureFactory::Icon(*icons, Icon::LOCK, 96));
        // Inline pictures of labels are drawn as painted, so these carry their own colours.
        auto gold = [](int, int) { return Rgba8{232, 168, 20, 255}; };
        auto blue = [](int, int) { return Rgba8{42, 95, 196, 255}; };
        library.Add("badge_hint", Painted(PictureFactory::Icon(*icons, Icon::LIGHTBULB, 96), gold));
        library.Add("badge_skip", Painted(PictureFactory::Icon(*icons, 0xE044, 96), blue));
    }
}

}  // namespace rungle
