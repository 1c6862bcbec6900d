/*
 * Turns authored JSON into live scene objects. A Template expands its document once, when it is
 * constructed, and each instance is built from that stored result. The root is switched off before
 * TreeBuilder adds anything, and Instantiate applies the authored "active" only after all fields
 * are read, so components start with their data in place.
 */
#include "platform/scene/Template.h"

#include "platform/scene/ComponentTable.h"
#include "platform/scene/Fields.h"
#include "platform/scene/TemplateExpansion.h"

namespace kv {
namespace {

constexpr int kLayerCount = 32;

/// Makes the whole tree before it reads any field, so that references may point anywhere.
class TreeBuilder {
public:
    explicit TreeBuilder(SceneObject& root) : root(root) {}

    // `unread` lists an object's components before those of its children, so fields are read from
    // the root downwards.
    void Build(const DataNode& data) {
        Shape(root, data);
        for (const auto& [component, fields] : unread) ReadFields(*component, fields);
    }

private:
    void Shape(SceneObject& object, const DataNode& data) {
        for (const auto& [key, value] : data.Members()) {
            if (key == "components") {
                AddComponents(object, value);
            } else if (key != "children") {
                SetProperty(object, key, value);
            }
        }
        // Children wait until the object's other members are done, wherever "children" stands in
        // the file; this gives `unread` its order.
        if (const auto children = data.Find("children")) {
            for (const DataNode& child : children->Items()) Shape(SceneObject::Create({}, &object), child);
        }
    }

    void SetProperty(SceneObject& object, std::string_view key, const DataNode& value) const {
        if (key == "name") {
            object.name = value.AsString();
        } else if (key == "position") {
            object.SetLocalPosition(Fields::Read<Vec3>(value));
        } else if (key == "rotation") {
            object.SetLocalRotation(Fields::Read<Quat>(value));
        } else if (key == "scale") {
            object.SetLocalScale(Fields::Read<Vec3>(value));
        } else if (key == "tag") {
            object.tag = value.AsString();
        } else if (key == "layer") {
            object.layer = value.AsInt();
            // IsOn shifts a 32-bit mask by the layer, and a shift by a negative number or by 32
            // and more is undefined.
            if (object.layer < 0 || object.layer >= kLayerCount) value.Fail("no such layer");
        } else if (key == "active") {
            // The root stays off whatever is authored, since Instantiate switches it on at the
            // end. AsBool comes first so that a value of the wrong kind is reported for the root
            // too.
            object.SetActive(value.AsBool() && &object != &root);
        } else {
            value.Fail("unknown member of an object");
        }
    }

    void AddComponents(SceneObject& object, const DataNode& components) {
        for (const auto& [type, value] : components.Members()) {
            const ComponentTable::Entry* entry = ComponentTable::Find(type);
            if (entry == nullptr) value.Fail("unknown component");
            // An object makes one component, a list of two makes two and an empty list none.
            const std::size_t count = value.IsArray() ? value.Size() : 1;
            for (std::size_t i = 0; i < count; ++i) {
                unread.emplace_back(&object.Attach(entry->make(), entry->traits),
                                    value.IsArray() ? value.Item(i) : value);
            }
        }
    }

    void ReadFields(Component& component, const DataNode& data) const {
        Fields fields(data, {&component.Object(), &root});
        if (const auto enabled = fields.Take("enabled")) component.SetEnabled(enabled->AsBool());
        component.Describe(fields);
        fields.Finish();
    }

    SceneObject& root;
    std::vector<std::pair<Component*, DataNode>> unread;
};

}  // namespace

std::shared_ptr<Template> Template::Decode(const Resource& resource) {
    // A path can come from a save file and name anything in the store.
    const bool isTemplate =
        resource.kind == "template.json" || resource.kind == "scene.json" || resource.kind == "widget.json";
    return isTemplate ? std::make_shared<Template>(resource) : nullptr;
}

// `name` is declared before `document` and so is initialized first; it can only be filled in the
// body. For a path without a slash, rfind gives npos, and npos + 1 wraps to 0, which keeps the
// whole path.
Template::Template(const Resource& resource) : document(ExpandTemplate(resource)) {
    const auto authored = document->Root().Find("name");
    name = authored ? authored->AsString() : resource.path.substr(resource.path.rfind('/') + 1);
}

SceneObject& Template::Instantiate(SceneObject* parent) const {
    SceneObject& object = InstantiateInactive(parent);
    const auto active = document->Root().Find("active");
    // A missing "active" means active.
    object.SetActive(!active || active->AsBool());
    return object;
}

SceneObject& Template::InstantiateInactive(SceneObject* parent) const {
    SceneObject& object = SceneObject::Create(name, parent);
    object.SetActive(false);
    try {
        TreeBuilder(object).Build(document->Root());
    } catch (const DataError&) {
        // Takes the half-built tree away, so a caller that catches the error finds no remains
        // under `parent`.
        object.Destroy();
        throw;
    }
    return object;
}

// Gives the value as authored, which is a list where the template makes several components of this
// type. It points into this template's document and must not outlive it.
std::optional<DataNode> Template::ComponentData(std::string_view type) const {
    const auto components = document->Root().Find("components");
    return components ? components->Find(type) : std::nullopt;
}

SceneObject* Instantiate(std::string_view path, SceneObject* parent) {
    const auto source = Resources::Load<Template>(path);
    return source ? &source->Instantiate(parent) : nullptr;
}

}  // namespace kv
