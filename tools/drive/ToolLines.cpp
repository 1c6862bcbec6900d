#include <algorithm>

#include "drive/Vocabulary.h"
#include "platform/gui/Gui.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "ui/hud/TopLeftPanel.h"

namespace kv::drive {
namespace {

/// The tool buttons that the HUD shows beside the selection, each with its caption; null where there are none.
Json Tools() {
    const SceneObject* panel = nullptr;
    for (const SceneObject* root : Scene::Roots()) {
        if (const std::vector<TopLeftPanel*> found = root->GetAllBelow<TopLeftPanel>(); !found.empty()) {
            panel = &found.front()->Object();
            break;
        }
    }
    if (panel == nullptr) return nullptr;
    const auto isTool = [&](const std::string& name) {
        return std::ranges::any_of(panel->Children(), [&](const SceneObject* child) { return child->name == name; });
    };
    Json tools = Json::array();
    for (const Gui::VisibleControl& control : Gui::VisibleControls()) {
        if (isTool(control.name)) tools.push_back({{"name", control.name}, {"caption", control.caption}});
    }
    return tools;
}

const DumpValue tools("tools", Tools);

}  // namespace
}  // namespace kv::drive
