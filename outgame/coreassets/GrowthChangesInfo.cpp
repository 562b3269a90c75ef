/*
 * Fills text rows that preview what a growth would do to an asset, without changing the asset.
 * GrowthChangesInfo resolves the asset, makes the wanted row from a template the first time, and
 * passes it the asset with one number, whose meaning (experience, level or rate) depends on the
 * row. The row then simulates the growth or reads master tables, writes old and new values side by
 * side and colours the new ones. Rows stay held between updates and are refilled in place until
 * Clear destroys them, so a fill has to set visibility both ways. Without an asset the rows return
 * before touching their texts.
 */
#include "outgame/coreassets/GrowthChangesInfo.h"

#include <string>

#include "app/GameDefine.h"
#include "app/ServiceSlot.h"
#include "app/text/ID2Text.h"
#include "app/text/NameUtility.h"
#include "data/master/MasterData.h"
#include "outgame/coreassets/AbilityListContent.h"
#include "outgame/coreassets/DetailViewPanel.h"
#include "outgame/coreassets/SceneCoreAssets.h"
#include "outgame/lobby/OutGameManager.h"
#include "platform/text/NumberFormat.h"
#include "ui/IGrowthParameterTables.h"
#include "ui/OutlineBurst.h"
#include "ui/TEMPLATE_TYPE.h"

namespace OutGame::CoreAssets {

namespace {

using QoTextExtentions::ID2Text;
using SYSTEM = GameDefine::SYSTEM;

// Stats are stored at a hundred times their shown value.
std::string Shown(int32_t stat) { return std::to_string(stat / 100); }

// The entry of a table by index; none outside it.
std::optional<int32_t> At(const std::vector<int32_t>& table, int64_t index) {
  // The index stays signed and 64 bits wide so that a rarity of 0, which the caller turns into -1,
  // is caught here instead of wrapping to a huge size_t.
  if (index < 0 || index >= static_cast<int64_t>(table.size())) return std::nullopt;
  return table[static_cast<size_t>(index)];
}

// Scans the whole table because the key is the weapon id, while the callers know only the group
// and grow level. Gives the first match, or null when the table or a matching row is absent.
std::shared_ptr<Master::mst_weapons> WeaponRowAt(int32_t group, int32_t growLevel) {
  const auto weapons = Master::MasterData::Weapons();
  if (!weapons) return nullptr;
  for (const auto& [id, row] : *weapons)
    if (row && row->mst_weapon_group_id == group && row->grow_level == growLevel) return row;
  return nullptr;
}

// Slots count from 0 here, and any slot other than 0 reads the second passive. A missing row gives
// 0, the same as a row whose id is 0, so the caller checks both rows before comparing.
int32_t PassiveInSlot(const std::shared_ptr<Master::mst_weapons>& row, int slot) {
  if (!row) return 0;
  return slot == 0 ? row->mst_weapon_passive_skill_id1 : row->mst_weapon_passive_skill_id2;
}

}  // namespace

// --- base ----------------------------------------------------------------------------------------

void GrowthChangesInfoBase::Colour(engine::Text* text, bool rise, bool dropOutline) {
  if (!text) return;
  text->SetColor(engine::Color(rise ? SYSTEM::RiseParameterColor : SYSTEM::UnchangedParameterColor));
  if (!dropOutline) return;
  // The outline component is destroyed, not switched off, and nothing here adds it back. Texts
  // that may return to the unchanged state on a later refill are therefore coloured with
  // dropOutline false.
  if (auto* outline = text->GetSceneObject()->GetComponent<BaseSystem::UI::OutlineBurst>()) engine::Destroy(outline);
}

void GrowthChangesInfoBase::Show(engine::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}

// --- level and experience -----------------------------------------------------------------------

void GrowthChangesLevelExp::FillLevels(const CoreAssetContent& target, int32_t addExp, int32_t& newExp) {
  // Runs the simulation shared by both forms. It must come before any read of _isLevelUp, which it
  // sets anew on each fill; the simulated experience goes back through newExp for the bar.
  int32_t newLevel = 0;
  target.SimulateAddExp(addExp, newLevel, newExp);
  _isLevelUp = newLevel > target.level();
  Show(_NOW_LEVEL.Get(), std::to_string(target.level()));
  Show(_NEW_LEVEL.Get(), std::to_string(newLevel));
  Colour(_NEW_LEVEL.Get(), _isLevelUp, false);
}

void GrowthChangesLevelExp::SetParams(const std::shared_ptr<CoreAssetContent>& target, int32_t addExp) {
  if (!target) return;
  int32_t newExp = 0;
  FillLevels(*target, addExp, newExp);
  // Both roots are set on each fill because the same row may have shown the gained-experience form
  // last time. They are switched before the bar check, so a row without a bar still changes form.
  if (_EXP_ROOT) _EXP_ROOT->SetActive(true);
  if (_GETTING_EXP_ROOT) _GETTING_EXP_ROOT->SetActive(false);
  if (!_EXP_BAR) return;
  _EXP_BAR->SetParams(target);
  _EXP_BAR->SetNewExp(newExp);
  // The current experience was earned toward the old level. Once the level rises, say from 5 to 7,
  // that progress no longer applies and the bar starts from zero.
  if (_isLevelUp) _EXP_BAR->SetNowExp(0);
}

void GrowthChangesLevelExp::SetParamsForEnhancementSB(const std::shared_ptr<CoreAssetContent>& target, int32_t addExp) {
  if (!target) return;
  int32_t newExp = 0;
  // The bar is hidden in this form, so newExp goes unused; the call is still needed for the level
  // texts, their colour and _isLevelUp.
  FillLevels(*target, addExp, newExp);
  if (_EXP_ROOT) _EXP_ROOT->SetActive(false);
  if (_GETTING_EXP_ROOT) _GETTING_EXP_ROOT->SetActive(true);
  Show(_GETTING_EXP.Get(), std::to_string(addExp));
}

// --- HP/AP/DP -------------------------------------------------------------------------------------

void GrowthChangesHpApDp::SetParams(const std::shared_ptr<CoreAssetContent>& target, int32_t addExp) {
  if (!target) return;
  int32_t newLevel = 0, newExp = 0;
  target->SimulateAddExp(addExp, newLevel, newExp);
  int32_t hp = 0, ap = 0, dp = 0;
  // The new stats depend on the simulated level alone, so experience that does not reach another
  // level does not alter what is asked for here.
  target->GetNewLevelHpApDp(newLevel, hp, ap, dp);
  // Shown divides as integers and drops the remainder: a stored 12399 appears as 123, so a gain of
  // less than a hundred units may leave the text the same.
  Show(_NOW_HP.Get(), Shown(target->hp()));
  Show(_NOW_AP.Get(), Shown(target->ap()));
  Show(_NOW_DP.Get(), Shown(target->dp()));
  Show(_NEW_HP.Get(), Shown(hp));
  Show(_NEW_AP.Get(), Shown(ap));
  Show(_NEW_DP.Get(), Shown(dp));
  for (engine::Text* text : {_NEW_HP.Get(), _NEW_AP.Get(), _NEW_DP.Get()}) Colour(text, true);
}

// --- evolution level -------------------------------------------------------------------------------

int32_t GrowthChangesEvolutionLevel::NewLevelLimit(const CoreAssetContent& target, int32_t newLevel) {
  const ui::IGrowthParameterTables* tables = app::ServiceSlot<ui::IGrowthParameterTables>::Get();
  if (!tables) return target.levelLimit();
  // Rarity counts from 1 and the base table from 0, so rarity 3 reads entry 2. The increase table
  // is indexed by newLevel itself, with level 0 at entry 0.
  const int64_t rarityIndex = static_cast<int64_t>(target.rarity()) - 1;
  std::optional<int32_t> base, increase;
  if (target.isSoulbrand()) {
    base = At(tables->soulbrandLevelLimitTable(), rarityIndex);
    increase = At(tables->soulbrandLevelLimitIncreasingTable(), newLevel);
  } else if (target.isCharacter()) {
    base = At(tables->characterLevelLimitTable(), rarityIndex);
    increase = At(tables->characterLevelLimitIncreasingTable(), newLevel);
  }
  // Outside the tables the limit shown is the one the asset has.
  if (!base || !increase) return target.levelLimit();
  // The increase entry is the whole bonus for that level, not a step to be summed over the levels
  // before it. With a base of 40 and an entry of 10 for newLevel 2, the limit is 50. The sum is
  // made in 64 bits so that the addition cannot overflow.
  return static_cast<int32_t>(static_cast<int64_t>(*base) + *increase);
}

void GrowthChangesEvolutionLevel::SetParams(const std::shared_ptr<CoreAssetContent>& target, int32_t newLevel) {
  if (!target) return;
  int32_t current = 0;
  // Weapons keep their growth in grow_level and characters in grow_rank, so the label and the
  // current value are picked together. Any other asset, or one without its own record, leaves
  // before the level and limit texts are written.
  if (target->isSoulbrand() && target->soulbrand()) {
    Show(_NAME.Get(), ID2Text::ToText("s_modification_lv"));
    current = target->soulbrand()->grow_level;
  } else if (target->isCharacter() && target->character()) {
    Show(_NAME.Get(), ID2Text::ToText("s_growth"));
    current = target->character()->grow_rank;
  } else {
    return;
  }
  Show(_NOW_LEVEL.Get(), std::to_string(current));
  Show(_NEW_LEVEL.Get(), std::to_string(newLevel));
  Show(_NOW_LIMIT.Get(), std::to_string(target->levelLimit()));
  Show(_NEW_LIMIT.Get(), std::to_string(NewLevelLimit(*target, newLevel)));
  Colour(_NEW_LEVEL.Get(), true);
  Colour(_NEW_LIMIT.Get(), true);
}

// --- buddy skill level -----------------------------------------------------------------------------

void GrowthChangesSkillLevel::SetParams(const std::shared_ptr<CoreAssetContent>& target, int32_t newLevel) {
  if (!target || !target->isBuddy() || !target->buddy()) return;
  const int32_t current = target->buddy()->skill_level;
  Show(_NOW_LEVEL.Get(), std::to_string(current));
  Show(_NEW_LEVEL.Get(), std::to_string(newLevel));
  // The outline is kept here since newLevel may equal the current level, in which case the text
  // takes the unchanged colour.
  Colour(_NEW_LEVEL.Get(), newLevel > current, false);
  const int32_t skillId = target->masterBuddy() ? target->masterBuddy()->mst_buddy_skill_id : 0;
  const auto skills = Master::MasterData::BuddySkills();
  const auto skill = skills ? skills->Get(skillId) : nullptr;
  // Hides the parent object that holds the cool time when the skill is passive. An unknown skill
  // counts as not passive and keeps it visible. Setting the state on each fill brings it back when
  // the next buddy has an active skill.
  if (_NEW_CT && _NEW_CT->GetTransform()->Parent())
    _NEW_CT->GetTransform()->Parent()->GetSceneObject()->SetActive(!(skill && skill->passive_skill));
  // Rows are keyed by skill id and level together. A missing row gives a cool time of 0.
  const auto levels = Master::MasterData::BuddySkillLevels();
  const auto now = levels ? levels->Get(std::pair{skillId, current}) : nullptr;
  const auto next = levels ? levels->Get(std::pair{skillId, newLevel}) : nullptr;
  const int32_t nowCt = now ? now->cool_time : 0;
  const int32_t newCt = next ? next->cool_time : 0;
  Show(_NOW_CT.Get(), std::to_string(nowCt));
  Show(_NEW_CT.Get(), std::to_string(newCt));
  // For cool time lower is better, so the comparison runs the other way from the level: 30 to 25
  // gets the rise colour, 30 to 30 does not.
  Colour(_NEW_CT.Get(), newCt < nowCt, false);
  Show(_SKILL_EFFECT_NEW.Get(), Utility::NameUtility::GetLinkSupportDescription(skillId, newLevel));
}

// --- unlocked skills -------------------------------------------------------------------------------

AbilityListContent* GrowthChangesUnlockSkill::ability(int slot) const {
  return slot >= 0 && slot < kSlots ? _abilities[slot].Get() : nullptr;
}

// Makes the slot's panel on first use and does no range check, so callers must stay within kSlots.
// The panel is placed beside this row, under the same parent, and not inside it; hiding this row's
// object therefore does not hide the panels, and each needs its own SetActive.
AbilityListContent* GrowthChangesUnlockSkill::Slot(int slot) {
  if (!_abilities[slot]) {
    engine::Transform* parent = GetTransform()->Parent() ? GetTransform()->Parent() : GetTransform();
    _abilities[slot] = OutGameManager::InstantiateTemplate<AbilityListContent>(TEMPLATE_TYPE::AbilityListContent, parent);
  }
  return _abilities[slot].Get();
}

void GrowthChangesUnlockSkill::SetParams(const std::shared_ptr<CoreAssetContent>& target, int32_t newLevel) {
  if (!target) return;
  if (target->isCharacter() && target->character()) {
    Show(_INFO.Get(), ID2Text::ToFormattedString("m_cad_awakening_info", newLevel));
    for (int slot = 0; slot < kSlots; ++slot)
      if (AbilityListContent* row = Slot(slot))
        row->GetSceneObject()->SetActive(row->MakeCharacterPanel(slot, target->masterID(), target->character()->grow_rank));
    return;
  }
  if (!target->isSoulbrand() || !target->soulbrand()) return;
  Show(_INFO.Get(), ID2Text::ToFormattedString("m_cad_modification_info", newLevel));
  const int32_t growLevel = target->soulbrand()->grow_level;
  const int32_t group = target->masterSoulbrand() ? target->masterSoulbrand()->mst_weapon_group_id : 0;
  const auto now = WeaponRowAt(group, growLevel);
  const auto next = WeaponRowAt(group, newLevel);
  bool anyShown = false;
  // Only two slots are walked because a weapon row carries two passive ids, whereas the character
  // branch fills all kSlots.
  for (int slot = 0; slot < 2; ++slot) {
    AbilityListContent* row = Slot(slot);
    if (!row) continue;
    // MakeSoulbrandPanel takes slots from 1 and PassiveInSlot from 0, hence the offset. If the
    // passives go from 11 and 0 to 11 and 25, slot 0 is hidden as unchanged and slot 1 stays as
    // the panel call decided. When either weapon row is missing the comparison is skipped and that
    // call's answer stands.
    bool shown = row->MakeSoulbrandPanel(slot + 1, target->masterID(), newLevel, growLevel);
    // A skill the next grow level keeps is no news.
    if (shown && now && next && PassiveInSlot(now, slot) == PassiveInSlot(next, slot)) shown = false;
    row->SetLevelActive(false);
    row->GetSceneObject()->SetActive(shown);
    anyShown = anyShown || shown;
  }
  // With no newly gained skill the info line would announce nothing, so the whole row is hidden; a
  // later weapon fill that shows a panel turns it on again.
  GetSceneObject()->SetActive(anyShown);
}

// --- passive-skill level ---------------------------------------------------------------------------

void GrowthChangesPassiveSkillLevel::SetParams(const std::shared_ptr<CoreAssetContent>& target, int32_t rate) {
  if (!target || !target->isSoulbrand() || !target->soulbrand()) return;
  const int32_t current = target->soulbrand()->passive_skill_level;
  // Widened before adding so that the largest 32-bit level does not overflow.
  const int64_t next = static_cast<int64_t>(current) + 1;
  Show(_NOW_LEVEL.Get(), std::to_string(current));
  Show(_NEW_LEVEL.Get(), std::to_string(next));
  Colour(_NEW_LEVEL.Get(), true);
  // A rate of 2500 becomes 0.25, which P2 prints as 25 percent with two decimals. If formatting
  // yields nothing the text is emptied.
  Show(_RATE.Get(), platform::text::FormatFloat(static_cast<float>(rate) / 10000.0F, "P2").value_or(std::string()));
  Show(_INFORMATION.Get(), ID2Text::ToFormattedString("m_cad_soulbrand_passive_skill_info", next));
}

// --- the holder -------------------------------------------------------------------------------------

std::shared_ptr<CoreAssetContent> GrowthChangesInfo::target() const {
  // A target that was set wins. Otherwise the detail view is asked on each call, so a change of
  // selection is picked up at the next update. The result is null when the scene, its panel or its
  // content is absent, and the rows accept that.
  if (_target) return _target;
  SceneCoreAssets* scene = SceneCoreAssets::instance();
  DetailViewPanel* detail = scene ? scene->detailViewPanel() : nullptr;
  return detail ? detail->currentContent() : nullptr;
}

template <class Row>
Row* GrowthChangesInfo::Make(engine::Ref<Row>& held, const char* templateName) {
  // A failed instantiation leaves held empty, so callers check the returned pointer and the next
  // update tries again. The template must carry a Row component.
  if (!held) held = OutGameManager::InstantiateTemplate<Row>(templateName, contentsRoot());
  return held.Get();
}

void GrowthChangesInfo::Clear() {
  engine::Transform* root = contentsRoot();
  // Destroys all children of the root, including the ability panels that the unlock row placed
  // there. Going backwards keeps the remaining indexes valid even if a child leaves the list at
  // once.
  for (int i = root->ChildCount() - 1; i >= 0; --i) engine::Destroy(root->GetChild(i)->GetSceneObject());
  // Make builds a row only when its reference is empty, so each must be reset or an update could
  // fill a row already given up for destruction. _target is kept.
  _levelExp = nullptr;
  _hpApDp = nullptr;
  _evolutionLevel = nullptr;
  _skillLevel = nullptr;
  _unlockSkill = nullptr;
  _passiveSkillLevel = nullptr;
}

void GrowthChangesInfo::UpdateChangesLevelExp(int32_t addExp, bool forEnhancementSB) {
  if (GrowthChangesLevelExp* row = Make(_levelExp, TEMPLATE_TYPE::ChangesLevelExp)) {
    if (forEnhancementSB) row->SetParamsForEnhancementSB(target(), addExp);
    else row->SetParams(target(), addExp);
  }
}

void GrowthChangesInfo::UpdateChangesHpApDp(int32_t addExp) {
  if (auto* row = Make(_hpApDp, TEMPLATE_TYPE::ChangesHpApDp)) row->SetParams(target(), addExp);
}

void GrowthChangesInfo::UpdateChangesEvolutionLevel(int32_t newLevel) {
  // Resolved once so that both rows describe the same asset. The evolution row is made first and
  // the unlock row after it.
  const auto asset = target();
  if (auto* row = Make(_evolutionLevel, TEMPLATE_TYPE::ChangesEvolutionLevel)) row->SetParams(asset, newLevel);
  if (auto* row = Make(_unlockSkill, TEMPLATE_TYPE::ChangesUnlockSkill)) row->SetParams(asset, newLevel);
}

void GrowthChangesInfo::UpdateChangesSkillLevel(int32_t newLevel) {
  if (auto* row = Make(_skillLevel, TEMPLATE_TYPE::ChangesSkillLevel)) row->SetParams(target(), newLevel);
}

void GrowthChangesInfo::UpdateChangesPassiveSkillLevel(int32_t rate) {
  if (auto* row = Make(_passiveSkillLevel, TEMPLATE_TYPE::ChangesPassiveSkillLevel)) row->SetParams(target(), rate);
}

// GrowthChangesInfoBase has no entry: its SetParams is pure virtual, so it cannot be instantiated.
ENGINE_REGISTER_TYPE(GrowthChangesLevelExp);
ENGINE_REGISTER_TYPE(GrowthChangesHpApDp);
ENGINE_REGISTER_TYPE(GrowthChangesEvolutionLevel);
ENGINE_REGISTER_TYPE(GrowthChangesSkillLevel);
ENGINE_REGISTER_TYPE(GrowthChangesUnlockSkill);
ENGINE_REGISTER_TYPE(GrowthChangesPassiveSkillLevel);
ENGINE_REGISTER_TYPE(GrowthChangesInfo);

}  // namespace OutGame::CoreAssets
