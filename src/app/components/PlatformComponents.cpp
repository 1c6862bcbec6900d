/*
 * Ties the engine's own components, from sound and physics to drawing and interface controls, to
 * the names that templates use. RegisterComponents runs this table before the others. Most names
 * equal the class name, but UiRect, UiImage and ClipMask go by shorter ones, so a search for the
 * class name does not find their uses in templates.
 */
#include "app/ComponentTables.h"
#include "platform/audio/AudioSource.h"
#include "platform/desktop/AdCard.h"
#include "platform/desktop/ShareCard.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Flow.h"
#include "platform/gui/HoldKeys.h"
#include "platform/gui/IconCaption.h"
#include "platform/gui/Modifiers.h"
#include "platform/gui/ScrollView.h"
#include "platform/gui/Slider.h"
#include "platform/gui/Text.h"
#include "platform/gui/Toggle.h"
#include "platform/gui/UiImage.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/ComponentTable.h"

namespace kv {

void RegisterPlatformComponents() {
    ComponentTable::Add<AudioSource>("AudioSource");
    ComponentTable::Add<BoxCollider>("BoxCollider");
    ComponentTable::Add<Camera>("Camera");
    ComponentTable::Add<ConvexCollider>("ConvexCollider");
    ComponentTable::Add<MeshRenderer>("MeshRenderer");
    ComponentTable::Add<ParticleSystem>("ParticleSystem");
    ComponentTable::Add<RigidBody>("RigidBody");
    ComponentTable::Add<WheelCollider>("WheelCollider");
    ComponentTable::Add<Canvas>("Canvas");
    // Templates say "Rect", while code says UiRect, as in UiRect::Of.
    ComponentTable::Add<UiRect>("Rect");
    // The class behind "Image" is UiImage; ConnectionPoint2D holds a handle to one for its icon.
    ComponentTable::Add<UiImage>("Image");
    ComponentTable::Add<Text>("Text");
    ComponentTable::Add<NonDrawingGraphic>("NonDrawingGraphic");
    // The name is "Mask" although the class is ClipMask, so renaming the class must not touch the
    // string.
    ComponentTable::Add<ClipMask>("Mask");
    ComponentTable::Add<Opacity>("Opacity");
    ComponentTable::Add<Control>("Control");
    ComponentTable::Add<Flow>("Flow");
    ComponentTable::Add<IconCaption>("IconCaption");
    ComponentTable::Add<PointerShade>("PointerShade");
    // The plain "Button" is this one. The interface table adds Button2D, ButtonPC and others under
    // names of their own.
    ComponentTable::Add<Button>("Button");
    ComponentTable::Add<Slider>("Slider");
    ComponentTable::Add<Toggle>("Toggle");
    ComponentTable::Add<ToggleGroup>("ToggleGroup");
    ComponentTable::Add<ScrollView>("ScrollView");
    ComponentTable::Add<HoldKeys>("HoldKeys");
    ComponentTable::Add<AdCard>("AdCard");
    ComponentTable::Add<ShareCard>("ShareCard");
}

}  // namespace kv
