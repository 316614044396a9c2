#pragma once

#include "engine/scene/component.h"

#include <vector>

class DamageNumber;
class Light;
class MainUi;
class Material;
class Sprite;

/// The scene's registry, through which everything reaches the UI root and the shared templates.
/// assets/Scenes/registry.json fills it.
class ceshi : public Component {
 public:
  using TemplateList = std::vector<Ref<SceneObject>>;

  /// The one in the scene, from its creation on.
  static inline Ref<ceshi> ceshicccc;

  void DeclareFields(Fields& fields) override;
  void OnCreate() override;

  /// A new number, to tell one bullet or combatant from another by name.
  long zidanId() { return zidanId_++; }
  /// Whether there is a network connection. The game needs none, so there always is.
  bool isHaveWangLuo() const { return true; }
  /// Slows the game down to `slowScale` and brings it back.
  void PlaySlowMotion();

  Ref<MainUi> mainUi;
  Ref<Light> lightGo;                ///< The sun.
  float lightGo_intensity = 1;       ///< Its own, before any map adds to it.
  Ref<SceneObject> qiangRoot;        ///< Turned towards a hit, to place its damage number.
  Ref<SceneObject> scene1, player1;  ///< Authors' stand-ins, switched off at the start.
  Ref<Sprite> tuozhuaiSp1;           ///< The fire button at rest.
  Ref<Sprite> tuozhuaiSp2;           ///< The fire button during a drag.

  Ref<SceneObject> xue;                                     ///< The splash of a hit.
  Ref<SceneObject> zhuitiGo;                                ///< The direction marker.
  Ref<SceneObject> jiangShi_jinZhan_baoZha_effect_wuRenJi;  ///< A drone's explosion.
  Ref<DamageNumber> shangHaiDn;                             ///< The number of a hit.
  Ref<DamageNumber> shangHaiDn_baoJi;                       ///< The number of a critical hit.

  TemplateList jiangShi_jinZhan_List;  ///< Zombies.
  TemplateList diRenList;              ///< Gunmen of gun kind 1.
  TemplateList diRenList_shouQiang;    ///< Gunmen with pistols.
  TemplateList diRenList_akQiang;      ///< Gunmen with automatic rifles.
  TemplateList diRenList_boss;         ///< Bosses.
  TemplateList jingChaList;            ///< Police.
  TemplateList pingMinList;            ///< Civilians.
  TemplateList wuRenJiList;            ///< Drones.
  TemplateList miFengJiList;           ///< Bees.
  TemplateList baoZha_miFengJiList;    ///< Exploding bees.
  TemplateList langJiList;             ///< Wolves.
  TemplateList daSheList;              ///< Great snakes.
  TemplateList daZhiZhuList;           ///< Big spiders.
  TemplateList xiaoZhiZhuList;         ///< Small spiders.
  TemplateList zuanDiSheList;          ///< Burrowers.
  TemplateList bombList;               ///< Bombers.

  std::vector<Ref<Material>> jiangShiMaterialList;  ///< The zombies' colours.
  std::vector<Ref<Material>> diRenMaterialList;     ///< The gunmen's colours.

  float skillDistance = 2.5f;  ///< The reach of a blow, in metres.
  float shangHaiXiShu = 1;     ///< Scales the damage that combatants do to each other.
  float slowScale = 0.2f;      ///< The time scale of slow motion.
  float duration = 0.5f;       ///< Of slow motion, in seconds.

 private:
  long zidanId_ = 0;
};
