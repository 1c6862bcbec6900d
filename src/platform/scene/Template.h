#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/DataNode.h"

namespace kv {

class SceneObject;
struct Resource;

/// An authored object tree: an asset of the kind "template.json", "scene.json" or "widget.json".
///
///     {
///       "name": "Lamp", "tag": "", "layer": 0, "active": true,
///       "position": [0, 1, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
///       "components": {
///         "Blinker": {"enabled": false, "period": 0.5, "bulb": "bulb"},
///         "BoxCollider": [{"size": [1, 1, 1]}, {"size": [2, 0.2, 2]}]     // a list makes several
///       },
///       "children": [
///         {"name": "bulb"},
///         {"use": "Theme/Button", "name": "btnOff", "with": {"caption": "Off", "onclick": "Blinker.Stop"}}
///       ]
///     }
///
/// "use" starts an object from another asset. That asset declares its `"params": {"caption": "OK"}` with their
/// defaults, each string "$caption" in it becomes the value given in "with", and a member whose value is then null is
/// dropped. The using object's other members are laid over the result, its components field by field; its children are
/// appended.
/// `"repeat": N` makes N siblings, in whose strings "$i" counts from 0. A widget is only ever used, never made alone.
///
/// Fields.h tells how values, references and bindings are written.
class Template {
public:
    [[nodiscard]] static std::shared_ptr<Template> Decode(const Resource& resource);
    explicit Template(const Resource& resource);

    /// The root's authored name, else the last step of the resource path.
    [[nodiscard]] const std::string& Name() const { return name; }

    /// A new instance with the authored local pose, created and enabled where it is active.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;
    /// The same, left inactive so that no callback has run yet. Throws DataError for a broken template, which the bake
    /// rules out for everything in the store.
    SceneObject& InstantiateInactive(SceneObject* parent = nullptr) const;

    /// The authored fields of one of the root's components, without making an instance.
    [[nodiscard]] std::optional<DataNode> ComponentData(std::string_view type) const;

private:
    std::string name;
    std::unique_ptr<DataDocument> document;  ///< With every "use" and "repeat" written out.
};

/// An instance of the template at `path`; null when there is none.
SceneObject* Instantiate(std::string_view path, SceneObject* parent = nullptr);

}  // namespace kv
