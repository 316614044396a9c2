#pragma once

#include "playtest/driver.h"
#include "support/engine_test.h"

/// The whole game, worked by touch as playtest works it. A test writes what it needs into the save
/// store or the assets, calls OpenGame, and finds itself on the home screen:
///
///     Save::SetInt("Level", 3);
///     OpenGame();
///     Tap("playBtn");
///     ASSERT_TRUE(WaitUntil([] { return IsVisible("tuozhuaiGo"); }, 1));
///     EXPECT_EQ(TextOf("levelText"), "Level 3");
class GameTest : public EngineTest, protected Driver {};
