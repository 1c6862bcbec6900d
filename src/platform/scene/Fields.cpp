/*
 * Turns authored data into typed values, and calls Fail on the node that does not fit. A Fields
 * object reads one data object: Take notes each member that it finds, and Finish fails on a member
 * that was not noted. The ReadPlain overloads handle the types that Read does not sort out itself,
 * mostly through ReadNumbers.
 */
#include "platform/scene/Fields.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace kv {
namespace {

constexpr std::string_view kNamedColors = "Theme/Colors";

template <int N>
glm::vec<N, float> ReadNumbers(const DataNode& node) {
    // Fail does not return, so the items below are there to be read.
    if (!node.IsArray() || node.Size() != N) node.Fail(fmt::format("expected {} numbers", N));
    glm::vec<N, float> numbers(0);
    for (int i = 0; i < N; ++i) numbers[i] = node.Item(i).AsFloat();
    return numbers;
}

Color ReadHexColor(const DataNode& node) {
    // Drops the '#', which the caller has already checked for.
    const std::string_view digits = std::string_view(node.AsString()).substr(1);
    std::uint32_t bits = 0;
    const auto* end = std::from_chars(digits.begin(), digits.end(), bits, 16).ptr;
    // Parsing stops at the first character that is not a hex digit, so an early end means a bad
    // one. The length test also rejects numbers too long for 32 bits.
    if (end != digits.end() || (digits.size() != 6 && digits.size() != 8)) node.Fail("expected #rrggbb or #rrggbbaa");
    // Six digits get a full alpha: "#ff8000" becomes 0xFF8000FF, which reads as 255, 128, 0, 255.
    if (digits.size() == 6) bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<int>(bits >> shift & 0xFF); };
    return Color::FromBytes(channel(24), channel(16), channel(8), channel(0));
}

Color ReadNamedColor(const DataNode& node) {
    const auto names = Resources::Load<DataDocument>(kNamedColors);
    const auto color = names ? names->Root().Find(node.AsString()) : std::nullopt;
    if (!color) node.Fail(fmt::format("no colour \"{}\" in {}", node.AsString(), kNamedColors));
    // Goes through the whole colour reader, so a named colour may be written in any form, even as
    // another name.
    return Fields::Read<Color>(*color);
}

}  // namespace

Fields::Fields(const DataNode& data, const Scope& scope) : data(data), scope(scope) {
    if (!data.IsObject()) data.Fail("expected an object");
}

std::optional<DataNode> Fields::Take(std::string_view name) {
    // There is no data when the object was made to look for an action; every field then reads as
    // left out.
    const std::optional<DataNode> node = data ? data->Find(name) : std::nullopt;
    if (!node) return std::nullopt;
    // Noted once however often it is asked for, because Finish compares counts.
    if (std::ranges::find(taken, &node->Json()) == taken.end()) taken.push_back(&node->Json());
    // A null counts as taken but leaves the field at its value.
    return node->IsNull() ? std::nullopt : node;
}

void Fields::Require(std::string_view name) const {
    static_cast<void>(data->Member(name));
}

void Fields::Finish() const {
    // The noted members are distinct, so equal counts mean that none is left over. The loop is
    // only needed to find the one to report.
    if (taken.size() == data->Size()) return;
    for (const auto& [name, node] : data->Members()) {
        if (std::ranges::find(taken, &node.Json()) == taken.end()) node.Fail("unknown field");
    }
}

// Numbers are taken as they are, without a look at the names. Otherwise `value` counts up from 0
// and jumps at each '=': "Off Low High=8 Top" gives 0, 1, 8 and 9.
int Fields::ReadEnum(const DataNode& node, std::string_view names) {
    if (node.IsNumber()) return node.AsInt();
    int value = 0;
    for (std::string_view rest = names; !rest.empty(); ++value) {
        const std::string_view entry = rest.substr(0, rest.find(' '));
        // The last entry has no space after it, hence the limit.
        rest.remove_prefix(std::min(entry.size() + 1, rest.size()));
        const std::size_t equals = entry.find('=');
        if (equals != std::string_view::npos) std::from_chars(entry.begin() + equals + 1, entry.end(), value);
        if (entry.substr(0, equals) == node.AsString()) return value;
    }
    node.Fail(fmt::format("expected one of: {}", names));
}

void Fields::ReadPlain(const DataNode& node, std::string& value, const Scope&) {
    value = node.AsString();
}

void Fields::ReadPlain(const DataNode& node, Vec2& value, const Scope&) {
    value = ReadNumbers<2>(node);
}

void Fields::ReadPlain(const DataNode& node, Vec3& value, const Scope&) {
    value = ReadNumbers<3>(node);
}

void Fields::ReadPlain(const DataNode& node, Vec4& value, const Scope&) {
    value = ReadNumbers<4>(node);
}

void Fields::ReadPlain(const DataNode& node, Quat& value, const Scope&) {
    value = Euler(ReadNumbers<3>(node));
}

void Fields::ReadPlain(const DataNode& node, Rect& value, const Scope&) {
    const Vec4 numbers = ReadNumbers<4>(node);
    value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

void Fields::ReadPlain(const DataNode& node, Bounds& value, const Scope&) {
    value = Bounds::FromSize(ReadNumbers<3>(node.Member("center")), ReadNumbers<3>(node.Member("size")));
}

void Fields::ReadPlain(const DataNode& node, Color& value, const Scope&) {
    if (node.IsString()) {
        value = node.AsString().starts_with('#') ? ReadHexColor(node) : ReadNamedColor(node);
        return;
    }
    // Three numbers get an alpha of 1; any count but three or four fails in ReadNumbers<4>.
    const Vec4 channels = node.Size() == 3 ? Vec4(ReadNumbers<3>(node), 1) : ReadNumbers<4>(node);
    value = {channels.x, channels.y, channels.z, channels.w};
}

void Fields::ReadPlain(const DataNode& node, Curve& value, const Scope&) {
    std::vector<Curve::Key> keys;
    for (const DataNode& item : node.Items()) {
        // A key of two numbers gets 0 as its third.
        const Vec3 key = item.Size() == 2 ? Vec3(ReadNumbers<2>(item), 0) : ReadNumbers<3>(item);
        // Times must strictly rise, so two keys at the same time fail as well.
        if (!keys.empty() && key.x <= keys.back().time) item.Fail("keys must be in order of time");
        keys.push_back({key.x, key.y, key.z});
    }
    if (keys.empty()) node.Fail("a curve needs a key");
    value = Curve(std::move(keys));
}

void Fields::ReadPlain(const DataNode& node, Binding& value, const Scope& scope) {
    // A lone call is wrapped in a list, so that both forms take the same path.
    for (const DataNode& call : node.IsArray() ? node.Items() : std::vector{node}) Bind(call, value, scope);
}

}  // namespace kv
