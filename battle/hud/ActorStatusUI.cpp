#include "battle/hud/ActorStatusUI.h"

#include "battle/actors/ActorManager.h"

namespace Battle::Hud {

void CharacterSimpleStatusUI::OnClickEvent() {
  ActorManager* manager = ActorManager::Instance();
  if (manager && target() && target()->IsAlive()) manager->SetSelectedCharacter(target());
}

void EnemySimpleStatusUI::OnClickEvent() {
  if (actorDetailStatusUI && target()) actorDetailStatusUI->Initialize(target(), -1);
}

ENGINE_REGISTER_TYPE(ActorDetailStatusUI);
ENGINE_REGISTER_TYPE(CharacterDetailStatusUI);
ENGINE_REGISTER_TYPE(EnemyDetailStatusUI);
ENGINE_REGISTER_TYPE(CharacterSimpleStatusUI);
ENGINE_REGISTER_TYPE(EnemySimpleStatusUI);

}  // namespace Battle::Hud
