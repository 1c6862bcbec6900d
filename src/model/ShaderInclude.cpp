/*
 * Reads the brick shaders from one described asset and picks among them by ShaderEnum. Decoding
 * also sets the optional textures as shader globals, so the brick materials need not be given them
 * one by one.
 */
#include "model/ShaderInclude.h"

#include "platform/render/Properties.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"
#include "platform/scene/Fields.h"

namespace kv {

const ShaderInclude* ShaderInclude::instance() {
    return Resources::Load<ShaderInclude>("ShaderInclude").get();
}

std::shared_ptr<ShaderInclude> ShaderInclude::Decode(const Resource& resource) {
    auto shaders = DecodeDescribed<ShaderInclude>(resource);
    // A texture that the asset leaves out does not touch its global.
    if (shaders->refract) ShaderGlobals().SetTexture("_RefractTex", shaders->refract);
    if (shaders->cube) ShaderGlobals().SetTexture("_Cube", shaders->cube);
    return shaders;
}

void ShaderInclude::Describe(Fields& fields) {
    fields.Required("normals", normals);
    fields.Required("decals", decals);
    fields.Required("terrain", terrain);
    fields("refract", refract);
    fields("cube", cube);
}

// The terrain shader replaces only Default: Diamonds on terrain still gives normals[1].
const std::shared_ptr<Shader>& ShaderInclude::GetShader(ShaderEnum kind, bool isTerrain) const {
    return isTerrain && kind == ShaderEnum::Default ? terrain : normals[static_cast<std::size_t>(kind)];
}

const std::shared_ptr<Shader>& ShaderInclude::GetDecalShader(ShaderEnum kind) const {
    return decals[static_cast<std::size_t>(kind)];
}

}  // namespace kv
