/*
 * Reads model text into a flat plan of placed bricks. Each line is dispatched on its first word: a
 * few set state for the lines after them, and the others make bricks, by name, through a
 * Bricklayer or from another model. Those bricks all pass through Add, which applies rows and
 * mirrors before they join the plan. Later lines see what earlier ones placed, so the order of
 * lines matters for fills, walls and roofs.
 */
#include "bake/models/ModelText.h"

#include <fmt/core.h>

#include "bake/bricks/BrickUnits.h"
#include "bake/bricks/ColorNames.h"
#include "bake/models/Bricklayer.h"
#include "bake/models/LineOptions.h"
#include "platform/storage/DataNode.h"

namespace kv::bake {
namespace {

using PlacedBricks = std::vector<PlacedBrick>;

constexpr int kMaxNesting = 16;

const Resource* FindModelSource(std::string_view name) {
    const Resource* source = Resources::Find(fmt::format("Models/{}", name));
    // A resource of another kind under that name counts as not found.
    return source != nullptr && source->kind == "model.txt" ? source : nullptr;
}

// The box round the whole group, so that a row steps by all of it: a used model 6 wide repeats
// every 6 studs.
Vec3 SizeOf(const PlacedBricks& bricks) {
    if (bricks.empty()) return kZero;
    Bounds all = bricks.front().Block();
    for (const PlacedBrick& brick : bricks) all.Encapsulate(brick.Block());
    return all.Size();
}

class ModelReader {
public:
    // Each text gets a reader of its own, so a used model starts with its own colour and middle
    // and leaves those of its user alone.
    explicit ModelReader(int nesting = 0) : nesting(nesting) {}

    ModelPlan Read(std::vector<TextLine> lines) {
        for (TextLine& line : lines) {
            ReadLine(line);
            // Words left over on a line are an error.
            line.Finish();
        }
        // Moves the plan out, so a reader serves for one text only.
        return std::move(plan);
    }

private:
    void ReadLine(TextLine& line) {
        const std::string verb = line.TakeWord();
        if (verb == "color") {
            color = ColorId(line.TakeWord(), line);
        } else if (verb == "middle") {
            middle = Vec3{line.TakeNumber(), 0, line.TakeNumber()};
        } else if (verb == "spin") {
            plan.spinning = true;
        } else if (verb == "fill" || verb == "walls") {
            ReadFill(line, verb == "walls");
        } else if (verb == "roof") {
            ReadRoof(line);
        } else if (verb == "use") {
            ReadUse(line);
        } else {
            ReadBrick(verb, line);
        }
    }

    void ReadBrick(const std::string& key, TextLine& line) {
        const BrickType* type = BrickIndex::Get().Find(key);
        if (type == nullptr) line.Fail(fmt::format("no brick is called \"{}\"", key));
        const Vec3 corner = TakePlace(line);
        const LineOptions options = LineOptions::Take(line, color);
        PlacedBrick brick = options.brick;
        brick.type = type;
        // The place is where the brick's underside sits. One tipped to -x reaches from there
        // towards lower x, so its low corner lies a block's height back: at x 5 with a height of
        // 1, the corner is at 4. An upright brick is not shifted.
        brick.PutCornerAt(corner + glm::min(brick.Up(), kZero) * type->block.Size().y);
        Add({brick}, options);
    }

    static Area TakeArea(TextLine& line) {
        const Area area{TakePlace(line), line.TakeInt(), line.TakeInt()};
        if (area.width < 1 || area.depth < 1) line.Fail("the area is empty");
        return area;
    }

    void ReadFill(TextLine& line, bool rimOnly) {
        const std::string kind = line.TakeWord();
        const Area area = TakeArea(line);
        const int layers = line.NumberIsNext() ? line.TakeInt() : 1;
        const LineOptions options = LineOptions::Take(line, color);
        // The layer views the plan's bricks, and Add may reallocate them, so nothing more can be
        // laid once Add has run.
        Bricklayer layer(plan.bricks, options.brick);
        rimOnly ? layer.Walls(kind, area, layers) : layer.Fill(kind, area, layers);
        Add(layer.Laid(), options);
    }

    void ReadRoof(TextLine& line) {
        const Area area = TakeArea(line);
        const LineOptions options = LineOptions::Take(line, color);
        if (options.colors.size() != 2) line.Fail("a roof needs its own colour and that of its gables");
        Bricklayer layer(plan.bricks, options.brick);
        // The heading gives the direction of the ridge: N or S lays it along x, E or W along z.
        // The first colour is already in the sample.
        layer.Roof(area, options.yaw % 180 != 0, options.colors.back());
        Add(layer.Laid(), options);
    }

    void ReadUse(TextLine& line) {
        const std::string name = line.TakeWord();
        const Resource* source = FindModelSource(name);
        if (source == nullptr) line.Fail(fmt::format("no model is called \"{}\"", name));
        // Stops a model that uses itself, directly or through others, from recursing without end.
        if (nesting == kMaxNesting) line.Fail("the model uses itself");
        const Vec3 origin = TakePlace(line);
        const LineOptions options = LineOptions::Take(line, color);
        ModelPlan used = ModelReader(nesting + 1).Read(TextLine::Split(*source));
        for (PlacedBrick& brick : used.bricks) {
            // Turns the bricks about the used model's origin, then moves them to the place on the
            // line.
            brick = brick.Moved(options.brick.turn, origin);
            brick.color = options.recoloring(brick.color);
            // The flags can only be added here; what the used model marked stays marked.
            brick.carBase |= options.brick.carBase;
            brick.mayLieLoose |= options.brick.mayLieLoose;
        }
        plan.spinning |= used.spinning;
        Add(used.bricks, options);
    }

    void Add(const PlacedBricks& bricks, const LineOptions& options) {
        // Marks where this line's bricks begin, so that its mirrors leave earlier lines alone. The
        // row copies are mirrored too, and with both mirrors the second also reflects the images
        // of the first, giving up to four of each brick.
        const std::size_t first = plan.bricks.size();
        for (const Vec3 offset : options.rows.Offsets(SizeOf(bricks))) {
            for (const PlacedBrick& brick : bricks) plan.bricks.push_back(brick.Moved(Turn(1), offset));
        }
        if (options.mirrorX) MirrorFrom(first, Turn(kLeft, kUp, kForward));
        if (options.mirrorZ) MirrorFrom(first, Turn(kRight, kUp, kBack));
    }

    /// A brick that stands in the mirror is its own image.
    void MirrorFrom(std::size_t first, const Turn& mirror) {
        // Fixed before the loop, as the images are appended to the same list and must not be
        // mirrored again.
        const std::size_t end = plan.bricks.size();
        for (std::size_t i = first; i < end; ++i) {
            // The offset puts the mirror at `middle`: with a middle of x 3, a brick at 5 goes to
            // -5 + 6 = 1.
            PlacedBrick image = plan.bricks[i].Moved(mirror, middle - mirror * middle);
            // A second brick in the same place would collide with the first when the plan is
            // assembled.
            if (Distance(image.center, plan.bricks[i].center) > kSameLength) plan.bricks.push_back(std::move(image));
        }
    }

    int nesting;
    int color = 0;
    Vec3 middle = kZero;
    ModelPlan plan;
};

}  // namespace

ModelPlan ReadModelText(std::vector<TextLine> lines) {
    return ModelReader().Read(std::move(lines));
}

ModelPlan ReadModel(std::string_view name) {
    const Resource* source = FindModelSource(name);
    if (source == nullptr) throw DataError(fmt::format("no model is called \"{}\"", name));
    return ReadModelText(TextLine::Split(*source));
}

}  // namespace kv::bake
