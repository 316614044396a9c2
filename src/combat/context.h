// What combat reaches for outside itself.
#pragma once

#include "engine/core/ref.h"

class ceshi;
class MainUi;
class SceneData;

/// The level being played; nothing between levels.
Ref<SceneData> CurrentLevel();

/// The scene registry, with the templates and the tuning numbers.
ceshi& Registry();

MainUi& Hud();
