#pragma once

#include "engine/save/save.h"

#include <algorithm>
#include <string_view>

/// A saved level number or upgrade level. These count from 1, whatever a damaged save holds.
inline int SavedLevel(std::string_view key) { return std::max(Save::GetInt(key, 1), 1); }
