#pragma once

#include "foundation/helpers/singleton.h"
#include "engine/core/delegate.h"

/// Knows which tables the game needs.
class JsonController : public Singleton<JsonController> {
 public:
  /// Asks for them all. `loadCallback` runs in a later frame, when the last has answered.
  void Init(Action loadCallback);
};

/// Carries start-up across the loading of the tables.
class GameController : public Singleton<GameController> {
 public:
  void Init();
  /// The second half of start-up, once the tables are in.
  void JosnLoadCallback();
  /// Announces that the loading animation has played.
  void loadingCallBack();
};
