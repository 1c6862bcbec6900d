/*
 * Turns a category's click into a list on the strip, and picks the quarter turn for spawned
 * bricks.
 */
#include "ui/palette/GridItem.h"

#include "model/MathHelper.h"
#include "platform/scene/Fields.h"
#include "ui/palette/TopPanel.h"

namespace kv {

Quat SpawnPlace::Facing(float rotY) const {
    constexpr float kQuarterTurn = 90;
    // The half turn makes the front look back at the camera: yaw 50 with rotY 0 gives 230 / 90 =
    // 2.56, so 3 quarters, or 270 degrees.
    const auto quarters = static_cast<float>(RoundToInt((cameraYaw + rotY + 2 * kQuarterTurn) / kQuarterTurn));
    return Euler(0, FloatHelper::Degree180(quarters * kQuarterTurn), 0);
}

void DummyGridItem::Describe(Fields& fields) {
    fields("icon", icon);
}

std::string DummyGridItem::Name() const {
    return Object().name;
}

void DummyGridItem::OnItemClicked(TopPanel& parent) {
    if (entries.empty()) {
        entries = MakeEntries();
        for (const auto& entry : entries) itemList.values.push_back(entry.get());
    }
    parent.Show(Rows(), itemList);
}

}  // namespace kv
