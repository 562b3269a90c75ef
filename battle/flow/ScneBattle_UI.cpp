/*
 * Rebuilds the battle summary from the current manager on each update and writes it into the text
 * component; with no current manager the previous text stays.
 */
#include "battle/flow/ScneBattle_UI.h"

#include "battle/flow/IBattleManager.h"
#include "engine/SceneObject.h"

namespace Battle {

std::string ScneBattle_UI::Describe(const IBattleManager& manager) {
  const std::string rule = "==============================\n";
  std::string out = "Battle Info\n" + rule;
  out += "Round Count: " + std::to_string(manager.RoundCount()) + "\n";
  out += rule;
  out += "Battle State: " + manager.BattleStateName() + "\n";
  // At round number 2, entries 1 and 2 read Quit and entry 3 carries the live state; at 0 the loop
  // adds nothing and the live state is entry 1.
  const int32_t round = manager.roundNumber();
  // The current round's own line reads Quit; the live round state is listed under the next number.
  for (int32_t i = 1; i <= round; ++i) out += "  [" + std::to_string(i) + "] Round State: Quit\n";
  out += "  [" + std::to_string(round + 1) + "] Round State: " + manager.RoundStateName() + "\n";
  return out;
}

void ScneBattle_UI::Update() {
  if (!text || !IBattleManager::DeveloperBattlesAllowed()) return;
  const IBattleManager* manager = IBattleManager::Current();
  if (!manager) return;
  text->SetText(Describe(*manager));
}

ENGINE_REGISTER_TYPE(ScneBattle_UI);

}  // namespace Battle
