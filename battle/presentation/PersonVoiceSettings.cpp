/*
 * Reads voice entries from JSON, supplies the table a new asset starts with and finds the entry of
 * a situation. The constructor puts the default table into PersonVoices, so Find has answers even
 * before any data is loaded.
 */
#include "battle/presentation/PersonVoiceSettings.h"

#include "engine/JsonNumbers.h"
#include "engine/SceneObject.h"

namespace Battle::Presentation {

ENGINE_REGISTER_TYPE(PersonVoiceSettings);

void from_json(const nlohmann::json& j, PersonVoiceInfo& info) {
  // Finding a key in a JSON value that isn't an object just reports it as absent, so without this
  // check a stray number or string would pass as an entry full of defaults.
  if (!j.is_object()) throw nlohmann::json::type_error::create(302, "a voice entry is an object", &j);
  if (auto it = j.find("situationName"); it != j.end()) info.situationName = it->get<std::string>();
  // Stored as the enum's number, so renumbering the enum changes what existing data means.
  if (auto it = j.find("situation"); it != j.end()) info.situation = static_cast<Situation>(engine::JsonInteger<int32_t>(*it));
  if (auto it = j.find("voiceNumbers"); it != j.end()) info.voiceNumbers = engine::JsonInteger<std::vector<int32_t>>(*it);
}

// Numbers may stand in more than one row: 114 is listed for both MissionCleared and MyKilledEnemy,
// 134 for both MissionCleared and Result. A voice number alone therefore doesn't tell the
// situation.
std::vector<PersonVoiceInfo> PersonVoiceSettings::DefaultPersonVoices() {
  using S = Situation;
  return {
      {S::MissionStart, "ミッション開始", {1, 2, 3, 9, 10}},
      {S::MissionCleared, "ミッションクリア", {4, 114, 134}},
      {S::MissionFailed, "ミッション失敗", {7, 8}},
      {S::MoveToNextWave, "WAVE移動", {15, 16, 17}},
      {S::FinalWaveStart, "最終WAVE", {11}},
      {S::FinalMissionFinalWaveStart, "エリアボス最終WAVE", {12}},
      {S::AbilityReserve, "予約アビリティSET", {18, 19}},
      {S::AbilityCancel, "予約アビリティ解除", {26}},
      {S::BurstAbilityReserve, "バーストアビリティSET", {22, 23}},
      {S::BurstAbilityCancel, "バーストアビリティ解除", {29, 30}},
      {S::DividerReserve, "ディバイダー選択", {24, 25}},
      {S::DividerCancel, "ディバイダー選択解除", {27, 28}},
      {S::LinkAid, "リンクエイド", {31, 32}},
      {S::HitLinkAid, "被リンクエイド", {33, 34}},
      {S::TurnActionStart, "戦闘開始", {35, 36, 37}},
      {S::Idle, "待機", {38, 39}},
      {S::Warning, "警告", {44, 45}},
      {S::BladeAttack, "通常攻撃(近接)", {46, 47, 48, 49, 50, 51}},
      {S::NozzleAttack, "通常攻撃(銃)", {52, 53}},
      {S::HitHealAbility, "被アビリティ(回復)", {88, 89}},
      {S::HitBuffAbility, "被アビリティ(補助)", {90, 91}},
      {S::HitDebuffAbility, "被アビリティ(妨害)", {101, 102}},
      {S::BurstAbilityCutin, "バーストアビリティカットイン", {20, 21}},
      {S::HitDamageLight, "やられ(弱)", {82, 83, 92, 93}},
      {S::HitDamageNormal, "やられ(中)", {94, 95}},
      {S::HitDamageHeavy, "やられ(強)", {96, 97}},
      {S::Activation, "ヴォラク活性化", {109, 110}},
      {S::LongDown, "ヴォラクダウン", {111, 112}},
      {S::MyKilledEnemy, "ヴォラク撃破", {113, 114, 115}},
      {S::PartyKilledEnemy, "味方がヴォラク撃破", {116, 117, 118}},
      {S::MyDead, "戦闘不能", {103, 104}},
      {S::PartyDead, "味方が戦闘不能", {105, 106}},
      {S::ContinueBonus, "コンティニュー", {107, 108}},
      {S::Result, "リザルト", {133, 134, 135}},
      {S::Switch, "攻撃スイッチ", {122}},
  };
}

// Searches in list order. The pointer leads into PersonVoices and must not be kept across a change
// to that list.
const PersonVoiceInfo* PersonVoiceSettings::Find(Situation situation) const {
  for (const PersonVoiceInfo& info : PersonVoices)
    if (info.situation == situation) return &info;
  return nullptr;
}

}  // namespace Battle::Presentation
