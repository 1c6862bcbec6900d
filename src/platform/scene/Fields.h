#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Curve.h"
#include "platform/math/Geometry.h"
#include "platform/scene/Binding.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/DataNode.h"
#include "platform/storage/Resources.h"

namespace kv {

/// Fills values from authored data. A component, or any struct, lists what it has:
///
///     void Blinker::Describe(Fields& fields) {
///         fields("period", period);
///         fields("bulb", bulb);
///         fields.Action("Stop", [this] { Stop(); });
///         fields.Action("SetPeriod", [this](float seconds) { period = seconds; });
///     }
///
/// A field that the data leaves out keeps its value; one that the data has and nobody lists is an error.
///
///   numbers, bool, string     as in JSON
///   Vec2, Vec3, Vec4, Rect    a list of numbers; Quat as three Euler angles; Bounds as {"center", "size"}
///   Color                     [r, g, b], [r, g, b, a], "#rrggbb", "#rrggbbaa", or a name from "Theme/Colors"
///   enum                      by name, given `std::string_view EnumNames(E)` beside it: "Off Low High=8"; or by number
///   vector, array, optional   of any of these
///   a struct                  an object, by its Describe; or any form, by `static T FromData(const DataNode&)`
///   shared_ptr<T>             a resource path
///   Handle<T>                 "." for the own object, or a name or "name/child": the nearest such object of the same
///                             template, looking under the own object first and then under each parent in turn
///   Binding                   "Type.Action", "Type.Action(-1)" or "object:Type.Action", or a list of them; without an
///                             object, the nearest component of that type
class Fields {
public:
    /// Where references are looked up; empty for data outside a template.
    struct Scope {
        SceneObject* owner = nullptr;
        SceneObject* root = nullptr;
    };
    using ActionCall = std::function<void(float)>;

    /// Reads a whole value of any of the types above. Throws DataError.
    template <class T>
    static void Read(const DataNode& node, T& value, const Scope& scope);
    template <class T>
    [[nodiscard]] static T Read(const DataNode& node) {
        T value{};
        Read(node, value, Scope());
        return value;
    }

    template <class T>
    void operator()(std::string_view name, T& value) {
        if (const std::optional<DataNode> node = Take(name)) Read(*node, value, scope);
    }

    /// A field that the data must give.
    template <class T>
    void Required(std::string_view name, T& value) {
        if (data) Require(name);
        (*this)(name, value);
    }

    /// `call` takes nothing, or one float, int or bool.
    template <class Call>
    void Action(std::string_view name, Call call) {
        if (name != wantedAction) return;
        if constexpr (std::is_invocable_v<Call>) {
            action = [call](float) { call(); };
        } else {
            action = call;
        }
    }

    /// For reading `data`: describe something to it, then call Finish.
    Fields(const DataNode& data, const Scope& scope);
    /// The value of a field that is read by hand.
    [[nodiscard]] std::optional<DataNode> Take(std::string_view name);
    /// Throws for a member that nobody took.
    void Finish() const;

private:
    explicit Fields(std::string_view wantedAction) : wantedAction(wantedAction) {}
    void Require(std::string_view name) const;

    static int ReadEnum(const DataNode& node, std::string_view names);
    static SceneObject& FindReferenced(const DataNode& node, std::string_view path, const Scope& scope);
    static void Bind(const DataNode& node, Binding& binding, const Scope& scope);

    static void ReadPlain(const DataNode& node, std::string& value, const Scope&);
    static void ReadPlain(const DataNode& node, Vec2& value, const Scope&);
    static void ReadPlain(const DataNode& node, Vec3& value, const Scope&);
    static void ReadPlain(const DataNode& node, Vec4& value, const Scope&);
    static void ReadPlain(const DataNode& node, Quat& value, const Scope&);
    static void ReadPlain(const DataNode& node, Rect& value, const Scope&);
    static void ReadPlain(const DataNode& node, Bounds& value, const Scope&);
    static void ReadPlain(const DataNode& node, Color& value, const Scope&);
    static void ReadPlain(const DataNode& node, Curve& value, const Scope&);
    static void ReadPlain(const DataNode& node, Binding& value, const Scope& scope);

    template <class T>
    static void ReadPlain(const DataNode& node, std::vector<T>& values, const Scope& scope) {
        if (!node.IsArray()) node.Fail("expected a list");
        values.clear();
        values.resize(node.Size());
        for (std::size_t i = 0; i < values.size(); ++i) Read(node.Item(i), values[i], scope);
    }
    template <class T, std::size_t N>
    static void ReadPlain(const DataNode& node, std::array<T, N>& values, const Scope& scope) {
        if (!node.IsArray() || node.Size() != N) node.Fail("expected a list of " + std::to_string(N));
        for (std::size_t i = 0; i < N; ++i) Read(node.Item(i), values[i], scope);
    }
    template <class T>
    static void ReadPlain(const DataNode& node, std::optional<T>& value, const Scope& scope) {
        Read(node, value.emplace(), scope);
    }
    template <class T>
    static void ReadPlain(const DataNode& node, std::shared_ptr<T>& value, const Scope&) {
        value = Resources::Load<std::remove_const_t<T>>(node.AsString());
        if (!value) node.Fail("no usable resource \"" + node.AsString() + '"');
    }
    template <class T>
    static void ReadPlain(const DataNode& node, Handle<T>& value, const Scope& scope) {
        SceneObject& object = FindReferenced(node, node.AsString(), scope);
        if constexpr (std::is_same_v<T, SceneObject>) {
            value = object;
        } else {
            value = object.Get<T>();
            if (!value) node.Fail("\"" + object.name + "\" has no component of the field's type");
        }
    }

    std::optional<DataNode> data;
    Scope scope;
    std::vector<const nlohmann::ordered_json*> taken;
    std::string_view wantedAction;
    ActionCall action;
};

template <class T>
void Fields::Read(const DataNode& node, T& value, const Scope& scope) {
    if constexpr (std::is_same_v<T, bool>) {
        value = node.AsBool();
    } else if constexpr (std::is_integral_v<T>) {
        value = static_cast<T>(node.AsInt());
        if (static_cast<int>(value) != node.AsInt()) node.Fail("out of range");
    } else if constexpr (std::is_floating_point_v<T>) {
        value = node.AsFloat();
    } else if constexpr (requires { EnumNames(value); }) {
        value = static_cast<T>(ReadEnum(node, EnumNames(value)));
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(node.AsInt());
    } else if constexpr (requires { T::FromData(node); }) {
        value = T::FromData(node);
    } else if constexpr (requires(Fields & fields) { value.Describe(fields); }) {
        Fields fields(node, scope);
        value.Describe(fields);
        fields.Finish();
    } else {
        ReadPlain(node, value, scope);
    }
}

/// A `Decode` for a resource type that is a described struct.
template <class T>
[[nodiscard]] std::shared_ptr<T> DecodeDescribed(const Resource& resource) {
    const DataDocument document(resource.FileName(), AsText(resource.bytes));
    auto value = std::make_shared<T>();
    Fields::Read(document.Root(), *value, {});
    return value;
}

}  // namespace kv
