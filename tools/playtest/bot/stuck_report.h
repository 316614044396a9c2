#pragma once

#include <string>

class SceneData;

/// For the author of a level that does not end: where the character is, which enemies are left,
/// and why each cannot be shot. A line for each.
std::string StuckReport(const SceneData& level);
