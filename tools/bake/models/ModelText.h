#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bake/TextLine.h"
#include "bake/models/PlacedBrick.h"

/// Model text: the assets "Models/<Name>.model.txt". The bake joins the bricks with the game's own search, and refuses
/// a model in which bricks collide or a part neither stands at the bottom nor holds on to one that does. Models under
/// "Models/Parts/" are only ever used by others, and are not checked alone.
///
///     middle 5 4                      # a cottage of 10 x 8
///     door 2 0 7 red                  # openings first: walls and fills go round what is there
///     window2 6 3 7 white
///     window4 0 3 2 W white mx
///     walls brick 0 0 0 10 8 4 cream
///     roof 0 12 0 10 8 red cream
///
/// A place is X Y Z: the low corner, once turned, with X and Z in studs and Y in plates (a brick is 3); halves are
/// fine.
///
///     KEY X Y Z                           one brick; the keys are in assets/Catalogue (brick4x2, slope2x2, wheel ...)
///     fill KIND X Y Z W D [LAYERS]        covers an area with the largest of a kind: brick, plate, tile, masonry, log
///     walls KIND X Y Z W D [LAYERS]       the same for its rim; layers are bonded
///     roof X Y Z W D [E] COLOUR GABLE     a pitched roof, overhanging such walls by 1. The ridge runs along x, or
///                                         with E along z; the side across it must be even
///     use NAME X Y Z [OLD=NEW...]         the bricks of "Models/NAME", turned about its origin, colours exchanged
///     color NAME                          the colour of the lines that follow and name none
///     middle X Z                          where the mirrors stand for the lines that follow; at first 0 0
///     spin                                its rotors turn when the scene opens
///
/// After a place, in any order:
///
///     N E S W                 where the front faces: +z, +x, -z, -x. A slope runs down to the front; a key's size is
///                             width x depth, so E or W lays a 4x1 along z
///     red                     a colour of assets/Catalogue/Palette
///     *x3  *y2:6  *3:1,3,0    a row: three along x, side by side; two, 6 plates apart; three with that step
///     mx  mz                  and the mirror image of all that, across x or z
///     up=+x                   studs that way (+x -x +z -z), to sit on side studs: that coordinate is then the
///                             underside, and Y is half a plate above the brick with the stud
///     decal=Signs/arrow       on the front; "@+y" after it names another side of the model
///     stats=10,0,5            accel, boost, energy
///     base                    a car base
///     loose                   may lie on something without holding
///
/// A wheel is placed as a 1 x 2 plate beside its axle; a rotor, a lamp or a tree by its foot.
namespace kv::bake {

/// A model before its bricks are joined. Its space has whole numbers between the studs, and world units.
struct ModelPlan {
    std::vector<PlacedBrick> bricks;
    bool spinning = false;
};

/// Throws DataError.
[[nodiscard]] ModelPlan ReadModelText(std::vector<TextLine> lines);
/// Of "Models/<name>". Throws DataError.
[[nodiscard]] ModelPlan ReadModel(std::string_view name);

}  // namespace kv::bake
