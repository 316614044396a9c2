#pragma once

#include "combat/enemies/base_data.h"

#include <vector>

/// Moves living combatants out of each other's room, once a frame after the agents have walked,
/// so that no two stand inside each other: a clump that formed at one spot, or two that were shown
/// at one place, end apart around it. One that walks makes way for one that stands; of two alike
/// each gives way by half. On the ground they move over the navigation mesh and never leave it for
/// a wall or a drop; in the air they stop at the level's geometry.
void KeepApart(const std::vector<Ref<BaseData>>& combatants);
