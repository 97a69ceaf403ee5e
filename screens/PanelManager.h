#pragma once
// PanelManager: the parent of every panel. When it wakes it initialises each child's panel, hidden
// ones included, so every Instance is set before a button can be pressed; one frame later it opens
// the home screen. There is no navigation stack: panels call each other through their Instance.
// Knows nothing of what the panels show.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Task.h"

namespace rungle {

class Panel;

class PanelManager : public ComponentOf<PanelManager> {
public:
    /// Set at Init; cleared when destroyed and on engine shutdown.
    static inline PanelManager* Instance = nullptr;
    /// One entry per child, in child order; null for a child without a panel.
    std::vector<Panel*> panels;
    /// A panel opened over home when the game starts, by its object's name: a popup that no
    /// screen opens by itself can then be looked at. Empty in play.
    std::string openOnStart;

    /// The panel at that position; null (logged) outside the list.
    Panel* GetPanel(int index) const;
    void SetupHome();

    PanelManager() = default;
    PanelManager(const PanelManager& o) : ComponentOf(o), openOnStart(o.openOnStart) {}

protected:
    void Awake() override { (void)Init(); }
    void OnDestroy() override;

private:
    Task<> Init();
    void OpenOnStart();
    CancellationTokenSource lifetime_;
};

}  // namespace rungle
