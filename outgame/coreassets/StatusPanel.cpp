/*
 * Fills the stat texts, icons and holders of a status panel from one CoreAssetContent, with a
 * separate branch for characters, buddies and soulbrands. The same widgets serve all three types,
 * so each branch sets the holders it needs on and the others off. Lookups that come back empty
 * either end the branch early or fall back to a "nothing" text. Unset widgets are skipped, so a
 * layout may leave some out.
 */
#include "outgame/coreassets/StatusPanel.h"

#include "app/text/ID2Text.h"
#include "data/master/MasterData.h"
#include "platform/text/CompositeFormat.h"
#include "ui/QoUICommonResources.h"

namespace OutGame::CoreAssets {
namespace {

using platform::text::FormatOrUnchanged;
using QoTextExtentions::ID2Text;

constexpr int32_t PLAYER_CHARACTER_ID = 1;
// Buddy and weapon records keep their stats in hundredths.
constexpr int32_t STAT_SCALE = 100;

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}
void Show(engine::SceneObject* o, bool shown) {
  if (o) o->SetActive(shown);
}
void ShowIcon(const engine::Ref<engine::Image>& icon, bool shown) {
  if (icon) icon->GetSceneObject()->SetActive(shown);
}

}  // namespace

void StatusPanel::SetParams(std::shared_ptr<const CoreAssetContent> content) {
  // Stored before the checks, so content() returns the new value even when a branch below returns
  // without drawing. A null content clears the member but leaves the widgets alone.
  content_ = std::move(content);
  if (!content_) return;
  const CoreAssetContent& c = *content_;
  // May be null; the texts are then still written, while the icons keep their earlier sprites.
  QoUI::QoUICommonResources* resources = QoUI::QoUICommonResources::IfExists();
  switch (c.type()) {
    case GameDefine::CoreAssetType::Character: {
      const auto& row = c.masterCharacter();
      // Returns before the first write, so a medal or an incomplete character leaves both texts
      // and holder visibility from the previous call.
      if (c.isMedal() || !row || !c.character()) return;
      const auto& record = *c.character();
      SetText(hpText, std::to_string(record.VitalityWithWeapon()));
      SetText(attackText, std::to_string(record.AttackWithWeapon()));
      SetText(defenceText, std::to_string(record.DefenseWithWeapon()));
      SetText(growRankText, std::to_string(record.grow_rank));
      // The rank text is written for every character but hidden for master id 1.
      if (growRankText) growRankText->GetSceneObject()->SetActive(c.masterID() != PLAYER_CHARACTER_ID);
      Show(criticalHolder.Get(), true);
      SetText(criticalPowerText, std::to_string(row->critical_pow) + "%");
      SetText(criticalRateText, std::to_string(row->critical_rate) + "%");
      Show(resistHolder.Get(), true);
      SetText(fireText, std::to_string(row->resist_fire));
      SetText(iceText, std::to_string(row->resist_ice));
      SetText(thunderText, std::to_string(row->resist_thunder));
      SetText(godText, std::to_string(row->resist_god));
      Show(weaponHolder.Get(), false);
      break;
    }
    case GameDefine::CoreAssetType::Buddy: {
      SetText(hpText, std::to_string(c.hp() / STAT_SCALE));
      SetText(attackText, std::to_string(c.ap() / STAT_SCALE));
      SetText(defenceText, std::to_string(c.dp() / STAT_SCALE));
      Show(weaponHolder.Get(), true);
      // A buddy has no form, so the row is hidden and its text emptied; the soulbrand branch turns
      // the row on again.
      Show(formRow.Get(), false);
      SetText(formText, "");
      const auto& row = c.masterBuddy();
      const auto& skills = Master::MasterData::BuddySkills();
      // Null when the buddy row or the skill table is missing, which leads to the untyped branch
      // below.
      const auto skill = row && skills ? skills->Get(row->mst_buddy_skill_id) : nullptr;
      // Only attacking and recovering link supports have a type and an element of their own.
      const bool typed = row && skill && (skill->skill_type_id == 0 || skill->skill_type_id == 1);
      if (typed) {
        // The type number becomes part of the text key: a physics_element_type of 2 gives
        // "n_gac2".
        SetText(categoryText, ID2Text::ToText(FormatOrUnchanged("n_gac{0}", row->physics_element_type)));
        SetText(elementText, ID2Text::ToText(FormatOrUnchanged("n_element{0}", row->element_type)));
        if (categoryIcon && resources) categoryIcon->SetSprite(QoUI::QoUICommonResources::SpriteAt(resources->attackTypeIcons, row->physics_element_type));
        if (elementIcon && resources) elementIcon->SetSprite(QoUI::QoUICommonResources::SpriteAt(resources->elementIcons, row->element_type));
      } else {
        SetText(categoryText, ID2Text::ToText("m_gac_type_nothing"));
        SetText(elementText, ID2Text::ToText("m_element_nothing"));
      }
      // Hiding the icons of an untyped buddy keeps a sprite set for an earlier asset from showing
      // beside the "nothing" texts.
      ShowIcon(categoryIcon, typed);
      ShowIcon(elementIcon, typed);
      Show(criticalHolder.Get(), false);
      Show(resistHolder.Get(), false);
      break;
    }
    case GameDefine::CoreAssetType::Soulbrand: {
      const auto& row = c.masterSoulbrand();
      if (!row) return;
      SetText(hpText, std::to_string(c.hp() / STAT_SCALE));
      SetText(attackText, std::to_string(c.ap() / STAT_SCALE));
      SetText(defenceText, std::to_string(c.dp() / STAT_SCALE));
      Show(weaponHolder.Get(), true);
      Show(formRow.Get(), true);
      // An earlier untyped buddy may have switched the category and element icons off, so they are
      // turned on explicitly here.
      ShowIcon(formIcon, true);
      ShowIcon(categoryIcon, true);
      ShowIcon(elementIcon, true);
      SetText(formText, ID2Text::ToText(FormatOrUnchanged("n_gat{0}", row->form_type())));
      if (formIcon && resources)
        formIcon->SetSprite(resources->GetSoulbrandAssetTypeIcon(static_cast<GameDefine::SoulbrandType>(row->form_type())));
      SetText(categoryText, ID2Text::ToText(FormatOrUnchanged("n_gac{0}", row->physics_element_type())));
      if (categoryIcon && resources) categoryIcon->SetSprite(QoUI::QoUICommonResources::SpriteAt(resources->attackTypeIcons, row->physics_element_type()));
      SetText(elementText, ID2Text::ToText(FormatOrUnchanged("n_element{0}", row->element_type())));
      if (elementIcon && resources) elementIcon->SetSprite(QoUI::QoUICommonResources::SpriteAt(resources->elementIcons, row->element_type()));
      Show(criticalHolder.Get(), false);
      Show(resistHolder.Get(), false);
      break;
    }
    // Other asset types leave the widgets untouched, though content_ already holds the new
    // content.
    default: break;
  }
}

ENGINE_REGISTER_TYPE(StatusPanel);

}  // namespace OutGame::CoreAssets
