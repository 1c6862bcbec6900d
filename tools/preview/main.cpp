// Draws models, cars or the brick catalogue side by side, straight from the assets: for looking at them while writing.
#include <CLI/CLI.hpp>
#include <cmath>

#include "app/ComponentTables.h"
#include "bake/Steps.h"
#include "bake/bricks/ColorNames.h"
#include "bake/models/BakedModel.h"
#include "bake/models/CarText.h"
#include "bake/models/Portrait.h"
#include "model/DecalLibrary.h"
#include "platform/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/DataNode.h"
#include "platform/storage/Files.h"

namespace kv::bake {
namespace {

using Subject = std::vector<PieceNetwork>;

constexpr Color kBackground{0.84f, 0.9f, 0.95f};

void AddBricks(std::vector<Subject>& subjects) {
    for (const BrickType& type : BrickIndex::Get().types) {
        // The index follows the subjects added so far and wraps at the palette's end, so
        // neighbours on the sheet differ in color and a long catalogue starts the palette again.
        const std::size_t color = subjects.size() % PaletteColors().size();
        subjects.push_back(BakedModel::FromText(type.key + " 0 0 0 " + PaletteColors()[color].name).parts);
    }
}

void AddDecals(std::vector<Subject>& subjects) {
    for (const DecalLibrary::Group& group : DecalLibrary::Groups()) {
        for (const DecalLibrary::Decal& decal : group.decals) {
            const std::string name = group.name + '/' + std::string(SplitAt(decal.path, '_').back());
            subjects.push_back(BakedModel::FromText("tile2x2 0 0 0 up=+z azure decal=" + name).parts);
        }
    }
}

// The two catalogue words win over a car or model of the same name, and a car wins over a model. A
// car becomes a subject with a single part, while a model keeps the parts that Connect finds.
void Add(const std::string& name, std::vector<Subject>& subjects) {
    if (name == "bricks") return AddBricks(subjects);
    if (name == "decals") return AddDecals(subjects);
    const Resource* car = Resources::Find("PreCar/" + name);
    subjects.push_back(car != nullptr ? Subject{BuildCar(*car).record} : BakedModel::Connect(ReadModel(name)).parts);
    std::size_t bricks = 0;
    for (const PieceNetwork& part : subjects.back()) bricks += part.pieces.size();
    fmt::print("{}: {} bricks in {} parts\n", name, bricks, subjects.back().size());
}

// Needs at least one subject, since none would give zero columns to divide by. The grid is as
// square as it can be: 5 subjects at width 1800 make 3 columns of 600 pixels and, rounded up, 2
// rows, so the sheet is 1800 by 1200.
Image DrawSheet(const std::vector<Subject>& subjects, int width, float yaw) {
    const int count = static_cast<int>(subjects.size());
    const int columns = static_cast<int>(std::ceil(std::sqrt(count)));
    // Rounds down, so the sheet can be slightly narrower than asked: 7 columns at 1800 are 257
    // pixels each, 1799 in all.
    const int side = width / columns;
    Image sheet(columns * side, (count + columns - 1) / columns * side, kBackground);
    for (int i = 0; i < count; ++i) {
        const Image picture = DrawPortrait(subjects[i], side, yaw);
        const int left = i % columns * side;
        // Rows fill from the highest y downwards. In the sheet of 5, subject 0 starts at y 600 and
        // subject 4 at x 600, y 0.
        const int bottom = sheet.Height() - (i / columns + 1) * side;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const Color color = picture.Pixel(x, y);
                // The picture's alpha serves only as the weight of the mix; the color itself is
                // made opaque first, so that its transparency is not applied twice.
                sheet.SetPixel(left + x, bottom + y, Lerp(kBackground, color.WithAlpha(1), color.a));
            }
        }
    }
    return sheet;
}

int Preview(int argc, char** argv) {
    std::string file;
    std::vector<std::string> names;
    std::string assets = "assets";
    int width = 1800;
    float yaw = kPortraitYaw;
    CLI::App options("Draws a contact sheet.");
    options.add_option("file", file, "The PNG to write")->required();
    options.add_option("names", names, "Models, cars, \"bricks\" or \"decals\"")->required();
    options.add_option("--assets", assets);
    options.add_option("--width", width)->check(CLI::Range(256, 8192));
    options.add_option("--yaw", yaw, "Where the camera looks");
    CLI11_PARSE(options, argc, argv);

    const Engine engine({.display = Display::Offscreen});
    RegisterComponents();
    ReadAssets(assets);
    BakeBricks();
    std::vector<Subject> subjects;
    for (const std::string& name : names) {
        // A name that fails with DataError is logged and skipped, and the others are still drawn.
        // Any other exception leaves Preview and ends in main.
        try {
            Add(name, subjects);
        } catch (const DataError& error) {
            Log::Error("{}", error.what());
        }
    }
    // The test for emptiness has to come first, as it keeps DrawSheet from being called without
    // subjects.
    if (subjects.empty() || !Files::Write(file, DrawSheet(subjects, width, yaw).EncodePng())) return 1;
    // A sheet that lacks some of the names is written all the same, but the exit code tells the
    // caller that something was logged as an error.
    return Log::ErrorCount() > 0 ? 1 : 0;
}

}  // namespace
}  // namespace kv::bake

int main(int argc, char** argv) {
    try {
        return kv::bake::Preview(argc, argv);
    } catch (const std::exception& error) {
        kv::Log::Error("{}", error.what());
        return 1;
    }
}
