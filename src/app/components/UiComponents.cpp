/*
 * Ties the interface's component classes, from menus and career screens to the palette and the
 * driving display, to their template names. Each string equals its class name, and none repeats a
 * name from another table, which matters because every table adds to the same ComponentTable. A
 * new interface component needs both its header above and a line in the function below. StartUp
 * has this done before it installs the dialogs and before Game loads the first scene.
 */
#include "app/ComponentTables.h"
#include "platform/scene/ComponentTable.h"
#include "ui/AlertManager.h"
#include "ui/AlertYesNo.h"
#include "ui/AudioManager.h"
#include "ui/Buttons.h"
#include "ui/DimCanvas.h"
#include "ui/Fitting.h"
#include "ui/PauseTrigger.h"
#include "ui/SaveLoadManager.h"
#include "ui/SaveSlotUI.h"
#include "ui/ScalerUI.h"
#include "ui/career/Accelerometer2D.h"
#include "ui/career/AlertEndRace.h"
#include "ui/career/AlertRecharge.h"
#include "ui/career/Banking2D.h"
#include "ui/career/BrickShop2D.h"
#include "ui/career/CareerPanel2D.h"
#include "ui/career/MapSelect2D.h"
#include "ui/career/NextButton2D.h"
#include "ui/career/RaceMenuCanvas.h"
#include "ui/career/Showcase.h"
#include "ui/career/Wallet.h"
#include "ui/hud/AttsCanvas.h"
#include "ui/hud/CameraButtons.h"
#include "ui/hud/HistoryButtons.h"
#include "ui/hud/PieMenuSpawner.h"
#include "ui/hud/TopLeftPanel.h"
#include "ui/hud/UIManager.h"
#include "ui/menus/ButtonTabLevelSelect.h"
#include "ui/menus/ControlsCanvas.h"
#include "ui/menus/Diorama.h"
#include "ui/menus/LevelSelectManager.h"
#include "ui/menus/OptionsCanvas.h"
#include "ui/menus/StartMenuCanvas.h"
#include "ui/palette/Categories.h"
#include "ui/palette/ColorItems.h"
#include "ui/palette/TopCanvas.h"
#include "ui/palette/TopPanel.h"
#include "ui/palette/TopPanelGrid.h"
#include "ui/palette/Tut1_TopPanel.h"
#include "ui/palette/UserPrefabItems.h"

namespace kv {

void RegisterUiComponents() {
    // Headers and classes do not match one to one: no header above is named after DensityScaler,
    // ClickButton or Button2D, for example. Search for the class rather than for a file of that
    // name.
    ComponentTable::Add<DensityScaler>("DensityScaler");
    ComponentTable::Add<ClickButton>("ClickButton");
    ComponentTable::Add<SaveLoadManager>("SaveLoadManager");
    ComponentTable::Add<SaveSlotUI>("SaveSlotUI");
    ComponentTable::Add<Button2D>("Button2D");
    // A separate entry from Button2D, with a class of its own; the longer name is not a variant
    // spelling of the shorter.
    ComponentTable::Add<Button2DUndoRedo>("Button2DUndoRedo");
    ComponentTable::Add<ButtonPC>("ButtonPC");
    ComponentTable::Add<TopButton>("TopButton");
    ComponentTable::Add<StartMenuButton>("StartMenuButton");
    ComponentTable::Add<CustomHighLight>("CustomHighLight");
    ComponentTable::Add<AlertManager>("AlertManager");
    // StartUp includes this class's header too, and calls InstallDialogs only after this line has
    // run.
    ComponentTable::Add<AlertYesNo>("AlertYesNo");
    ComponentTable::Add<AudioManager>("AudioManager");
    ComponentTable::Add<DimCanvas>("DimCanvas");
    ComponentTable::Add<SimpleLoading>("SimpleLoading");
    ComponentTable::Add<SizeLimit>("SizeLimit");
    ComponentTable::Add<ScaleToFit>("ScaleToFit");
    ComponentTable::Add<OptionsCanvas>("OptionsCanvas");
    ComponentTable::Add<StartMenuCanvas>("StartMenuCanvas");
    ComponentTable::Add<LevelSelectManager>("LevelSelectManager");
    ComponentTable::Add<ButtonTabLevelSelect>("ButtonTabLevelSelect");
    ComponentTable::Add<Diorama>("Diorama");
    ComponentTable::Add<ControlsCanvas>("ControlsCanvas");
    // Named apart from ControlsCanvas, so a template can place the button and the canvas on
    // different objects.
    ComponentTable::Add<ControlsRemapButton>("ControlsRemapButton");
    ComponentTable::Add<Accelerometer2D>("Accelerometer2D");
    ComponentTable::Add<AlertEndRace>("AlertEndRace");
    ComponentTable::Add<AlertRecharge>("AlertRecharge");
    ComponentTable::Add<Banking2D>("Banking2D");
    ComponentTable::Add<CareerPanel2D>("CareerPanel2D");
    ComponentTable::Add<MapSelect2D>("MapSelect2D");
    ComponentTable::Add<NextButton2D>("NextButton2D");
    ComponentTable::Add<Showcase>("Showcase");
    ComponentTable::Add<Wallet>("Wallet");
    ComponentTable::Add<BrickShop2D>("BrickShop2D");
    ComponentTable::Add<ColorPicker>("ColorPicker");
    ComponentTable::Add<RaceMenuCanvas>("RaceMenuCanvas");
    ComponentTable::Add<Tab2D>("Tab2D");
    ComponentTable::Add<PauseTrigger>("PauseTrigger");
    ComponentTable::Add<UIManager>("UIManager");
    ComponentTable::Add<PieMenuSpawner>("PieMenuSpawner");
    ComponentTable::Add<TopLeftPanel>("TopLeftPanel");
    ComponentTable::Add<HistoryButtons>("HistoryButtons");
    ComponentTable::Add<AttsCanvas>("AttsCanvas");
    // This name and the two after it end in 2D, unlike LiveDPAD and LiveButton in the vehicle
    // table, which are different classes.
    ComponentTable::Add<RotateCameraButton2D>("RotateCameraButton2D");
    ComponentTable::Add<ZoomButton2D>("ZoomButton2D");
    ComponentTable::Add<DPAD2D>("DPAD2D");
    ComponentTable::Add<TopCanvas>("TopCanvas");
    ComponentTable::Add<TopPanel>("TopPanel");
    ComponentTable::Add<TopPanelGrid>("TopPanelGrid");
    ComponentTable::Add<BgGridItem>("BgGridItem");
    ComponentTable::Add<ColorSampler2D>("ColorSampler2D");
    ComponentTable::Add<BrickCategoryList>("BrickCategoryList");
    ComponentTable::Add<DetailColorGridItem>("DetailColorGridItem");
    ComponentTable::Add<DecalGroupList>("DecalGroupList");
    ComponentTable::Add<SkyboxGridItem>("SkyboxGridItem");
    ComponentTable::Add<TerrainGridItem>("TerrainGridItem");
    ComponentTable::Add<UserPrefabItems>("UserPrefabItems");
    // The underscore is part of both the class name and the string. This is a class of its own,
    // registered beside TopPanel and not in place of it.
    ComponentTable::Add<Tut1_TopPanel>("Tut1_TopPanel");
}

}  // namespace kv
