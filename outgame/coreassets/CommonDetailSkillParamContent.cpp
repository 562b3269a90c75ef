/*
 * Fills one skill row, where the icon type decides how the row's icon is drawn and what
 * skill.number means. Abilities read the number as charge turns, while link skills pass it on to a
 * badge that takes the place of the plain icon.
 */
#include "outgame/coreassets/CommonDetailSkillParamContent.h"

#include "app/text/ID2Text.h"
#include "engine/SceneObject.h"
#include "outgame/lobby/OutGameManager.h"
#include "ui/QoUICommonResources.h"
#include "ui/TEMPLATE_TYPE.h"

namespace OutGame {
namespace {


void Show(engine::Component* component, bool visible) {
  if (component) component->GetSceneObject()->SetActive(visible);
}

// Null when the shared resources do not exist.
engine::Sprite* SkillTypeIcon(int32_t index) {
  if (!QoUI::QoUICommonResources::isExist()) return nullptr;
  return QoUI::QoUICommonResources::SpriteAt(QoUI::QoUICommonResources::instance()->skillTypeIcons, index);
}

}  // namespace

// The slot is read for LINK rows alone; other types ignore it.
void CommonDetailSkillParamContent::SetParams(const ui::CommonDetailContentData::SkillData& skill, ICON_TYPE type,
                                              int32_t slot) {
  if (skillName) skillName->SetText(skill.name);
  if (skillText) skillText->SetText(skill.description);
  Show(coolTimeLabel.Get(), type == ICON_TYPE::ABILITY);
  switch (type) {
    case ICON_TYPE::DIVIDER:
      if (skillIcon) skillIcon->SetSprite(SkillTypeIcon(skill.icon_id));
      break;
    case ICON_TYPE::LINK:
      if (skillIcon) {
        // Just the image component is turned off, because the badge is created under this image's
        // transform and its object has to stay active.
        skillIcon->SetEnabled(false);
        if (!passiveSkillIcon_)
          passiveSkillIcon_ = OutGameManager::InstantiateTemplate<ui::WeaponPassiveSkillIcon>(
              TEMPLATE_TYPE::WeaponPassiveSkillIcon, skillIcon->GetTransform());
      }
      if (passiveSkillIcon_)
        passiveSkillIcon_->SetParam(skill.icon_id, skill.number,
                                    static_cast<Master::mst_weapons::WeaponPassiveSkillSlot>(slot));
      break;
    case ICON_TYPE::ABILITY:
      if (skillIcon) skillIcon->SetSprite(SkillTypeIcon(skill.icon_id));
      if (skill.number != 0) {
        if (coolTimeLabel) coolTimeLabel->SetText(QoTextExtentions::ID2Text::ToText(COOL_TIME));
        if (coolTimeNumber) coolTimeNumber->SetText(std::to_string(skill.number));
      } else {
        // Undoes the Show above the switch: an ability with 0 charge turns has no label.
        Show(coolTimeLabel.Get(), false);
      }
      break;
    // Name and text are enough here; the icon is left as the template has it.
    case ICON_TYPE::PERSONAL: break;
  }
}

ENGINE_REGISTER_TYPE(CommonDetailSkillParamContent);

}  // namespace OutGame
