#pragma once

#include <vector>

#include "platform/gui/events/Handlers.h"
#include "platform/scene/Component.h"

namespace kv {

/// One tab of the career hub. Its "highlight" shows while it is the selected one.
class Tab2D final : public Component, public IPointerClick {
public:
    void Describe(Fields& fields) override;
    void OnPointerClick(PointerEvent& event) override;

    Handle<SceneObject> highlight;
};

/// The career hub: a row of tabs, from the garage to the bank, each with its panel.
class RaceMenuCanvas final : public Component {
public:
    // Nothing happens outside the hub.
    static void ShowCareer();
    static void ShowBanking();

    void OnClick(const Tab2D& tab);

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void Update() override;

private:
    std::vector<Handle<Tab2D>> tabs;
    std::vector<Handle<SceneObject>> tabPanels;
    Handle<SceneObject> mapSelect;
};

}  // namespace kv
