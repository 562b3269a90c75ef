/*
 * Fills the summary of one asset and switches it between a status view and a serif view. SetParams
 * stores the content, applies the collected state if a data base scene is registered, then fills
 * names, icons and levels by asset type through the small helpers. The flag isStatus_ says which
 * view is up; SetParams, OnTapChangeView and ResetView all write it, so the shown objects and the
 * flag must change together.
 */
#include "outgame/coreassets/BasicInfoPanel.h"

#include "app/ServiceSlot.h"
#include "app/text/ID2Text.h"
#include "app/text/NameUtility.h"
#include "data/master/MasterData.h"
#include "engine/ui/EventMethods.h"
#include "engine/ui/RectTransform.h"
#include "net/player/User.h"
#include "outgame/coreassets/ICoreAssetViews.h"
#include "outgame/lobby/OutGameManager.h"
#include "platform/text/CompositeFormat.h"
#include "ui/QoUICommonResources.h"
#include "ui/TEMPLATE_TYPE.h"

namespace OutGame::CoreAssets {
namespace {

using Utility::NameUtility;
// The character with this master id stands for the user: name and gender come from User instead of
// master data.
constexpr int32_t PLAYER_CHARACTER_ID = 1;

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}
// Takes a component but switches the whole scene object it sits on; the overload below takes the
// object itself.
void Show(engine::Component* c, bool shown) {
  if (c) c->GetSceneObject()->SetActive(shown);
}
void Show(engine::SceneObject* o, bool shown) {
  if (o) o->SetActive(shown);
}

}  // namespace

// Null content is stored and leaves the display as it was. The content must be stored before the
// helpers run, since SetLevels passes content_ to the experience bar.
void BasicInfoPanel::SetParams(std::shared_ptr<const CoreAssetContent> content) {
  content_ = std::move(content);
  if (!content_) return;
  const CoreAssetContent& c = *content_;
  const IDataBaseScene* dataBase = app::ServiceSlot<IDataBaseScene>::Get();
  // Without a data base scene the current view and button state are left alone. With one, a
  // collected asset starts in the serif view and can be switched, while an uncollected one is held
  // in the status view.
  if (dataBase) {
    const bool collected = dataBase->IsCollectedCoreAssetContent(c);
    Show(changeViewIcon.Get(), collected);
    if (button) button->SetInteractable(collected);
    Show(serifText.Get(), collected);
    Show(statusHolder.Get(), !collected);
    isStatus_ = !collected;
  }
  switch (c.type()) {
    case GameDefine::CoreAssetType::Character: {
      // A medal stops here, after the collected state above has been applied but before any name
      // or level is written.
      if (c.isMedal()) return;
      const bool player = c.masterID() == PLAYER_CHARACTER_ID;
      Show(characterHolder.Get(), true);
      SetText(nameText, player ? Ostrel::Network::User::name() : NameUtility::GetCharacterName(c.masterID()));
      Show(rarityImage.Get(), true);
      // In the data base the player's character is held in the status view. If it was uncollected,
      // isStatus_ is already true and the button already locked, so only the icon needs hiding.
      if (dataBase && player) {
        Show(changeViewIcon.Get(), false);
        if (!isStatus_) {
          if (button) button->SetInteractable(false);
          Show(serifText.Get(), false);
          Show(statusHolder.Get(), true);
          isStatus_ = true;
        }
      }
      SetText(serifText, NameUtility::GetCharacterSerif(c.masterID()));
      if (c.masterCharacter())
        SetText(affiliationText, QoTextExtentions::ID2Text::ToText(TEAM) + NameUtility::GetDivisionName(c.masterCharacter()->division_id));
      QoUI::QoUICommonResources* resources = QoUI::QoUICommonResources::IfExists();
      if (player) {
        // Undoes the Show above, which has already turned the rarity image on for every character.
        Show(rarityImage.Get(), false);
        // The player's icon index is worked out here as 1 for male and 2 otherwise; other
        // characters use their gender value as the index directly.
        const int32_t icon = Ostrel::Network::User::gender() == GameDefine::GenderType::Male ? 1 : 2;
        if (genderImage && resources) genderImage->SetSprite(QoUI::QoUICommonResources::SpriteAt(resources->genderIcons, icon));
      } else {
        SetRarity(c);
        if (genderImage && resources && c.character())
          genderImage->SetSprite(QoUI::QoUICommonResources::SpriteAt(resources->genderIcons, c.character()->gender));
      }
      SetLevels(c);
      // The else branch also covers a missing master record, so an icon left from the previous
      // asset doesn't stay visible.
      if (!player && c.masterCharacter())
        ShowFixedWeapon(c.masterCharacter()->fixed_equip_weapon_id);
      else
        HideFixedWeapon();
      break;
    }
    case GameDefine::CoreAssetType::Buddy:
    case GameDefine::CoreAssetType::Soulbrand: {
      const bool buddy = c.isBuddy();
      // Buddies have no weapon group, so 0 is only a filler there; the serif line below reads the
      // group for soulbrands alone.
      const int32_t group = c.masterSoulbrand() ? c.masterSoulbrand()->mst_weapon_group_id : 0;
      SetText(serifText, buddy ? NameUtility::GetBuddySerif(c.masterID()) : NameUtility::GetWeaponSerif(group));
      Show(characterHolder.Get(), false);
      Show(rarityImage.Get(), true);
      HideFixedWeapon();
      SetRarity(c);
      SetText(nameText, buddy ? NameUtility::GetBuddyName(c.masterID()) : c.name());
      SetLevels(c);
      break;
    }
    default: break;
  }
}

void BasicInfoPanel::SetRarity(const CoreAssetContent& c) {
  if (QoUI::QoUICommonResources* resources = QoUI::QoUICommonResources::IfExists(); rarityImage && resources)
    rarityImage->SetSprite(QoUI::QoUICommonResources::SpriteAt(resources->rarityTags, static_cast<int32_t>(c.rarity())));
}

// The limit is formatted with its slash, so level 20 of 60 fills the two texts with "20" and "/
// 60".
void BasicInfoPanel::SetLevels(const CoreAssetContent& c) {
  SetText(levelText, std::to_string(c.level()));
  SetText(levelLimitText, platform::text::FormatOrUnchanged("/ {0}", c.levelLimit()));
  if (expBar) expBar->SetParams(content_);
}

// The icon is created once, under the panel's parent, and moved under the panel in the last step.
// Later calls reuse it, so it has to be reactivated in case HideFixedWeapon turned it off.
void BasicInfoPanel::ShowFixedWeapon(int32_t weaponId) {
  if (!fixedWeaponIcon_) {
    engine::Transform* parent = GetTransform()->Parent();
    fixedWeaponIcon_ = OutGameManager::InstantiateTemplate<QoUI::QoIcon>(TEMPLATE_TYPE::QoIcon, parent);
  }
  if (!fixedWeaponIcon_) return;
  fixedWeaponIcon_->GetSceneObject()->SetActive(true);
  const auto& weapons = Master::MasterData::Weapons();
  // A null weapon table leads to a null weapon being passed, with the icon object still active.
  fixedWeaponIcon_->SetParams(weapons ? weapons->Get(weaponId).get() : nullptr, 0);
  if (auto* rect = dynamic_cast<engine::RectTransform*>(fixedWeaponIcon_->GetTransform()))
    rect->SetAnchoredPosition(engine::Vector2(0, FIXED_WEAPON_ICON_Y));
  fixedWeaponIcon_->GetTransform()->SetParent(GetTransform(), false);
}

void BasicInfoPanel::HideFixedWeapon() {
  if (fixedWeaponIcon_) fixedWeaponIcon_->GetSceneObject()->SetActive(false);
}

// Shows exactly one of the two views, as isStatus_ says, so callers set the flag first.
void BasicInfoPanel::ShowView() {
  Show(serifText.Get(), !isStatus_);
  Show(statusHolder.Get(), isStatus_);
}

void BasicInfoPanel::OnTapChangeView() {
  isStatus_ = !isStatus_;
  ShowView();
}

// Returns to the status view whatever was showing, without looking at the data base scene.
void BasicInfoPanel::ResetView() {
  isStatus_ = true;
  ShowView();
}

ENGINE_REGISTER_TYPE(BasicInfoPanel);
ENGINE_REGISTER_EVENT_METHOD(BasicInfoPanel, OnTapChangeView);

}  // namespace OutGame::CoreAssets
