#include "app/ComponentTables.h"
#include "platform/scene/ComponentTable.h"
#include "ui/AlertManager.h"
#include "ui/AlertYesNo.h"
#include "ui/AudioManager.h"
#include "ui/Buttons.h"
#include "ui/DimCanvas.h"
#include "ui/Fitting.h"
#include "ui/SaveLoadManager.h"
#include "ui/SaveSlotUI.h"
#include "ui/ScalerUI.h"
#include "ui/menus/OptionsCanvas.h"

namespace kv {

void RegisterUiComponents() {
    ComponentTable::Add<DensityScaler>("DensityScaler");
    ComponentTable::Add<ClickButton>("ClickButton");
    ComponentTable::Add<SaveLoadManager>("SaveLoadManager");
    ComponentTable::Add<SaveSlotUI>("SaveSlotUI");
    ComponentTable::Add<Button2D>("Button2D");
    ComponentTable::Add<Button2DUndoRedo>("Button2DUndoRedo");
    ComponentTable::Add<ButtonPC>("ButtonPC");
    ComponentTable::Add<TopButton>("TopButton");
    ComponentTable::Add<StartMenuButton>("StartMenuButton");
    ComponentTable::Add<CustomHighLight>("CustomHighLight");
    ComponentTable::Add<AlertManager>("AlertManager");
    ComponentTable::Add<AlertYesNo>("AlertYesNo");
    ComponentTable::Add<AudioManager>("AudioManager");
    ComponentTable::Add<DimCanvas>("DimCanvas");
    ComponentTable::Add<SimpleLoading>("SimpleLoading");
    ComponentTable::Add<SizeLimit>("SizeLimit");
    ComponentTable::Add<ScaleToFit>("ScaleToFit");
    ComponentTable::Add<OptionsCanvas>("OptionsCanvas");
}

}  // namespace kv
