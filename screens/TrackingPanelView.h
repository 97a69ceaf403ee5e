#pragma once
// TrackingPanelView: the elements both tracking panels share — a shade, a card with a title, a
// text and two buttons — and the answer report they both send. Knows nothing of the prompt.
#include <functional>
#include <string>

namespace rungle {

class GameObject;

struct TrackingPanelView {
    /// A hidden, stretched panel object named `name` under `parent`.
    static GameObject& Make(GameObject& parent, const std::string& name, const std::string& title, const std::string& body,
                            const std::string& okLabel);
    /// Wires "Card/Button_OK" and "Card/Button_Close" of a made panel.
    static void Wire(GameObject& panel, std::function<void()> onOk, std::function<void()> onClose);
    /// Logs "ATAllow_<count>_Allow" or "_NotAllow" as asked of the tracking listener.
    static void ReportAnswer();
    /// Plays the closing animation when the panel has one, else hides it.
    static void Close(GameObject& panel);
};

}  // namespace rungle
