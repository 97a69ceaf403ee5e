#pragma once
// ThemeArt: the pictures of the themed looks, drawn in code and registered once with the picture
// library — the festive theme's candy-stripe button ("noel_pill"), snow-capped card ("noel_card"),
// snowflake ("snowflake") and holly-trimmed coin ("noel_coin"), and the booster icons shown in
// counts and plus-count labels ("icon_hint", "icon_skip", "icon_video", "icon_lock"; coloured
// "badge_hint" and "badge_skip" for inline pictures in labels). Knows nothing of which
// element wears which picture: the themed components hold that.
namespace rungle {

class ThemeArt {
public:
    /// Adds the pictures unless they are there already; cheap to call from every scene.
    static void Register();
};

}  // namespace rungle
