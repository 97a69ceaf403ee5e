#pragma once
// Image: a picture from the picture library on an interface rectangle — tinted by `color`,
// nine-sliced when the picture has borders, optionally cut horizontally by `fillAmount` (a
// loading bar). Drawn only while it has a picture. With `raycastTarget` it takes pointer input
// and so blocks what lies under it. An outline (a second picture, a border of the same shape,
// in a colour of its own) may be drawn over it. Knows nothing of the pictures' making.
#include <string>

#include "platform/Component.h"
#include "platform/PointerTarget.h"
#include "platform/render/Picture.h"
#include "platform/ui/Graphic.h"

namespace rungle {

class Image : public ComponentOf<Image>, public PointerTarget, public Graphic {
public:
    enum class FillMethod { None, Horizontal };

    Color color = Color::White();
    /// Multiplies `color`; set by a Button for its pressed and dimmed looks.
    Color stateTint = Color::White();
    FillMethod fillMethod = FillMethod::None;
    /// Share of the width shown from the left with FillMethod::Horizontal, 0..1.
    float fillAmount = 1.0f;
    /// Reference units per picture pixel for nine-slice borders; 1 draws them as generated.
    float borderScale = 1.0f;
    /// Takes pointer input (and so blocks elements under it).
    bool raycastTarget = true;

    /// Looks the picture up by name; an unknown name logs once and leaves the image undrawn.
    /// An empty name clears the picture.
    void SetPicture(const std::string& name);
    void SetPicture(const Picture* picture);
    const Picture* picture() const { return picture_; }
    const std::string& pictureName() const { return pictureName_; }

    /// Draws the picture named `ring` over this one's box, nine-sliced alike, in `ringColor`; an
    /// empty name takes the outline away. An unknown name logs once and draws none.
    void SetOutline(const std::string& ring, Color ringColor);
    const std::string& outlineName() const { return outlineName_; }
    Color outlineColor() const { return outlineColor_; }

    bool HitTest(Vec2 canvasPoint) const override;
    Vec2 CenterPoint() const override;
    void Draw(DrawContext& context) const override;
    void Describe(nlohmann::json& out) const override;

private:
    const Picture* picture_ = nullptr;
    std::string pictureName_;
    const Picture* outline_ = nullptr;
    std::string outlineName_;
    Color outlineColor_ = Color::White();
};

/// "#RRGGBBAA", for the driver's dump.
std::string ColorToHex(Color color);

}  // namespace rungle
