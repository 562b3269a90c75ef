#pragma once
// One icon of an actor's status ailment, or of a buff or debuff of one parameter, made from a
// template and named after what it shows.
#include <string>

#include "battle/actors/StatusAilments.h"
#include "data/battle/ActorParameterType.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "foundation/behaviours/CachedBehaviour.h"

namespace Battle::Hud {

class StatusIcon : public foundation::CachedBehaviour {
 public:
  engine::Ref<engine::Image> icon;

  // The skill effect the icon stands for, by identity.
  const void* effect() const { return effect_; }
  void SetEffect(const void* value) { effect_ = value; }

  // "Status (Poison)" and the ailment's sprite.
  static StatusIcon* CreateIcon(const void* effect, StatusAilments ailment, const StatusIcon* iconTemplate,
                                engine::Transform* parent);
  // "Buff (Attack)" or "Debuff (Attack)" and the parameter's buff or debuff sprite.
  static StatusIcon* CreateIcon(const void* effect, ActorParameterType parameter, bool buff,
                                const StatusIcon* iconTemplate, engine::Transform* parent);
  // An instance of `iconTemplate` named `name` under `parent`, placed at its origin.
  static StatusIcon* Create(const StatusIcon* iconTemplate, engine::Transform* parent, const std::string& name);

  bool SetStatus(StatusAilments ailment);
  bool SetParameter(ActorParameterType parameter, bool buff);
  engine::Sprite* sprite() const { return icon ? icon->GetSprite() : nullptr; }

  static void DescribeFields(auto& f) { f.Field("icon", &StatusIcon::icon); }

 protected:
  void Awake() override;

 private:
  const void* effect_ = nullptr;
};

}  // namespace Battle::Hud
