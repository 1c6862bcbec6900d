#pragma once

#include <string>
#include <string_view>

#include "history/ActionManager.h"
#include "history/BinaryLocalScene.h"
#include "model/PieceObject.h"
#include "support/TestEngine.h"

namespace kv {

/// The real build scene, faded in, on the level "small": 32 x 32 studded cells of height 1, seen from the south.
/// Studs stand at whole x and z, so a brick of even size fits when its centre is at halves.
class BuildScene : public TestEngine {
public:
    static constexpr int kSide = 32;
    static constexpr float kStudTips = 0.45f;  ///< Height of the ground for a brick that is not connected.
    static constexpr float kRestingBrick = kStudTips + 0.6f;  ///< Of the origin of a brick that rests there.
    static constexpr const char* kBrick = "Bricks/Brick 4x1.45x2";

    explicit BuildScene(Display display = Display::None, int width = 1280, int height = 720);

    /// That level's image, for making others.
    [[nodiscard]] static BinaryLocalScene SmallLevel(int side = kSide);
    static void PutLevel(const BinaryLocalScene& level);
    /// `type` is "<folder>/<name>".
    [[nodiscard]] static Piece Record(std::string_view type, Vec3 position, Quat rotation = kNoRotation);

    // Each runs until the scene has faded in. False when the game went back to the start menu instead.
    bool Open(const std::string& level = "small");
    bool Load(int slot);
    bool OpenReplay(int slot);
    bool OpenUpgrade(const std::string& car = "acar2", const std::string& level = "small");
    /// Waits for the files; false when they could not be written.
    static bool Save(int slot);

    /// A new, selected brick, as a drag from the palette leaves it.
    static PieceObject& Spawn(Vec3 position, std::string_view type = kBrick, Quat rotation = kNoRotation);
    /// Selects the brick and joins it by its studs to what it rests on; false when nothing fits.
    static bool Connect(PieceObject& brick);
    [[nodiscard]] static ActionManager& Actions() { return *ActionManager::Instance(); }

private:
    bool AwaitScene();
};

}  // namespace kv
