#pragma once

class playerData;

/// The share of the character and what it holds that is drawn as the view zooms for its own scope:
/// all of it in the normal view, and none from halfway in.
float ScopeShare(const playerData& player);
