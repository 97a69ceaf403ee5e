/*
 * Initialises the panels on waking, then waits a frame and opens home, followed by the panel named
 * in openOnStart if there is one. GetPanel reads the list built on the way.
 */
#include "screens/PanelManager.h"

#include <exception>

#include "platform/GameObject.h"
#include "platform/InstanceSlots.h"
#include "platform/Log.h"
#include "screens/HomeUI.h"
#include "screens/Panel.h"

namespace rungle {

void PanelManager::OnDestroy() {
    lifetime_.Cancel();
}

Task<> PanelManager::Init() {
    const CancellationToken token = lifetime_.Token();
    RegisterInstance(Instance, this);
    for (Panel* panel : panels)
        if (panel) panel->Init();
    for (const auto& child : gameObject().children()) {
        Panel* panel = child->GetComponent<Panel>();
        // Null is stored too, so a child without a panel still takes up a position.
        panels.push_back(panel);
        if (!panel) continue;
        // One child's failure is logged and the loop goes on, so the later siblings still get
        // their Init.
        try {
            panel->Init();
        } catch (const std::exception& ex) {
            Log::Error(Format("PANEL MANAGER: %s failed to initialise: %s", child->name().c_str(), ex.what()));
        }
    }
    // OnDestroy cancels this token, which ties the wait to the manager's lifetime.
    co_await Yield(token);
    SetupHome();
    OpenOnStart();
}

void PanelManager::OpenOnStart() {
    if (openOnStart.empty()) return;
    GameObject* child = gameObject().Find(openOnStart);
    Panel* panel = child ? child->GetComponent<Panel>() : nullptr;
    if (!panel) {
        Log::Error("PANEL MANAGER: no panel named " + openOnStart + " to open");
        return;
    }
    panel->Active();
}

Panel* PanelManager::GetPanel(int index) const {
    if (index < 0 || index >= int(panels.size())) {
        Log::Error(Format("PANEL MANAGER: no panel at %d (%d panels)", index, int(panels.size())));
        return nullptr;
    }
    return panels[size_t(index)];
}

void PanelManager::SetupHome() {
    if (HomeUI::Instance) HomeUI::Instance->Active();
}

}  // namespace rungle
