#pragma once

/// The keys of the save store, each with its type and its default.
namespace EDATA {

/// Int, 1: the next level to play.
inline constexpr char Level[] = "Level";
/// Int, 0: coins.
inline constexpr char Jinbi[] = "Jinbi";
/// Int, 0: gold bricks.
inline constexpr char JinZhuan[] = "JinZhuan";
/// Int, 1: the next roguelike level, and the layer reached in it.
inline constexpr char RoguelikeLevel[] = "RoguelikeLevel";
inline constexpr char RoguelikeLevel_layer[] = "RoguelikeLevel_layer";
/// Int, 0: totals over all levels.
inline constexpr char killEnemiesCount[] = "killEnemiesCount";
inline constexpr char headshotsEnemiesCount[] = "headshotsEnemiesCount";
/// Text, empty: which achievements have been claimed.
inline constexpr char chengJiuLingQu[] = "chengJiuLingQu";
/// Int, 20000: the place in the ranking.
inline constexpr char RankPaiMing[] = "RankPaiMing";
/// Int, 0: the score in the ranking.
inline constexpr char RankJiFen[] = "RankJiFen";
/// Int, 0: the coins that the result screen shows until a button collects them.
inline constexpr char JieSuanJinbi[] = "JieSuanJinbi";
/// Bool, true: sound is on.
inline constexpr char ShengYin_System[] = "ShengYin_System";
/// Bool, true: vibration is on.
inline constexpr char ZhenDong_System[] = "ZhenDong_System";

// Text, empty: the EquippedItem among sniper rifles, automatic rifles, pistols and characters.
inline constexpr char JuJiQiang_Use_Id_Level[] = "JuJiQiang_Use_Id_Level";
inline constexpr char JiQiang_Use_Id_Level[] = "JiQiang_Use_Id_Level";
inline constexpr char ShouQiang_Use_Id_Level[] = "ShouQiang_Use_Id_Level";
inline constexpr char renWu_Use_Id_Level[] = "renWu_Use_Id_Level";

// Text, empty: the Inventory of each of those four.
inline constexpr char juJiQiangAll_Level[] = "juJiQiangAll_Level";
inline constexpr char jiQiangAll_Level[] = "jiQiangAll_Level";
inline constexpr char shouQiangAll_Level[] = "shouQiangAll_Level";
inline constexpr char renWu_All_Level[] = "renWu_All_Level";

/// Bool, false: the player has followed the hint on aiming.
inline constexpr char yindao1[] = "yindao1";
/// Bool, false: the player has followed the hint on firing.
inline constexpr char yindao2[] = "yindao2";

/// Int, 0: the player's random id.
inline constexpr char jueseId[] = "jueseId";

}  // namespace EDATA
