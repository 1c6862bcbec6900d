#include "app/ComponentTables.h"
#include "platform/scene/ComponentTable.h"
#include "ui/Buttons.h"
#include "ui/ScalerUI.h"

namespace kv {

void RegisterUiComponents() {
    ComponentTable::Add<DensityScaler>("DensityScaler");
    ComponentTable::Add<ClickButton>("ClickButton");
    ComponentTable::Add<Button2D>("Button2D");
    ComponentTable::Add<Button2DUndoRedo>("Button2DUndoRedo");
    ComponentTable::Add<ButtonPC>("ButtonPC");
    ComponentTable::Add<TopButton>("TopButton");
    ComponentTable::Add<StartMenuButton>("StartMenuButton");
    ComponentTable::Add<CustomHighLight>("CustomHighLight");
}

}  // namespace kv
