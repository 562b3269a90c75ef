/*
 * Makes status icons by cloning a template. Both CreateIcon overloads build a name, let Create
 * clone and place the instance, then store the effect pointer and choose the sprite. A missing
 * template or a failed clone gives null before anything is set.
 */
#include "battle/hud/StatusIcon.h"

#include "battle/actors/StatusAilment.h"
#include "battle/resources/BattleResources.h"
#include "battle/skill/EnumNames.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "ui/QoUICommonResources.h"

namespace Battle::Hud {

namespace {
// Searches the name table by value. A parameter without an entry falls back to its number, so a
// value of 99 missing from the table would name the icon "Buff (99)".
std::string ParameterName(ActorParameterType parameter) {
  for (const auto& [name, value] : Skill::EnumNames<ActorParameterType>::values)
    if (value == parameter) return std::string(name);
  return std::to_string(static_cast<int32_t>(parameter));
}
}  // namespace

void StatusIcon::Awake() {
  // An image assigned beforehand is kept; the lookup only fills a gap.
  if (!icon) icon = GetComponent<engine::Image>();
}

StatusIcon* StatusIcon::CreateIcon(const void* effect, StatusAilments ailment, const StatusIcon* iconTemplate,
                                   engine::Transform* parent) {
  StatusIcon* created = Create(iconTemplate, parent, "Status (" + StatusAilment::MemberName(ailment) + ")");
  if (!created) return nullptr;
  created->SetEffect(effect);
  created->SetStatus(ailment);
  return created;
}

StatusIcon* StatusIcon::CreateIcon(const void* effect, ActorParameterType parameter, bool buff,
                                   const StatusIcon* iconTemplate, engine::Transform* parent) {
  StatusIcon* created =
      Create(iconTemplate, parent, std::string(buff ? "Buff" : "Debuff") + " (" + ParameterName(parameter) + ")");
  if (!created) return nullptr;
  created->SetEffect(effect);
  created->SetParameter(parameter, buff);
  return created;
}

StatusIcon* StatusIcon::Create(const StatusIcon* iconTemplate, engine::Transform* parent, const std::string& name) {
  if (!iconTemplate) return nullptr;
  StatusIcon* created = engine::Instantiate(iconTemplate, parent, false);
  if (!created) return nullptr;
  created->GetSceneObject()->SetName(name);
  engine::Transform* transform = created->GetSceneObject()->GetTransform();
  // Written after parenting and in local terms, so the template's own position, rotation and scale
  // do not carry over.
  transform->SetLocalPosition(engine::Vector3::zero);
  transform->SetLocalRotation(engine::Quaternion::identity);
  transform->SetLocalScale(engine::Vector3::one);
  return created;
}

bool StatusIcon::SetStatus(StatusAilments ailment) {
  // The result is true whether or not there was an image to take the sprite.
  if (icon) icon->SetSprite(BattleResources::GetStatusIcon(ailment));
  return true;
}

bool StatusIcon::SetParameter(ActorParameterType parameter, bool buff) {
  if (icon)
    icon->SetSprite(buff ? BaseSystem::UI::QoUICommonResources::GetBuffIcon(parameter)
                         : BaseSystem::UI::QoUICommonResources::GetDebBuffIcon(parameter));
  return true;
}

ENGINE_REGISTER_TYPE(StatusIcon);

}  // namespace Battle::Hud
