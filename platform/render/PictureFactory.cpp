/*
 * Turns geometric formulas into bitmaps. The plain shapes and rings go through one path: a
 * distance function is sampled at each pixel centre, its value becomes coverage, and the coverage
 * becomes the alpha byte. The shadowed box uses the same distances but blends two layers itself,
 * the gradient fills whole rows, and icons are left to the font. The two Register methods draw
 * fixed sizes and store them by name, with nine-slice borders that must cover the rounded corners.
 */
#include "platform/render/PictureFactory.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace rungle {

namespace {

// Shapes are drawn from signed distance functions (negative inside, in pixels); the alpha of a
// pixel is how much of it lies inside, which gives a one-pixel antialiased edge at any size.
using Distance = std::function<float(float x, float y)>;

float Coverage(float distance) {
    // A pixel centred on the edge (distance 0) gets 0.5, one half a pixel or more inside gets 1,
    // and one half a pixel or more outside gets 0.
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

uint8_t ToByte(float v) {
    // Clamping first keeps the cast in range, and adding 0.5 rounds to the nearest step: 0.5
    // becomes 128.
    return uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

Bitmap FillShape(int w, int h, const Distance& distance) {
    Bitmap out(w, h);
    // Writes the alpha byte alone, at offset 3 of each four-byte pixel; the colour stays as the
    // Bitmap constructor left it. The added 0.5 samples pixel centres, which keeps symmetric
    // shapes symmetric.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            out.pixels[(size_t(y) * size_t(w) + size_t(x)) * 4 + 3] =
                ToByte(Coverage(distance(float(x) + 0.5f, float(y) + 0.5f)));
    return out;
}

// Rounded box centred on (cx, cy) with half sizes hw, hh.
float RoundedBoxDistance(float x, float y, float cx, float cy, float hw, float hh, float r) {
    // Measures from an inner box shrunk by r on each side, so r must not exceed hw or hh; callers
    // clamp it. With half sizes 64 and r 28, the centre of the corner pixel gives qx = qy = 27.5,
    // a hypotenuse of about 38.9 and a distance of about 10.9, so it is transparent.
    float qx = std::fabs(x - cx) - (hw - r), qy = std::fabs(y - cy) - (hh - r);
    float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    // The min term supplies the depth inside the inner box. Without it a box with r = 0 would read
    // 0 throughout its inside and come out half transparent.
    return outside + std::min(std::max(qx, qy), 0.0f) - r;
}

struct Point {
    float x, y;
};

// Signed distance to a closed polygon (even-odd inside test).
float PolygonDistance(const std::vector<Point>& poly, float x, float y) {
    float best = 1e30f;
    bool inside = false;
    // Starting j at the last point closes the outline without repeating the first point.
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        Point a = poly[j], b = poly[i];
        float ex = b.x - a.x, ey = b.y - a.y, px = x - a.x, py = y - a.y;
        // Projects the pixel onto the edge and clamps to its ends, so beyond a corner the distance
        // is to the corner itself. Neighbouring points must differ, because the squared edge
        // length is the divisor.
        float t = std::clamp((px * ex + py * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
        best = std::min(best, std::hypot(px - ex * t, py - ey * t));
        // Counts crossings of a ray running to the right. The two strict comparisons skip
        // horizontal edges, so ey is not zero in the division, and count a corner at the ray's
        // height consistently for the two edges that share it.
        if ((a.y > y) != (b.y > y) && x < a.x + (y - a.y) * ex / ey) inside = !inside;
    }
    return inside ? -best : best;
}

std::vector<Point> StarPoints(float cx, float cy, float outer, float inner) {
    std::vector<Point> points;
    for (int i = 0; i < 10; ++i) {
        // Starts at minus a quarter turn, which is straight up with y downward, and steps 36
        // degrees. Even points lie on the outer radius and odd ones on the inner.
        float angle = std::numbers::pi_v<float> * (-0.5f + float(i) / 5.0f);
        float r = i % 2 == 0 ? outer : inner;
        points.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
    }
    return points;
}

float Smooth(float t) {
    // The curve is flat at both ends, so the shadow's fade starts and stops without a visible
    // line.
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace

Bitmap PictureFactory::RoundedRect(int w, int h, float radiusPx) {
    float r = std::clamp(radiusPx, 0.0f, float(std::min(w, h)) * 0.5f);
    return FillShape(w, h, [=](float x, float y) {
        return RoundedBoxDistance(x, y, float(w) * 0.5f, float(h) * 0.5f, float(w) * 0.5f,
                                  float(h) * 0.5f, r);
    });
}

Bitmap PictureFactory::RoundedRectShadow(int w, int h, float radiusPx, float blurPx,
                                         float offsetYPx, float shadowAlpha) {
    // Whole-pixel margins leave room for the blur on each side, and the drop adds rows at the
    // bottom only. A 128 x 128 body with blur 10 and offset 6 gives 148 x 154.
    int margin = int(std::ceil(blurPx));
    int outW = w + 2 * margin, outH = h + 2 * margin + int(std::ceil(offsetYPx));
    float r = std::clamp(radiusPx, 0.0f, float(std::min(w, h)) * 0.5f);
    float cx = float(margin) + float(w) * 0.5f, cy = float(margin) + float(h) * 0.5f;
    float hw = float(w) * 0.5f, hh = float(h) * 0.5f;
    Bitmap out(outW, outH);
    for (int y = 0; y < outH; ++y) {
        for (int x = 0; x < outW; ++x) {
            float px = float(x) + 0.5f, py = float(y) + 0.5f;
            float body = Coverage(RoundedBoxDistance(px, py, cx, cy, hw, hh, r));
            // Sampling offsetYPx higher moves the shadow down by that amount.
            float d = RoundedBoxDistance(px, py - offsetYPx, cx, cy, hw, hh, r);
            // The ramp is 1 at blurPx inside the shadow's edge, 0.5 on the edge and 0 at blurPx
            // outside. The max avoids a division by zero when there is no blur.
            float shadow = shadowAlpha * Smooth((blurPx - d) / (2.0f * std::max(blurPx, 1.0f)));
            // Body (white) over shadow (black), straight alpha.
            float alpha = body + shadow * (1.0f - body);
            // Black adds nothing to the colour, so the grey is the body's share of the alpha: body
            // 0.5 over shadow 0.35 gives alpha 0.675 and grey 189. Fully transparent pixels take
            // white instead of dividing by zero.
            uint8_t grey = ToByte(alpha > 0.0f ? body / alpha : 1.0f);
            out.Set(x, y, {grey, grey, grey, ToByte(alpha)});
        }
    }
    return out;
}

Bitmap PictureFactory::RoundedRing(int w, int h, float radiusPx, float thicknessPx) {
    float r = std::clamp(radiusPx, 0.0f, float(std::min(w, h)) * 0.5f), half = thicknessPx * 0.5f;
    return FillShape(w, h, [=](float x, float y) {
        float d = RoundedBoxDistance(x, y, float(w) * 0.5f, float(h) * 0.5f, float(w) * 0.5f, float(h) * 0.5f, r);
        // Folds the distance around a line half the thickness inside the edge. At thickness 5 the
        // result is 0 at depths 0 and 5 and -2.5 midway, so no ink is added outside the filled
        // shape.
        return std::fabs(d + half) - half;
    });
}

Bitmap PictureFactory::Circle(int d) {
    float c = float(d) * 0.5f;
    return FillShape(d, d, [=](float x, float y) { return std::hypot(x - c, y - c) - c; });
}

Bitmap PictureFactory::Ring(int d, float thicknessPx) {
    float c = float(d) * 0.5f, half = thicknessPx * 0.5f;
    return FillShape(d, d, [=](float x, float y) {
        // The middle line sits half a thickness inside the radius: diameter 128 and thickness 12
        // fill radii 52 to 64.
        return std::fabs(std::hypot(x - c, y - c) - (c - half)) - half;
    });
}

Bitmap PictureFactory::VerticalGradient(int w, int h, Rgba8 top, Rgba8 bottom) {
    Bitmap out(w, h);
    for (int y = 0; y < h; ++y) {
        // Dividing by h - 1 makes the last row exactly `bottom`; a single row takes `top`.
        float t = h > 1 ? float(y) / float(h - 1) : 0.0f;
        auto mix = [t](uint8_t a, uint8_t b) {
            return uint8_t(float(a) + (float(b) - float(a)) * t + 0.5f);
        };
        Rgba8 c{mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b),
                mix(top.a, bottom.a)};
        for (int x = 0; x < w; ++x) out.Set(x, y, c);
    }
    return out;
}

Bitmap PictureFactory::Star(int d, float innerRatio) {
    float c = float(d) * 0.5f;
    // The star's points reach the top edge; its lower points sit a little higher, so nudge it
    // down to centre its ink.
    std::vector<Point> star = StarPoints(c, c * 1.05f, c - 1.0f, (c - 1.0f) * innerRatio);
    return FillShape(d, d, [star](float x, float y) { return PolygonDistance(star, x, y); });
}

Bitmap PictureFactory::Medal(int d) {
    float c = float(d) * 0.5f;
    std::vector<Point> star = StarPoints(c, c * 1.03f, c * 0.5f, c * 0.5f * 0.45f);
    // The floor of 1 keeps the line about two pixels wide on small medals.
    float lineR = c * 0.8f, lineHalf = std::max(1.0f, c * 0.03f);
    return FillShape(d, d, [=](float x, float y) {
        float r = std::hypot(x - c, y - c);
        float disc = r - c;
        float line = std::fabs(r - lineR) - lineHalf;
        // The smaller distance joins the two cuts into one shape.
        float cut = std::min(line, PolygonDistance(star, x, y));
        return std::max(disc, -cut);  // the disc minus the line and the star
    });
}

Bitmap PictureFactory::Icon(const Font& iconFont, uint32_t codepoint, int sizePx) {
    return iconFont.RasterizeCentred(codepoint, sizePx, 0.9f);
}

void PictureFactory::RegisterRings(PictureLibrary& library) {
    // One name stands for the whole group, so a repeated call does not pack the rings again.
    if (library.Has("tile_ring")) return;
    // On the nine-slice lines of the shapes they border, so they follow any size.
    library.Add("tile_ring", RoundedRing(128, 128, 28.0f, 5.0f), {32, 32, 32, 32});
    library.Add("tile_ring_bold", RoundedRing(128, 128, 28.0f, 10.0f), {32, 32, 32, 32});
    library.Add("panel_ring", RoundedRing(256, 256, 64.0f, 5.0f), {72, 72, 72, 72});
    library.Add("pill_ring", RoundedRing(128, 64, 32.0f, 5.0f), {32, 32, 32, 32});
    library.Add("circle_ring", Ring(128, 6.0f));
}

void PictureFactory::RegisterStandard(PictureLibrary& library, const Font* iconFont) {
    library.Add("tile", RoundedRect(128, 128, 28.0f), {32, 32, 32, 32});
    // The tile's 32 pixel border plus the 10 pixel margin gives 42, and the 6 pixel drop makes the
    // bottom 48.
    library.Add("tile_shadow", RoundedRectShadow(128, 128, 28.0f, 10.0f, 6.0f), {42, 42, 42, 48});
    library.Add("panel", RoundedRect(256, 256, 64.0f), {72, 72, 72, 72});
    // Top and bottom borders add up to the full height of 64, so the rounded ends lie wholly
    // within them.
    library.Add("pill", RoundedRect(128, 64, 32.0f), {32, 32, 32, 32});
    library.Add("circle", Circle(128));
    library.Add("ring", Ring(128, 12.0f));
    library.Add("fade", VerticalGradient(8, 128, {255, 255, 255, 255}, {255, 255, 255, 0}));
    library.Add("star", Star(128));
    library.Add("medal", Medal(128));
    // Without an icon font the shapes above are still registered.
    if (!iconFont) return;
    library.Add("icon_home", Icon(*iconFont, 0xE88A, 128));
    library.Add("icon_settings", Icon(*iconFont, 0xE8B8, 128));
    library.Add("icon_backspace", Icon(*iconFont, 0xE14A, 128));
}

}  // namespace rungle
