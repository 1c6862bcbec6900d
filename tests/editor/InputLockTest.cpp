/*
 * Checks on a running scene that the newest lock alone decides how long input stays locked, in
 * scaled time.
 */
#include <gtest/gtest.h>

#include "editor/InputManager.h"
#include "platform/core/Time.h"
#include "support/BuildScene.h"

namespace kv {
namespace {

TEST(InputLock, ALaterLockReplacesTheRunningOneAndAPauseHoldsIt) {
    BuildScene game;
    ASSERT_TRUE(game.Open());
    InputManager::Lock(0.5f);
    InputManager::Lock(0.1f);
    // The replaced lock would still have 0.35 seconds to run here.
    game.RunFor(0.15);
    EXPECT_FALSE(InputManager::IsLocked());

    InputManager::Lock(0.5f);
    // A negative time ends the running lock at once.
    InputManager::Lock(-0.001f);
    EXPECT_FALSE(InputManager::IsLocked());

    InputManager::Lock(0.1f);
    Time::SetScale(0);
    game.RunFor(1);
    EXPECT_TRUE(InputManager::IsLocked());
    Time::SetScale(1);
    game.RunFor(0.15);
    EXPECT_FALSE(InputManager::IsLocked());
}

}  // namespace
}  // namespace kv
