/*
 * Fills the head of the detail dialog: icon, name and a set of lines that depends on the shown
 * type. Items take an early branch that hides the character and weapon lines and writes the time
 * limit instead. Other types go through a switch that sets the level text and decides which of the
 * awakening, gender and affiliation lines are visible. Labels come from ID2Text and are joined to
 * their values with composite formats.
 */
#include "outgame/coreassets/CommonDetailMainContent.h"

#include "app/text/ID2Text.h"
#include "engine/SceneObject.h"
#include "outgame/lobby/OutGameManager.h"
#include "platform/text/CompositeFormat.h"
#include "ui/ItemContentData.h"
#include "ui/QoUICommonResources.h"
#include "ui/TEMPLATE_TYPE.h"

namespace OutGame {
namespace {


using GameDefine::MasterItemType;
using platform::text::FormatOrUnchanged;
using QoTextExtentions::ID2Text;

// The character with this id gets no awakening line.
constexpr int32_t PLAYER_CHARACTER_ID = 1;

// Tolerates an unbound field, as do the two helpers below, so a layout may leave out a line.
void Show(engine::Component* component, bool visible) {
  if (component) component->GetSceneObject()->SetActive(visible);
}
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}
// The gender image stands in a row of its own.
void ShowRow(engine::Component* component, bool visible) {
  if (!component) return;
  engine::Transform* parent = component->GetTransform()->Parent();
  (parent ? parent->GetSceneObject() : component->GetSceneObject())->SetActive(visible);
}

}  // namespace

void CommonDetailMainContent::SetParams(const ui::CommonDetailContentData& data) {
  // Guarded by icon_, so a second fill reuses the icon instead of stacking another one under
  // iconRoot.
  if (!icon_ && iconRoot)
    icon_ = OutGameManager::InstantiateTemplate<QoUI::QoIcon>(TEMPLATE_TYPE::QoIcon, iconRoot.Get());
  SetText(nameText, data.name);
  Show(itemLimitText.Get(), data.isItem);
  if (data.isItem) {
    Show(levelText.Get(), false);
    Show(awakeText.Get(), false);
    ShowRow(genderImage.Get(), false);
    Show(affiliationText.Get(), false);
    const auto end = ID2Text::ToText(data.end_at, true);
    // The end text is optional; without one, the ITEM_LIMIT_LESS text follows the label.
    SetText(itemLimitText, FormatOrUnchanged("{0}{1}", ID2Text::ToText(ITEM_LIMIT), end ? *end : ID2Text::ToText(ITEM_LIMIT_LESS)));
    if (icon_) icon_->SetParames(Outgame::ItemContentData(data.id, data.type, 0));
    return;
  }
  // {0} is the small label and {1} the value at the text's own size.
  const std::string levelFormat = "<size=18>{0} </size>{1}";
  switch (data.type) {
    case MasterItemType::Weapons: {
      if (icon_) icon_->SetParams(GameDefine::CoreAssetType::Soulbrand, data.id, data.exLevel);
      // For an npc weapon this text replaces both numbers, the level and the modification level.
      const std::string nothing = ID2Text::ToText(DATA_NOTING);
      SetText(levelText, FormatOrUnchanged(levelFormat, ID2Text::ToText(LEVEL), data.npc ? nothing : std::to_string(data.level)));
      SetText(awakeText, FormatOrUnchanged("<size=18>{0} </size> {1}", ID2Text::ToText(EX_LEVEL),
                                           data.npc ? nothing : std::to_string(data.exLevel)));
      Show(awakeText.Get(), true);
      ShowRow(genderImage.Get(), false);
      Show(affiliationText.Get(), false);
      break;
    }
    case MasterItemType::Buddies:
      if (icon_) icon_->SetParams(GameDefine::CoreAssetType::Buddy, data.id);
      SetText(levelText, FormatOrUnchanged(levelFormat, ID2Text::ToText(LEVEL), data.level));
      Show(awakeText.Get(), false);
      ShowRow(genderImage.Get(), false);
      Show(affiliationText.Get(), false);
      break;
    case MasterItemType::Characters: {
      if (icon_) icon_->SetParams(GameDefine::CoreAssetType::Character, data.id, data.exLevel);
      SetText(levelText, FormatOrUnchanged(levelFormat, ID2Text::ToText(LEVEL), data.level));
      const bool player = data.id == PLAYER_CHARACTER_ID;
      // The line is hidden for the player character, so its text is not built.
      if (!player)
        SetText(awakeText, FormatOrUnchanged("<size=18>{0} </size>", ID2Text::ToText(AWAKE_LEVEL)) +
                               std::to_string(data.exLevel));
      Show(awakeText.Get(), !player);
      // The shared resources are tested before instance() is used; without them the image keeps
      // its sprite and the row is still shown.
      if (genderImage && QoUI::QoUICommonResources::isExist())
        genderImage->SetSprite(QoUI::QoUICommonResources::SpriteAt(QoUI::QoUICommonResources::instance()->genderIcons, data.gender));
      ShowRow(genderImage.Get(), true);
      // Two steps: the number is formatted into a text key, then the key is looked up to get the
      // division's name.
      const std::string division = ID2Text::ToText(FormatOrUnchanged(AFFILIATION, data.affiliation));
      SetText(affiliationText, FormatOrUnchanged("<size=18>{0}</size>{1}", ID2Text::ToText(TEAM), division));
      Show(affiliationText.Get(), true);
      break;
    }
    default: break;
  }
}

ENGINE_REGISTER_TYPE(CommonDetailMainContent);

}  // namespace OutGame
