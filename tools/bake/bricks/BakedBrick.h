#pragma once

#include <string>

#include "bake/JsonValues.h"
#include "bake/bricks/BrickLayout.h"
#include "bake/bricks/BrickLook.h"

namespace kv::bake {

/// One brick type in the forms that the game loads.
class BakedBrick {
public:
    explicit BakedBrick(const BrickDescription& type);

    /// Its template and its meshes. Throws DataError when the name is taken.
    void PutResources() const;

    /// Folder and name, as the shop and the palette list it.
    [[nodiscard]] Json ListEntry() const;
    /// For the palette's table of types.
    [[nodiscard]] Json PaintEntry() const;
    [[nodiscard]] Json IndexEntry() const;

private:
    [[nodiscard]] std::string Path() const { return type.folder + '/' + name; }
    [[nodiscard]] Json Components() const;

    const BrickDescription& type;
    BrickLayout layout;
    BrickLook look;
    std::string name;
};

}  // namespace kv::bake
