/*
 * Builds a material from its JSON asset: Decode reads the required shader, then passes each named
 * value of the four optional groups to the setter for its type.
 */
#include "platform/render/Material.h"

#include "platform/render/Texture.h"
#include "platform/scene/Fields.h"

namespace kv {
namespace {

// The caller names T, which decides how a value is parsed, and `set` must accept that type. A
// group that is absent leaves the material as it is.
template <class T, class Set>
void ReadGroup(Fields& fields, std::string_view group, Material& material, Set set) {
    const std::optional<DataNode> node = fields.Take(group);
    if (!node) return;
    for (const auto& [name, value] : node->Members()) (material.*set)(name, Fields::Read<T>(value));
}

}  // namespace

std::shared_ptr<Material> Material::Decode(const Resource& resource) {
    const DataDocument document(resource.FileName(), AsText(resource.bytes));
    auto material = std::make_shared<Material>(nullptr);
    Fields fields(document.Root(), {});
    fields.Required("shader", material->shader);
    ReadGroup<float>(fields, "floats", *material, &Material::SetFloat);
    ReadGroup<Vec4>(fields, "vectors", *material, &Material::SetVector);
    ReadGroup<Color>(fields, "colors", *material, &Material::SetColor);
    ReadGroup<std::shared_ptr<Texture>>(fields, "textures", *material, &Material::SetTexture);
    fields.Finish();
    return material;
}

}  // namespace kv
