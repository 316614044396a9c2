#pragma once

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

/// An entry of the ranking.
struct PaiHangInfo {
  int paiMing = 0;    ///< The rank.
  int nameId = 0;     ///< Of a NameJsonData record; 0 for the player.
  int jiFen = 0;      ///< The points.
  int moveCount = 0;  ///< How many rows it is about to rise; negative is down.
  int addJifen = 0;   ///< The points that it is about to gain.
};

/// A row of the ranking.
class PaiHangModelRoot : public Component {
 public:
  COMPONENT_FIELDS(Component, myBg, targetBg, paiMingText, guojiaImage, nameText, xingText)

  static constexpr float kHeight = 100;     // canvas units
  static constexpr float kMoveDelay = 1;    // real seconds
  static constexpr float kMoveTime = 0.5f;  // seconds

  /// Shows the entry as it stood before the level, and moves it in a moment.
  void Init(const PaiHangInfo& entry);
  /// Slides to its new place, with its new rank and points.
  void Move();

  Ref<SceneObject> myBg;      ///< The background of the player's row.
  Ref<SceneObject> targetBg;  ///< The background of a rival's.
  Ref<Label> paiMingText;     ///< The rank.
  Ref<Image> guojiaImage;     ///< The flag.
  Ref<Label> nameText;
  Ref<Label> xingText;  ///< The points.
  PaiHangInfo info;
};
