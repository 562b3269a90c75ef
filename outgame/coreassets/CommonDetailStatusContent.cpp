/*
 * Fills the stats part of the detail dialog and picks the optional rows that suit the shown type.
 * SetParams hides the whole part for items; for anything else it hides all optional rows, writes
 * the three basic stats and lets the type's case switch its own rows back on. Type and element
 * names are looked up by keys built from the numeric value, and their icons come from the shared
 * resources by the same value.
 */
#include "outgame/coreassets/CommonDetailStatusContent.h"

#include "app/text/ID2Text.h"
#include "engine/SceneObject.h"
#include "platform/text/CompositeFormat.h"
#include "ui/QoUICommonResources.h"

namespace OutGame {
namespace {


using GameDefine::MasterItemType;
using platform::text::FormatOrUnchanged;
using QoTextExtentions::ID2Text;

// Works on the text's parent so that label, icon and value vanish together; a text without a
// parent is toggled alone.
void ShowRow(engine::Component* text, bool visible) {
  if (!text) return;
  engine::Transform* parent = text->GetTransform()->Parent();
  (parent ? parent->GetSceneObject() : text->GetSceneObject())->SetActive(visible);
}
void Show(engine::Component* component, bool visible) {
  if (component) component->GetSceneObject()->SetActive(visible);
}
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

}  // namespace

// Has to run before the type's rows are shown. Without it, a refill with another type would keep
// the earlier rows, such as a character's critical rows on a weapon.
void CommonDetailStatusContent::InitParams() {
  for (engine::Text* text : {fireText.Get(), iceText.Get(), thunderText.Get(), godText.Get(), criticalRateText.Get(),
                             criticalText.Get(), weaponTypeText.Get(), attackTypeText.Get(), elementText.Get()})
    ShowRow(text, false);
}

void CommonDetailStatusContent::SetParams(const ui::CommonDetailContentData& data) {
  // Also switches the part back on when a non-item follows an item.
  GetSceneObject()->SetActive(!data.isItem);
  if (data.isItem) return;
  InitParams();
  SetText(hpText, std::to_string(data.hp));
  SetText(powerText, std::to_string(data.attack));
  SetText(defenceText, std::to_string(data.defence));
  // May be null; the icons are then left alone while the texts are still written.
  QoUI::QoUICommonResources* resources = QoUI::QoUICommonResources::IfExists();
  switch (data.type) {
    case MasterItemType::Weapons: {
      // An npc weapon overwrites the three numbers written above with the placeholder text; its
      // type and element rows are filled as usual.
      if (data.npc) {
        const std::string nothing = ID2Text::ToText(DATA_NOTING);
        SetText(hpText, nothing);
        SetText(powerText, nothing);
        SetText(defenceText, nothing);
      }
      const auto form = static_cast<int32_t>(data.weponFormType);
      ShowRow(weaponTypeText.Get(), true);
      if (weaponTypeIcon && resources) weaponTypeIcon->SetSprite(resources->GetSoulbrandAssetTypeIcon(data.weponFormType));
      SetText(weaponTypeText, ID2Text::ToText(FormatOrUnchanged(WEAPON_TYPE, form)));
      ShowRow(attackTypeText.Get(), true);
      if (attackTypeIcon && resources) attackTypeIcon->SetSprite(QoUI::QoUICommonResources::SpriteAt(resources->attackTypeIcons, data.physicsElementType));
      SetText(attackTypeText, ID2Text::ToText(FormatOrUnchanged(ATTACK_TYPE, data.physicsElementType)));
      ShowRow(elementText.Get(), true);
      const auto element = static_cast<int32_t>(data.elementType);
      if (elementIcon && resources) elementIcon->SetSprite(QoUI::QoUICommonResources::SpriteAt(resources->elementIcons, element));
      SetText(elementText, ID2Text::ToText(FormatOrUnchanged(ELEMENT, element)));
      break;
    }
    case MasterItemType::Buddies: {
      ShowRow(attackTypeText.Get(), true);
      // For a buddy, 0 means no attack type: the row stays, but its icon is hidden and a fixed
      // text takes the place of the name.
      const bool noAttack = data.physicsElementType == 0;
      Show(attackTypeIcon.Get(), !noAttack);
      if (noAttack) {
        SetText(attackTypeText, ID2Text::ToText(ATTACK_TYPE_NOTHING));
      } else {
        if (attackTypeIcon && resources) attackTypeIcon->SetSprite(QoUI::QoUICommonResources::SpriteAt(resources->attackTypeIcons, data.physicsElementType));
        SetText(attackTypeText, ID2Text::ToText(FormatOrUnchanged(ATTACK_TYPE, data.physicsElementType)));
      }
      ShowRow(elementText.Get(), true);
      const auto element = static_cast<int32_t>(data.elementType);
      // The element uses -1 for none, unlike the attack type, so 0 still goes through the normal
      // icon and name lookup.
      const bool noElement = element == -1;
      Show(elementIcon.Get(), !noElement);
      if (noElement) {
        SetText(elementText, ID2Text::ToText(ELEMENT_NOTHING));
      } else {
        if (elementIcon && resources) elementIcon->SetSprite(QoUI::QoUICommonResources::SpriteAt(resources->elementIcons, element));
        SetText(elementText, ID2Text::ToText(FormatOrUnchanged(ELEMENT, element)));
      }
      break;
    }
    case MasterItemType::Characters:
      ShowRow(criticalText.Get(), true);
      // The percent sign is appended to the value as it is, without scaling: 25 reads "25%".
      SetText(criticalText, std::to_string(data.critical) + "%");
      ShowRow(criticalRateText.Get(), true);
      SetText(criticalRateText, std::to_string(data.criticalrate) + "%");
      // The four defence values below are plain numbers without a percent sign.
      ShowRow(fireText.Get(), true);
      SetText(fireText, std::to_string(data.fireDef));
      ShowRow(iceText.Get(), true);
      SetText(iceText, std::to_string(data.iceDef));
      ShowRow(thunderText.Get(), true);
      SetText(thunderText, std::to_string(data.thunderDef));
      ShowRow(godText.Get(), true);
      SetText(godText, std::to_string(data.godDef));
      break;
    // Other types keep just the basic stats, with all optional rows hidden.
    default: break;
  }
}

ENGINE_REGISTER_TYPE(CommonDetailStatusContent);

}  // namespace OutGame
