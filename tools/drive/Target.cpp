/*
 * Turns the words of a script line into a pixel position. ReadTarget tries two numbers, then a
 * world point, then a control's name; a target that cannot be placed throws ScriptError.
 */
#include "drive/Target.h"

#include "drive/DumpPath.h"
#include "platform/gui/Gui.h"
#include "platform/render/Camera.h"

namespace kv::drive {
namespace {

Vec2 ControlCenter(const std::string& name) {
    const std::optional<Rect> rect = Gui::FindControl(name);
    if (!rect) throw ScriptError("nothing visible is called \"" + name + "\"; " + ListControls());
    return rect->Center();
}

Vec2 OnScreen(Vec3 world) {
    const Camera* camera = Camera::Main();
    if (!camera) throw ScriptError("no camera shows the world");
    const Vec3 point = camera->WorldToScreen(world);
    // A point behind the camera can still project into the picture, so its depth is checked too.
    if (point.z <= 0 || !camera->PixelRect().Contains(Vec2(point))) throw ScriptError("that point is out of view");
    return Vec2(point);
}

}  // namespace

Vec2 ReadTarget(Arguments& words) {
    // Braces evaluate from left to right, so X is read before Y.
    if (words.NextIsNumber()) return {words.Number(), words.Number()};
    if (words.Take("world")) return OnScreen({words.Number(), words.Number(), words.Number()});
    // Asked before Word takes the word. Unquoted, $door stands for the name remembered as door;
    // quoted, it is the control's own name.
    const bool quoted = words.NextIsQuoted();
    const std::string name = words.Word();
    if (quoted || !name.starts_with('$')) return ControlCenter(name);
    const Json remembered = Recall(name.substr(1));
    if (!remembered.is_string()) throw ScriptError(name + " is no name: " + remembered.dump());
    return ControlCenter(remembered.get<std::string>());
}

std::string ListControls() {
    std::string list = "the controls are:";
    for (const Gui::VisibleControl& control : Gui::VisibleControls()) list += ' ' + control.name;
    return list;
}

}  // namespace kv::drive
