// What the bot does between levels. Each starts and ends on the home screen.
#pragma once

#include "playtest/driver.h"

/// Claims every achievement that has been reached.
void ClaimAchievements(Driver& driver);

/// Spends coins in the shops that are open, on whatever adds most damage or health for its price.
/// If that costs more than there is, it saves up.
void Shop(Driver& driver);
