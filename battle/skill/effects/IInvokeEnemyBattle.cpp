/*
 * Supplies the default data and asset calls of a summon by forwarding them to the battle
 * description builder and BattleResources. They are virtual, so an installed battle implementation
 * can replace each of them.
 */
#include "battle/skill/effects/IInvokeEnemyBattle.h"

#include "battle/resources/BattleResources.h"
#include "data/master/MasterData.h"
#include "battle/flow/BattleInfoUtility.h"

namespace Battle::Skill::Effects {

std::optional<ActorData> IInvokeEnemyBattle::CreateEnemyData(const Ostrel::Network::Models::EntityMemberMonster& member) {
  // Without monster rows there is nothing to build the enemy from.
  const auto monsters = Master::MasterData::MissionMonsters();
  if (!monsters || monsters->size() == 0) return std::nullopt;
  return Outgame::BattleInfoUtility::CreateEnemyData(member, false);
}

// The routine is returned to the caller, not waited for here.
engine::Routine IInvokeEnemyBattle::LoadActorAssetsAsync(ActorData data) {
  return BattleResources::LoadActorAssetsAsync(std::move(data));
}

// The lookup uses the same kind of actor data as the load above.
std::shared_ptr<ActorAssets> IInvokeEnemyBattle::GetActorAssets(const ActorData& data) {
  return BattleResources::GetSharedActorAssets(data);
}

engine::Routine IInvokeEnemyBattle::LoadActorPerformanceAssetsAsync(std::shared_ptr<ActorAssets> assets, ActorData data) {
  return BattleResources::LoadActorPerformanceAssetsAsync(std::move(assets), std::move(data));
}

}  // namespace Battle::Skill::Effects
