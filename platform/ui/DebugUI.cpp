/*
 * Keeps the interface in one static State: a widget call places a rectangle, tests the pointer
 * against it at once and queues it for drawing. The first call in a frame empties the queue and
 * works out the press and release edges. Draw paints the queue later and stores the scaler with
 * which the next calls turn the pointer into pixels. Focus and the press start outlive the frame,
 * while widgets are rebuilt by each round of calls.
 */
#include "platform/ui/DebugUI.h"

#include <vector>

#include "platform/Input.h"
#include "platform/Time.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/UiResources.h"

namespace rungle {
namespace {

struct Widget {
    RectF rectPx;
    std::string label;
    bool field = false;
    bool focused = false;
    bool held = false;
};

struct State {
    int frame = -1;
    Vec2 cursor;
    float rowHeight = 0;
    bool inRow = false;
    bool wasHeld = false;
    bool pressedNow = false, releasedNow = false;
    Vec2 pressStartPx{-1, -1};
    std::string focusedId;  // the label of the focused field, "field#N"
    int fieldCount = 0;
    std::vector<Widget> widgets;
    CanvasScaler scaler{0.5f, {}};  // the last window's fit, for turning the pointer into pixels
};

State& S() {
    static State s;
    return s;
}

// The pointer's y counts upward while ToWindow takes y downward, hence the flip: on a canvas 1000
// high, 900 becomes 100.
Vec2 PointerPx() {
    Vec2 p = Input::mousePosition();
    return S().scaler.ToWindow({p.x, CanvasScaler::Canvas().y - p.y});
}

// The first widget call of a frame starts a new layout and reads the pointer's edges once.
void BeginFrameIfNew() {
    State& s = S();
    if (s.frame == Time::frameCount()) return;
    s.frame = Time::frameCount();
    s.cursor = {};
    s.rowHeight = 0;
    s.inRow = false;
    s.fieldCount = 0;
    s.widgets.clear();
    bool held = Input::pointerHeld();
    // wasHeld dates from the last frame that called a widget, so a press begun while none were
    // called counts as new when they return.
    s.pressedNow = held && !s.wasHeld;
    s.releasedNow = !held && s.wasHeld;
    s.wasHeld = held;
    if (s.pressedNow) s.pressStartPx = PointerPx();
}

// Returns the rectangle at the cursor, then moves the cursor past it. In a row, a space of 150, a
// field of 300 and a button start at x 0, 150 and 450.
RectF Place(float w, float h) {
    State& s = S();
    RectF r{s.cursor.x, s.cursor.y, w, h};
    if (s.inRow) {
        s.cursor.x += w;
        s.rowHeight = std::max(s.rowHeight, h);
    } else {
        s.cursor.y += h;
    }
    return r;
}

}  // namespace

void DebugUI::BeginHorizontal() {
    BeginFrameIfNew();
    S().inRow = true;
    S().rowHeight = 0;
}

void DebugUI::EndHorizontal() {
    BeginFrameIfNew();
    State& s = S();
    s.inRow = false;
    // The next widget starts at the left edge, below the tallest one in the row.
    s.cursor = {0, s.cursor.y + s.rowHeight};
}

void DebugUI::Space(float px) {
    BeginFrameIfNew();
    Place(S().inRow ? px : 0, S().inRow ? 0 : px);
}

bool DebugUI::Button(const std::string& label, float widthPx, float heightPx) {
    BeginFrameIfNew();
    State& s = S();
    RectF r = Place(widthPx, heightPx);
    bool startedHere = r.Contains(s.pressStartPx);
    // pressStartPx keeps its value through the release, so both ends of the press can be checked
    // here. Dragging off the button before letting go gives no click.
    bool clicked = s.releasedNow && startedHere && r.Contains(PointerPx());
    s.widgets.push_back({r, label, false, false, Input::pointerHeld() && startedHere});
    return clicked;
}

bool DebugUI::TextField(std::string& text, float widthPx, float heightPx) {
    BeginFrameIfNew();
    State& s = S();
    RectF r = Place(widthPx, heightPx);
    // Fields are known by call order, so focus stays with the position: a field added ahead of the
    // focused one takes over its id.
    std::string id = "field#" + std::to_string(s.fieldCount++);
    if (s.pressedNow) {
        // A field clears the focus only if it is its own. When focus moves from field#1 to
        // field#0, field#0 takes it first and field#1 then leaves it alone.
        if (r.Contains(s.pressStartPx)) s.focusedId = id;
        else if (s.focusedId == id) s.focusedId.clear();
    }
    bool focused = s.focusedId == id;
    std::string before = text;
    if (focused) {
        for (int k = int(Key::A); k <= int(Key::Z); ++k)
            if (Input::GetKeyDown(Key(k))) text += char(k);
        if (Input::GetKeyDown(Key::Space)) text += ' ';
        if (Input::GetKeyDown(Key::Backspace) && !text.empty()) text.pop_back();
    }
    s.widgets.push_back({r, text, true, focused, false});
    return text != before;
}

bool DebugUI::Covers(Vec2 windowPx) {
    // A list left from an earlier frame covers nothing, so before the first widget call of a frame
    // the answer is false.
    if (S().frame != Time::frameCount()) return false;
    for (auto& w : S().widgets)
        if (w.rectPx.Contains(windowPx)) return true;
    return false;
}

void DebugUI::Draw(DrawContext& context) {
    State& s = S();
    // Stored ahead of the early return, so pointer conversion follows the window even while no
    // widgets are drawn.
    s.scaler = context.scaler;
    // Widgets not called this frame or the one before are gone.
    if (s.frame < Time::frameCount() - 1) return;
    Font* font = UiResources::Get().FindFont(UiResources::MEDIUM);
    for (auto& w : s.widgets) {
        Rgba8 fill = w.field ? Rgba8::Hex(0xFFFFFFF0) : w.held ? Rgba8::Hex(0x1B4A9EFF) : Rgba8::Hex(0x2A66D1FF);
        context.list.AddRoundedRect(w.rectPx, 12, fill);
        if (w.focused) {
            RectF line{w.rectPx.x + 8, w.rectPx.Bottom() - 10, w.rectPx.w - 16, 4};
            context.list.AddRect(line, Rgba8::Hex(0x2A66D1FF));
        }
        if (!font || w.label.empty()) continue;
        // Text takes 40% of the height up to 48 pixels: a height of 100 gives 40, a height of 200
        // gives 48.
        TextStyle style{font, std::min(48.0f, w.rectPx.h * 0.4f),
                        w.field ? Rgba8::Hex(0x1E2230FF) : Rgba8::Hex(0xFFFFFFFF), HAlign::Center, VAlign::Middle,
                        false};
        TextBlock block = TextLayout::Layout(w.label, style, w.rectPx, {}, 1.0f);
        context.list.AddQuads(block.quads, Transform2D{});
    }
}

}  // namespace rungle
