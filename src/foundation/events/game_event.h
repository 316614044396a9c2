#pragma once

#include "engine/scene/fields.h"

/// The game-wide events. Those that are in use say what they mean and carry.
enum class EGameEvent {
  GameEvent_None,
  JosnLoadCallback,  ///< The tables have loaded.
  Scene_loadInit,
  Scene_CollisionSquare,
  Scene_Clearance,     ///< The level is won.
  Scene_RoundEnd,      ///< The level is lost.
  Scene_StopDaojishi,  ///< Stop the countdown.
  Scene_CreateBall,
  Scene_CheckLineTriggerEnter,
  Scene_CheckLineTriggerExit,
  Scene_RemoveSphereData,
  Scene_ShuaJinbi,  ///< Refresh the coins.
  Scene_Baotou,     ///< A headshot.
  Sprite_HeroMove,
  Sprite_HeroDie,
  Input_IsCanHandleInput,  ///< Carries a bool: whether touches are to be handled.
  SceneLoadStart,
  SceneLoadComplete,  ///< The level is built.
  InputOnDrag,        ///< Carries an int: 1 the aiming drag starts, 2 it moves, 3 it ends.
  SceneGameStart,
  MainUI_Show_Loading,
  MainUI_Init,
  SDK_IAP_PURCHASE,
  SDK_IAP_RESTORE,
  SDK_REPORT_SCORE,
  SDK_GET_ACHV,
};
ENUM_NAMES(EGameEvent, "GameEvent_None", "JosnLoadCallback", "Scene_loadInit",
           "Scene_CollisionSquare", "Scene_Clearance", "Scene_RoundEnd", "Scene_StopDaojishi",
           "Scene_CreateBall", "Scene_CheckLineTriggerEnter", "Scene_CheckLineTriggerExit",
           "Scene_RemoveSphereData", "Scene_ShuaJinbi", "Scene_Baotou", "Sprite_HeroMove",
           "Sprite_HeroDie", "Input_IsCanHandleInput", "SceneLoadStart", "SceneLoadComplete",
           "InputOnDrag", "SceneGameStart", "MainUI_Show_Loading", "MainUI_Init",
           "SDK_IAP_PURCHASE", "SDK_IAP_RESTORE", "SDK_REPORT_SCORE", "SDK_GET_ACHV")
