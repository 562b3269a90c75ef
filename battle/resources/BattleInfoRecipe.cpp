/*
 * Turns the recipes into a fresh BattleInfo: buddies with their ownership records, then map, party
 * and rounds, and last the shared assets. Empty slots are skipped, and of these only a missing map
 * is logged.
 */
#include "battle/resources/BattleInfoRecipe.h"

#include <utility>

#include "engine/Debug.h"
#include "engine/SceneObject.h"

namespace Battle {

ENGINE_REGISTER_TYPE(BattleInfoRecipe);

std::shared_ptr<ActorInfo> BattleInfoRecipe::MakeActorInfo(ActorInfoRecipe* recipe, ActorType type) {
  if (!recipe) return nullptr;
  // Written before Make and anew on each call, so one recipe placed in two party slots is made
  // with the right kind each time and keeps the last one.
  recipe->data.type = type;
  return recipe->Make();
}

std::shared_ptr<BattleInfo> BattleInfoRecipe::Make() {
  auto info = std::make_shared<BattleInfo>();

  for (int i = 0; i < static_cast<int>(buddies.size()); ++i) {
    BuddyInfoRecipe* recipe = buddies[static_cast<size_t>(i)].Get();
    if (!recipe) continue;
    std::shared_ptr<BuddyInfo> buddy = recipe->Make();
    // A buddy whose assets come from bundles has none yet: its own master id stands in, so the
    // recipe keeps that id and only the made buddy takes its position.
    const int64_t buddyID = buddy->assets ? buddy->assets->buddyID : buddy->data.id;
    // The id is the slot number, not the place in the list: with slot 1 of three empty, the two
    // buddies made get ids 0 and 2 but lie at 0 and 1. The ownership record is pushed along with
    // the buddy, so both lists keep the same order.
    buddy->data.id = i;
    auto entity = std::make_shared<Ostrel::Network::Models::EntityUserBuddy>();
    entity->mst_buddy_id = static_cast<int32_t>(buddyID);
    entity->vitality = kBuddyStat;
    entity->attack = kBuddyStat;
    entity->defense = kBuddyStat;
    info->buddies.push_back(*buddy);
    info->entityBuddies.push_back(std::move(entity));
  }

  if (MapInfoRecipe* mapRecipe = map.Get()) info->maps.push_back(*mapRecipe->Make());
  else engine::Debug::LogError("BattleInfoRecipe " + Name() + " has no map recipe");

  const std::pair<ActorInfoRecipe*, ActorType> party[] = {
      {player.Get(), ActorType::Player}, {npc1.Get(), ActorType::NonPlayer}, {npc2.Get(), ActorType::NonPlayer}};
  for (const auto& [recipe, type] : party) {
    if (std::shared_ptr<ActorInfo> actor = MakeActorInfo(recipe, type)) info->characters.push_back(*actor);
  }

  for (const auto& round : rounds) {
    if (RoundInfoRecipe* recipe = round.Get()) info->rounds.push_back(*recipe->Make());
  }
  info->assets = assets;
  return info;
}

}  // namespace Battle
