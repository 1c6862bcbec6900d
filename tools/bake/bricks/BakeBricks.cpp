/*
 * Turns each brick source into stored resources and the tables that list them. BakeBricks reads
 * the sources one by one into descriptions; Tables::Add bakes each described type, checks the keys
 * and collects its entries, and Tables::Put writes the tables once all categories are in. The key
 * map spans all categories, so a key is unique across the whole catalogue.
 */
#include <fmt/core.h>

#include <map>

#include "bake/Steps.h"
#include "bake/bricks/BakedBrick.h"
#include "bake/bricks/BrickIndex.h"
#include "bake/bricks/ColorNames.h"
#include "platform/render/Image.h"
#include "platform/storage/DataNode.h"

namespace kv::bake {
namespace {

constexpr const char* kLookupPath = "Catalogue/Lookup";
constexpr int kLookupWidth = 64;

void PutPalette(const Json& paintEntries) {
    Image lookup(kLookupWidth, 1, kBlack);
    Json colors;
    for (const auto& [name, color] : PaletteColors()) {
        // The size before the push is the colour's index, so the pixel at x and entry x of
        // `colors` hold the same colour.
        lookup.SetPixel(static_cast<int>(colors.size()), 0, color);
        const Json rgb = ToJson(Vec3(color.ToVec4()));
        colors.push_back({{"c000", rgb}, {"c100", rgb}});
    }
    Resources::Put({kLookupPath, "png", lookup.EncodePng()});
    PutJson("objectPool", "json", {{"lut0", kLookupPath}, {"ColorInfos", colors}, {"pieceInfos", paintEntries}});
}

/// The tables that name every type, filled category by category.
class Tables {
public:
    void Add(const CategoryDescription& category) {
        Json types;
        for (const BrickDescription& type : category.types) {
            const BakedBrick brick(type);
            // The key is claimed before anything of the type is stored, and a duplicate leaves the
            // first type's entry as it was.
            if (!byKey.emplace(type.key, brick.ListEntry()).second) {
                throw DataError(fmt::format("{}: the key \"{}\" is taken", type.place, type.key));
            }
            brick.PutResources();
            types.push_back(brick.ListEntry());
            // These three grow together, so entry i means the same type in the shop, the paints
            // and the index.
            shop.push_back(brick.ListEntry());
            paints.push_back(brick.PaintEntry());
            index.push_back(brick.IndexEntry());
        }
        // Mirror keys wait until the whole category is in, since a type may name one that stands
        // below it. A key from a later source is still unknown here and throws.
        for (const BrickDescription& type : category.types) Require(type.mirrorKey, type.place);
        const Json& icon = Require(category.iconKey, "the category " + category.name);
        categories.push_back({{"name", category.name}, {"icon", icon}, {"color", category.color}, {"types", types}});
    }

    void Put() const {
        PutPalette(paints);
        PutJson("Buildscene/BrickList", "json", {{"items", shop}});
        PutJson("Buildscene/BrickCategories", "json", {{"categories", categories}});
        PutJson(BrickIndex::kPath, "json", {{"types", index}});
    }

private:
    const Json& Require(const std::string& key, const std::string& place) const {
        const auto entry = byKey.find(key);
        if (entry == byKey.end()) throw DataError(fmt::format("{}: no type has the key \"{}\"", place, key));
        return entry->second;
    }

    std::map<std::string, Json> byKey;
    Json shop = Json::array();
    Json paints = Json::array();
    Json index = Json::array();
    Json categories = Json::array();
};

}  // namespace

void BakeBricks() {
    Tables tables;
    for (const Resource& source : TakeSources("bricks.txt")) tables.Add(ReadBrickText(source));
    tables.Put();
}

}  // namespace kv::bake
