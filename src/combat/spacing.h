#pragma once

#include "combat/enemies/base_data.h"

#include <vector>

/// Moves living combatants out of each other's room, once a frame after the agents have walked,
/// so that no two stand inside each other: a clump that formed at one spot, or two that were shown
/// at one place, end apart around it. One that walks makes way for one that stands, unless it is
/// caught between two; otherwise each gives way by half. On the ground they move only where they
/// could walk, never into a wall or over a drop, and in the air up to the level's geometry.
void KeepApart(const std::vector<Ref<BaseData>>& combatants);
