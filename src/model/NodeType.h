#pragma once

#include <cstdint>
#include <string_view>

namespace kv {

/// What a connection node is. Saved files hold these numbers.
enum class NodeType : std::uint32_t {
    None = 1,        ///< Never connects.
    Minus = 2,       ///< A socket.
    Plus = 4,        ///< A stud.
    Dual = 8,        ///< With Minus: a pin hole.
    Connected = 16,  ///< Set while the node is in use.
    Plu2s = 32,      ///< A stud of the second family.
    Minu2s = 64,     ///< Its socket.
    Center = 128,    ///< Lies between the sockets of the lattice.
    Half = 256,      ///< With Minus: takes a stud even when one of the two is in use.
    Prefer = 512,    ///< With Single: the node that snapping tries first on a lone stud.
    Single = 1024,
    RailP = 2048,
    RailM = 4096,
    Special = 16384,  ///< On a face's first node: nothing slides along that face.
    M = 32768,
    P = 65536,

    Plus_Minus = Plus | Minus,   ///< Also the kind of a stud connection.
    Minus_Minus = Minus | Dual,  ///< Also the kind of a pin joint.
    PlusPlu2s = Plus | Plu2s,
    PlusMinu2s = Plus | Minu2s,
    Plu2s_Minu2s = Plu2s | Minu2s,
    CenterMinus = Center | Minus,
    Half_Minus = Half | Minus,
    Minus_Prefer_Single = Minus | Prefer | Single,
    RailP_RailM = RailP | RailM,
    SpecialM = Special | M,
    SpecialP = Special | P,
};

constexpr std::string_view EnumNames(NodeType) {
    return "Plus=4 Minus=2 CenterMinus=130 Minus_Minus=10 Half_Minus=258 Minus_Prefer_Single=1538 Plu2s=32 Minu2s=64 "
           "PlusMinu2s=68 PlusPlu2s=36 Plus_Minus=6 Plu2s_Minu2s=96 RailP=2048 RailM=4096 Special=16384 "
           "SpecialM=49152 SpecialP=81920 None=1";
}

constexpr NodeType operator|(NodeType a, NodeType b) {
    return static_cast<NodeType>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr NodeType operator&(NodeType a, NodeType b) {
    return static_cast<NodeType>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
constexpr NodeType operator~(NodeType a) {
    return static_cast<NodeType>(~static_cast<std::uint32_t>(a));
}

constexpr bool HasFlags(NodeType flags, NodeType all) {
    return (flags & all) == all;
}
constexpr bool HasAny(NodeType flags, NodeType any) {
    return (flags & any) != NodeType{};
}

}  // namespace kv
