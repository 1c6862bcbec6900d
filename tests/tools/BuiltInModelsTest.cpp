/*
 * Loads the models that ship with the store and checks that they still do what the game needs of
 * them. The career cars are compared with one another in order of price and speed, and the user
 * slots with the kind of vehicle each one holds. A model is destroyed before the next one is
 * spawned.
 */
#include <gtest/gtest.h>

#include "model/ByteConvert.h"
#include "model/PieceNetworkObject.h"
#include "model/PieceObject.h"
#include "model/ResourcesManager.h"
#include "model/UserPrefab.h"
#include "platform/core/Log.h"
#include "platform/render/Image.h"
#include "platform/storage/Resources.h"
#include "support/TestEngine.h"
#include "vehicles/Rotors.h"
#include "vehicles/WheelBase.h"

namespace kv {
namespace {

TEST(BuiltInModels, CareerCarsFitTheirTemplatesStandOnFourWheelsAndGetDearer) {
    const TestEngine engine;
    int lastPrice = 0;
    int lastSpeed = 0;
    // The order matters: price and speed must both rise strictly from each name to the next,
    // starting above 0. A new car goes where its price and its speed both fit.
    for (const char* name : {"acar2", "buggy", "pickup", "coupe", "hotrod", "racer", "rocket"}) {
        SCOPED_TRACE(name);
        PieceNetworkObject& shown = *ResourcesManager::LoadCar_NoVehicle(name);
        const std::size_t count = shown.pieceList().size();
        EXPECT_GE(count, 30U);
        EXPECT_TRUE(isCarLockChecked(shown));
        EXPECT_EQ(WheelBase::Of(shown)->groundedWheels.size(), 4U);
        EXPECT_GT(shown.price(), lastPrice);
        lastPrice = shown.price();
        EXPECT_GT(shown.GetCarAtts().Speed, lastSpeed);
        lastSpeed = shown.GetCarAtts().Speed;
        shown.SelfDestroy();

        PieceNetworkObject& raced = *ResourcesManager::LoadRaceCar(name);
        // The walk from the first piece has to reach as many pieces as the shown car listed, so
        // the race version has lost none and hangs together.
        EXPECT_EQ(raced.First()->SelectHierarchy().size(), count);
        EXPECT_EQ(raced.GetCarAtts().Speed, lastSpeed);
        raced.SelfDestroy();
    }
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST(BuiltInModels, UserModelsAreACarAHelicopterAndAWindmillWithTheirPictures) {
    const TestEngine engine;
    // Indexed by slot: whether the model passes as a car, then what the rotor check says. Slot 0
    // is the car, slot 1 flies, and slot 2 has a rotor that merely turns.
    const std::pair<bool, RotorCheck> kinds[] = {
        {true, RotorCheck::None}, {false, RotorCheck::Flyable}, {false, RotorCheck::SpinInPlace}};
    for (int i = 0; i < std::ssize(kinds); ++i) {
        SCOPED_TRACE(i);
        const auto slot = ByteConvert::FromBytes<UserPrefab>(Resources::Find("UPrefs/a" + std::to_string(i))->bytes);
        ASSERT_TRUE(slot && slot->IsModel());
        EXPECT_EQ(slot->id, i);
        PieceNetworkObject& model = *ResourcesManager::SpawnNetwork(slot->network);
        // The walk starts at the slot's selected piece. Reaching all saved pieces from there shows
        // that the model is joined into one; at() also throws if the selected index is out of
        // range.
        EXPECT_EQ(model.pieceList().at(slot->selected)->SelectHierarchy().size(), slot->network.pieces.size());
        EXPECT_EQ(isCarLockChecked(model), kinds[i].first);
        EXPECT_EQ(isHelicopterLockChecked(model), kinds[i].second);
        model.SelfDestroy();

        const Image picture = Image::Read(Resources::Find("UPrefs/b" + std::to_string(i))->bytes).value();
        EXPECT_EQ(picture.Width(), 128);
        // A clear corner and a covered pixel near the middle show that the model was drawn on a
        // transparent ground and lies within the picture.
        EXPECT_EQ(picture.Pixel(0, 0).a, 0);
        EXPECT_GT(picture.Pixel(64, 56).a, 0);
    }
}

}  // namespace
}  // namespace kv
