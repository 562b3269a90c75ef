/*
 * Fixes the element group to actor panels and gives each side a type of its own.
 */
#pragma once
#include "battle/actors/Actor.h"
#include "battle/hud/ActorStatusUI.h"
#include "battle/hud/BattleUIGroup.h"

namespace Battle::Hud {

class ActorUIGroup : public BattleUIGroup<ActorUI, Actor*> {};
class PlayerUIGroup : public ActorUIGroup {};
class EnemyUIGroup : public ActorUIGroup {};

}  // namespace Battle::Hud
