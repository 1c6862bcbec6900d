/*
 * Parses brick text into a CategoryDescription. ReadBrickText takes the category line, then hands
 * each type line and the lines below it to ReadTypes, which makes one description per size. A new
 * BodyReader reads the lines below afresh for each size, because their measures depend on w, h and
 * d. Nodes are stored in the order they are read, with socket centres last, and that order later
 * becomes their numbering within a face.
 */
#include "bake/bricks/BrickText.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>

#include "bake/bricks/BrickUnits.h"
#include "bake/bricks/ColorNames.h"
#include "bake/bricks/MeasureReader.h"
#include "platform/storage/DataNode.h"

namespace kv::bake {
namespace {

// CenterMinus is absent, so a file cannot name it; AddSockets alone makes such nodes.
constexpr std::pair<std::string_view, NodeType> kNodeKinds[] = {
    {"Plus", NodeType::Plus},
    {"Minus", NodeType::Minus},
    {"Minus_Minus", NodeType::Minus_Minus},
    {"Half_Minus", NodeType::Half_Minus},
    {"Minus_Prefer_Single", NodeType::Minus_Prefer_Single},
    {"Plu2s", NodeType::Plu2s},
    {"Minu2s", NodeType::Minu2s},
    {"PlusMinu2s", NodeType::PlusMinu2s},
    {"RailP", NodeType::RailP},
    {"RailM", NodeType::RailM},
    {"SpecialP", NodeType::SpecialP},
    {"SpecialM", NodeType::SpecialM},
};

/// Kinds may be joined with '|'.
NodeType TakeNodeKind(TextLine& line) {
    const std::string word = line.TakeWord();
    NodeType flags{};
    for (const std::string_view name : SplitAt(word, '|')) {
        const auto* kind = std::ranges::find(kNodeKinds, name, &std::pair<std::string_view, NodeType>::first);
        if (kind == std::end(kNodeKinds)) line.Fail(fmt::format("no node kind is called \"{}\"", name));
        flags = flags | kind->second;
    }
    return flags;
}

/// Reads the lines under a type, for one of its sizes.
class BodyReader {
public:
    explicit BodyReader(BrickDescription& type) : type(type) {}

    void Read(std::span<const TextLine> lines) {
        // Each line is copied, since reading uses it up and the same lines serve the next size.
        for (TextLine line : lines) {
            ReadLine(line);
            line.Finish();
        }
        // Decided after the last line, because a socket line or a node on -y may stand anywhere in
        // the body.
        if (!namesSockets) AddSockets(Rect{0, 0, type.size.x, type.size.z}, 0, NodeType::Minus);
        // Added last, the centres leave the numbers of the other nodes on the underside untouched.
        type.nodes.insert(type.nodes.end(), centers.begin(), centers.end());
    }

private:
    void ReadLine(TextLine& line) {
        MeasureReader measures(line, type.size);
        // A shape is tried first. A first word that matches nothing here stays in the line, and
        // Read then calls Finish on it.
        if (std::optional<BodyShape> shape = measures.TakeShape()) {
            ReadPart(std::move(*shape), line, measures);
        } else if (line.Accept("studs")) {
            ReadLattice(kUp, line, measures);
        } else if (line.Accept("sockets")) {
            // Set for "none" as well, which is how a type ends up without sockets.
            namesSockets = true;
            if (!line.Accept("none")) ReadLattice(kDown, line, measures);
        } else if (line.Accept("node")) {
            ReadNode(line, measures);
        } else if (line.Accept("wheel")) {
            type.wheel = true;
        } else if (line.Accept("rotor")) {
            type.blades = line.TakeInt();
        } else if (line.Accept("mirrored")) {
            type.mirrorKey = line.TakeWord();
            if (!line.AtEnd()) type.mirrorTurn = line.TakeInt();
        }
    }

    void ReadPart(BodyShape shape, TextLine& line, MeasureReader& measures) {
        BodyPart part{std::move(shape)};
        std::vector<Mat4> copies{Mat4(1)};
        while (!line.AtEnd()) {
            // Steps multiply: "mx mz" makes 2 * 2 = 4 copies and "mx *4" makes 8, the later step
            // being applied to the copies so far. "solid", "unseen" and a colour hold for all
            // copies wherever they stand on the line, since the parts are made after the loop.
            if (const std::optional<std::vector<Mat4>> steps = TakeCopySteps(line, measures)) {
                copies = Multiplied(*steps, copies);
            } else if (line.Accept("solid")) {
                part.solid = true;
            } else if (line.Accept("unseen")) {
                part.solid = true;
                part.drawn = false;
            } else {
                part.fixedColor = ColorId(line.TakeWord(), line);
            }
        }
        for (const Mat4& copy : copies) {
            part.placement = copy;
            type.parts.push_back(part);
        }
    }

    static std::vector<Mat4> Multiplied(const std::vector<Mat4>& steps, const std::vector<Mat4>& copies) {
        std::vector<Mat4> all;
        for (const Mat4& step : steps) {
            for (const Mat4& copy : copies) all.push_back(step * copy);
        }
        return all;
    }

    std::optional<std::vector<Mat4>> TakeCopySteps(TextLine& line, MeasureReader& measures) const {
        const Vec3 middle = type.size / 2.0f;
        // Moves the middle to zero, turns or scales, and moves back: with a width of 4, "mx" takes
        // x = 1 to -1, then to 1, then to 3.
        const auto aboutMiddle = [&](Quat turn, Vec3 scale) {
            return PoseMatrix(middle, turn, scale) * PoseMatrix(-middle, kNoRotation);
        };
        if (line.Accept("mx")) return std::vector{Mat4(1), aboutMiddle(kNoRotation, {-1, 1, 1})};
        if (line.Accept("mz")) return std::vector{Mat4(1), aboutMiddle(kNoRotation, {1, 1, -1})};
        std::vector<Mat4> steps;
        if (const std::optional<std::vector<Vec3>> row = measures.TakeRow()) {
            for (const Vec3 offset : *row) steps.push_back(PoseMatrix(offset, kNoRotation));
        } else if (line.Peek().starts_with('*')) {
            const int count = line.ToInt(line.TakeWord().substr(1));
            for (int i = 0; i < count; ++i) {
                // The first turn is 0 and keeps the original; "*4" adds 90, 180 and 270 degrees
                // about y.
                steps.push_back(
                    aboutMiddle(Euler(0, 360.0f * static_cast<float>(i) / static_cast<float>(count), 0), kOne));
            }
        } else {
            return std::nullopt;
        }
        return steps;
    }

    void ReadLattice(Vec3 side, TextLine& line, MeasureReader& measures) {
        const bool onTop = side == kUp;
        Rect area{0, 0, type.size.x, type.size.z};
        if (measures.MeasureIsNext()) {
            // Braces fix the order of the two reads from left to right, which the arguments of a
            // plain call would not.
            const Vec2 min{measures.TakeLength(), measures.TakeLength()};
            area = Rect::FromMinMax(min, Vec2{measures.TakeLength(), measures.TakeLength()});
        }
        // A height can only follow a full area, as the first measure on the line is taken for the
        // area's low x.
        const float height = measures.MeasureIsNext() ? measures.TakeLength() : onTop ? type.size.y : 0;
        const NodeType kind = !line.AtEnd() ? TakeNodeKind(line) : onTop ? NodeType::Plus : NodeType::Minus;
        if (onTop) {
            AddLattice(area, {kUp, {0, height, 0}, kind}, type.nodes);
        } else {
            AddSockets(area, height, kind);
        }
    }

    void AddSockets(Rect area, float height, NodeType kind) {
        AddLattice(area, {kDown, {0, height, 0}, kind}, type.nodes);
        // The points between four sockets: an area of 4 by 2 at zero gives one of 3 by 1 that
        // starts at 0.5, so its cells centre on x 1, 2 and 3 and z 1. An area only 1 wide gives
        // none.
        const Rect between{area.x + 0.5f, area.y + 0.5f, area.width - 1, area.height - 1};
        if (kind == NodeType::Minus) AddLattice(between, {kDown, {0, height, 0}, NodeType::CenterMinus}, centers);
    }

    /// A copy of `node` in the middle of each cell of `area`.
    static void AddLattice(Rect area, NodeSpot node, std::vector<NodeSpot>& nodes) {
        // The x loop is the inner one, so neighbours along x follow each other and NodeRows can
        // merge them. The Rect's y and height stand for z, and rounding turns a width of 1.9999
        // into 2 cells.
        for (int z = 0; z < RoundToInt(area.height); ++z) {
            for (int x = 0; x < RoundToInt(area.width); ++x) {
                node.foot.x = area.x + static_cast<float>(x) + 0.5f;
                node.foot.z = area.y + static_cast<float>(z) + 0.5f;
                nodes.push_back(node);
            }
        }
    }

    void ReadNode(TextLine& line, MeasureReader& measures) {
        const NodeSpot first{measures.TakeSide(), measures.TakePoint(), TakeNodeKind(line)};
        // A node underneath counts as naming sockets and so turns off the default lattice.
        namesSockets |= first.side == kDown;
        for (const Vec3 offset : measures.TakeRow().value_or(std::vector{kZero})) {
            type.nodes.push_back({first.side, first.foot + offset, first.type});
        }
    }

    BrickDescription& type;
    std::vector<NodeSpot> centers;  ///< They follow all other nodes.
    bool namesSockets = false;
};

void ReadTypes(TextLine head, std::span<const TextLine> body, std::vector<BrickDescription>& types) {
    if (!head.Accept("type")) head.Fail("expected a type");
    const std::string key = head.TakeWord();
    const std::string path = head.TakeWord();
    const std::vector<std::string_view> steps = SplitAt(path, '/');
    if (steps.size() != 2) head.Fail("expected Folder/Name");
    do {
        const std::string sizeWord = head.TakeWord();
        const std::vector<std::string_view> size = SplitAt(sizeWord, 'x');
        if (size.size() != 3) head.Fail("expected a size, such as 4x3x2");
        BrickDescription type{head.Place(), key, std::string(steps[0])};
        // "slope#" with the size 2x3x2 becomes "slope2x2": width and depth as written, without the
        // height.
        if (key.ends_with('#')) type.key = fmt::format("{}{}x{}", key.substr(0, key.size() - 1), size[0], size[2]);
        type.nameHasSize = !steps[1].starts_with('=');
        type.stem = steps[1].substr(type.nameHasSize ? 0 : 1);
        type.size = {head.ToNumber(size[0]), head.ToNumber(size[1]) * kPlateHeight, head.ToNumber(size[2])};
        // A type is its own mirror image by default. This is set once the key is final and before
        // the body is read, where "mirrored" may replace it.
        type.mirrorKey = type.key;
        BodyReader(type).Read(body);
        types.push_back(std::move(type));
    } while (!head.AtEnd());
}

}  // namespace

bool NodeSpot::StandsOut() const {
    // A joined kind stands out as soon as one of its flags is among these.
    return HasAny(type, NodeType::PlusPlu2s | NodeType::RailP);
}

Vec3 NodeSpot::Position() const {
    return StandsOut() ? foot + side * kKnobHeight : foot;
}

CategoryDescription ReadBrickText(const Resource& source) {
    std::vector<TextLine> lines = TextLine::Split(source);
    if (lines.empty() || !lines.front().Accept("category"))
        throw DataError(source.FileName() + ": expected a category");
    TextLine& head = lines.front();
    CategoryDescription category{head.TakeWord(), head.TakeWord(), ColorId(head.TakeWord(), head)};
    head.Finish();

    for (auto type = lines.begin() + 1; type != lines.end();) {
        // The search starts past the current line, so the loop moves on even when a type has no
        // lines of its own. The line after the category goes to ReadTypes whatever it says, and is
        // rejected there if it is no type.
        const auto next =
            std::find_if(type + 1, lines.end(), [](const TextLine& line) { return line.Peek() == "type"; });
        ReadTypes(*type, {type + 1, next}, category.types);
        type = next;
    }
    return category;
}

}  // namespace kv::bake
