/*
 * Makes C++ types known to the engine in two ways: Resources learns which type is read from which
 * file ending, and Templates learns which component classes there are. RegisterTypes goes through
 * the engine's list and then the game's, and the asset loaders are all in the engine's. StartGame
 * calls it ahead of Engine::Start and of loading the start scene, so both kinds of registration
 * are in place by then. The types are passed as template arguments, so a header that declares each
 * of them has to be included here.
 */
#include "app/component_types.h"

#include "screens/hud/loading_panle.h"
#include "screens/hud/main_ui.h"
#include "screens/hud/world_markers.h"
#include "screens/panels/cheng_jiu_panel.h"
#include "screens/panels/jie_suan_panel.h"
#include "screens/panels/kai_shi_panel.h"
#include "screens/panels/ren_wu_panel.h"
#include "screens/panels/roguelike_panel.h"
#include "screens/panels/roguelike_xuan_ze_panel.h"
#include "screens/panels/save_notice_panel.h"
#include "screens/panels/setting_panel.h"
#include "screens/panels/sheng_ji_panel.h"
#include "screens/panels/wu_qi_panel.h"
#include "combat/enemies/enemy_jin_zhan.h"
#include "combat/enemies/enemy_mi_feng.h"
#include "combat/enemies/jiang_shi_data_jin_zhan.h"
#include "combat/enemies/ping_min_data.h"
#include "combat/enemies/wu_ren_ji.h"
#include "combat/enemies/zha_yao_tong_data.h"
#include "combat/level/scene_data.h"
#include "combat/level/scene_map.h"
#include "combat/player/zidan_data.h"
#include "game/services/language_manager.h"
#include "game/startup/ceshi.h"
#include "game/startup/main_component.h"
#include "game/view/camera_adaptation.h"
#include "foundation/events/anim_notify.h"
#include "foundation/events/contact_trigger_comp.h"
#include "foundation/events/event_dispatcher.h"
#include "foundation/pools/game_effect.h"
#include "engine/animation/animator.h"
#include "engine/animation/pose_library.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/camera_rig.h"
#include "engine/physics/ragdoll.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/effects/damage_number.h"
#include "engine/render/effects/emitter_group.h"
#include "engine/render/effects/fragment_pool.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/effects/trail_renderer.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/templates.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/keep_clear.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/model_preview.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_rect.h"

namespace {

using Templates::AddComponentTypes;

void RegisterEngineTypes() {
  // Tweens.
  AddComponentTypes<TweenAnimation>();

  // Drawing.
  Resources::AddLoader<Model>(".model.json");
  // This ending, like those of models, clips and pose libraries, keeps the part before ".json".
  // That part is what tells the four kinds of JSON file apart; a bare ".json" would fit them all.
  Resources::AddLoader<Material>(".material.json");
  AddComponentTypes<Camera, Light, Environment, Scenery, MeshRenderer, SkinnedMeshRenderer>();
  AddComponentTypes<ParticleSystem, EmitterGroup, TrailRenderer, DamageNumber, FragmentBurst>();

  // Widgets.
  Resources::AddLoader<Sprite>(".svg");
  AddComponentTypes<Canvas, UiRect, Image, Label, ModelPreview, InputField, LayoutGroup>();
  AddComponentTypes<Button, Toggle, Slider, Scrollbar, ScrollView, KeepClear>();

  // Sound.
  Resources::AddLoader<AudioClip>(".wav");
  AddComponentTypes<AudioListener, AudioSource>();

  // Physics and navigation.
  AddComponentTypes<BoxCollider, SphereCollider, CapsuleCollider, CharacterController, RigidBody,
                    Ragdoll, RagdollPart, NavAgent, CameraRig, InputSource>();

  // Animation.
  Resources::AddLoader<AnimationClip>(".clip.json");
  Resources::AddLoader<PoseLibrary>(".poses.json");
  // Clips and pose libraries are assets and go to AddLoader; the Animator sits on an object and so
  // is registered as a component.
  AddComponentTypes<Animator>();
}

// Component classes are entered here by hand. The AI classes derived from
// JiangShiData_jinZhan_AI_Base are components too, but are not in the list.
void RegisterGameTypes() {
  // Foundation and services.
  AddComponentTypes<GameEffect, ContactTriggerComp, EventDispatcherComponent, Orvane::AnimNotify>();
  // The class ceshi is the registry that combat code reaches through Registry(), and Hud() finds
  // the MainUi through it.
  AddComponentTypes<Main, ceshi, CameraAdaptation, LanguageUi>();

  // Combat.
  AddComponentTypes<playerData, PlayerAnimation, RagdollTag, QiangData, zidanData>();
  AddComponentTypes<JiangShiData_jinZhan, PingMinData, WuRenJi, Enemy_JinZhan, Enemy_miFeng>();
  // SceneData holds the effectRoot under which PlaceEffect puts its effects. A PathPoint gives the
  // position of one stop on a combatant's path and, for the melee AI, the way to travel on from
  // it.
  AddComponentTypes<SceneData, PlayerModel, JiangShiQuan, jiangShiModel, PathPoint, SceneGoTween>();
  AddComponentTypes<SceneMap, SceneRandom, JumpTriggerData, ZhaYaoTongData, Zidan_huLue_player>();

  // Screens.
  AddComponentTypes<MainUi, MenuInfo, LoadingPanle>();
  AddComponentTypes<LeiDaModelData, EnemyHpModelData, TiShiPosModel>();
  AddComponentTypes<KaiShiPanel, KaiShiLevelRoot, SettingPanel, JieSuanPanel, PaiHangModelRoot>();
  AddComponentTypes<ChengJiuPanel, ChengJiuInfo, ChengJiuInfoItem, ShengJiPanel>();
  AddComponentTypes<RoguelikePanel, RoguelikeXuanZePanel, RoguelikeXuanZeInfoPanel>();
  AddComponentTypes<WuQiPanel, RenWuPanel, ShopItemInfo, SaveNoticePanel>();
}

}  // namespace

// The compiler does not notice a component class that is in neither list, so a new class that
// templates are to name needs its entry made along with it.
void RegisterTypes() {
  RegisterEngineTypes();
  RegisterGameTypes();
}
