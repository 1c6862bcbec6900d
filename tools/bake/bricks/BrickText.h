#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/bricks/Shapes.h"
#include "model/NodeType.h"
#include "platform/storage/Resources.h"

/// Brick text, the assets of the kind "bricks.txt": one palette category a file, shown in the order of the file names.
/// Mesh, knob-less mesh, colliders, faces and decal surfaces all follow from the one description.
///
///     category Slopes slope2x2 red             its caption, and the type and colour of its picture
///     type slope# Slopes/Slope 1x3x2 2x3x2     one type for each size, in studs x plates x studs
///       prism x 0 w 0,0 d,0 d,0.2 1,h 0,h solid
///       studs 0 0 w 1
///
/// "slope#" is the key that model text uses, '#' standing for "2x2". The template's name is "Slope" and the size of its
/// colliders, or just "Slope" when it is written "Slopes/=Slope".
///
/// The lines under a type use world units from the low corner of that size, whose sides are w, h and d; a number may be
/// a sum of products such as w/2-0.1. Parts may reach outside. A type's front is +z. Sides are +x -x +y -y +z -z.
///
///     box [X Y Z X Y Z]                   the whole size when nothing is given
///     prism x|y|z FROM TO U,V...          U,V is z,y or x,z or x,y; ~U,V,RU,RV,FROM,TO,STEPS is an arc, in degrees
///     hull X,Y,Z...
///     lathe x|y|z U,V SIDES R,ALONG...    from the far end back
///     rod SIDE X,Y,Z RADIUS LENGTH
///
/// After a shape: a colour's name fixes its colour ("glass" makes a pane); "solid" also makes it a collider, "unseen"
/// only that; "mx" and "mz" add its mirror image, "*N" makes N round the middle, "+N:X,Y,Z" N in a row. Without any
/// collider, the whole size is one. Studs are added to the colliders.
///
///     studs [X Z X Z [Y]] [KIND]          a lattice on top
///     sockets [X Z X Z [Y]] [KIND]        a lattice underneath; the whole underside if the type names no socket
///     sockets none
///     node SIDE X,Y,Z KIND [+N:X,Y,Z]     one node, where it leaves the body
///     wheel                               it rolls about x, and is as round as its colliders are high
///     rotor BLADES                        it spins about y, mounted by its underside
///     mirrored KEY [DEGREES]              what a mirror across x makes of it, if not itself
///
/// A KIND is a name of NodeType, or several joined with '|'; studs are Plus and sockets Minus unless one is given.
/// Saved files hold face and node numbers: never change the nodes of a type that has shipped.
namespace kv::bake {

struct BodyPart {
    BodyShape shape;
    Mat4 placement{1};
    std::optional<int> fixedColor;
    bool drawn = true;
    bool solid = false;
};

struct NodeSpot {
    Vec3 side = kUp;
    Vec3 foot = kZero;  ///< On the body; the node of a stud lies at its tip.
    NodeType type = NodeType::Plus;

    /// A stud of any family, which stands out of the body.
    [[nodiscard]] bool StandsOut() const;
    [[nodiscard]] Vec3 Position() const;
};

struct BrickDescription {
    std::string place;  ///< For messages.
    std::string key;
    std::string folder;
    std::string stem;
    bool nameHasSize = true;
    Vec3 size = kOne;  ///< World units.
    std::vector<BodyPart> parts;
    std::vector<NodeSpot> nodes;
    bool wheel = false;
    int blades = 0;
    std::string mirrorKey;
    int mirrorTurn = 0;
};

struct CategoryDescription {
    std::string name;
    std::string iconKey;
    int color = 0;
    std::vector<BrickDescription> types;
};

/// Throws DataError.
[[nodiscard]] CategoryDescription ReadBrickText(const Resource& source);

}  // namespace kv::bake
