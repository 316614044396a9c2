// What the screens read of the game.
#pragma once

#include "combat/context.h"

struct Money;
class playerData;

/// Nothing between levels.
Ref<playerData> CurrentPlayer();

/// The player's balance of coins.
int Coins();
bool CanAfford(const Money& price);
/// Takes an affordable price off the player's balance.
void Pay(const Money& price);
