/*
 * Settles a damage's decay table on first use and hands out the same one afterwards. Get reads the
 * turn through CurrentActionOrder, Choose turns that and a rarity into one of the system parameter
 * lists, and ForRarity picks the entry. The static helpers return a pointer into the list, with
 * null for no decay, while Get copies the entry into table_ and returns a reference that lives as
 * long as this object.
 */
#include "battle/skill/DamageDecayTable.h"

#include "battle/actors/Actor.h"
#include "battle/turn/TurnManager.h"

namespace Battle::Skill {

const std::vector<DamageDecayTable::DecayData>* DamageDecayTable::ForRarity(const std::vector<DecayDataArray>& tables,
                                                                            int32_t rarity) {
  // The lower bound is tested first, so the cast never sees a negative number. With 5 tables,
  // rarity 5 reads entry 4 and rarity 6 gives null.
  if (rarity < 1 || static_cast<size_t>(rarity) > tables.size()) return nullptr;
  return &tables[static_cast<size_t>(rarity - 1)].decayData;
}

const std::vector<DamageDecayTable::DecayData>* DamageDecayTable::Choose(const Actor& owner,
                                                                         std::optional<TurnActionOrder> currentOrder,
                                                                         const BuddyRarity& buddyRarity) {
  // Without a current action an enemy owner gets the skill table too, as the IsEnemy test is
  // reached only further down.
  if (!currentOrder) return ForRarity(SystemParameter::skillAttackDecayDataArray(), owner.Rarity());
  switch (*currentOrder) {
    case TurnActionOrder::BurstAction:
      return ForRarity(SystemParameter::burstAttackDecayDataArray(), owner.Rarity());
    case TurnActionOrder::AssistLinkSupportAction:
    case TurnActionOrder::AttackLinkSupportAction: {
      // The rarity is the buddy's, not the owner's; with no callback or no answer there is no
      // decay.
      const std::optional<int32_t> rarity = buddyRarity ? buddyRarity() : std::nullopt;
      return rarity ? ForRarity(SystemParameter::linkSupportDecayDataArray(), *rarity) : nullptr;
    }
    default:
      break;
  }
  // Reached for orders other than the burst and link support ones; an enemy's burst has already
  // taken the burst table above.
  if (owner.IsEnemy()) return nullptr;
  return ForRarity(SystemParameter::skillAttackDecayDataArray(), owner.Rarity());
}

std::optional<TurnActionOrder> DamageDecayTable::CurrentActionOrder() {
  auto* turns = dynamic_cast<TurnManager*>(ITurnManager::Get());
  const TurnSequence* sequence = turns ? turns->current().get() : nullptr;
  const TurnAction* action = sequence ? sequence->current() : nullptr;
  if (!action) return std::nullopt;
  return action->order();
}

const std::vector<DamageDecayTable::DecayData>& DamageDecayTable::Get(const Actor& owner,
                                                                      const BuddyRarity& buddyRarity) {
  // Returning early spares the turn lookup once the table is settled.
  if (chosen_) return table_;
  return Get(owner, CurrentActionOrder(), buddyRarity);
}

const std::vector<DamageDecayTable::DecayData>& DamageDecayTable::Get(const Actor& owner,
                                                                      std::optional<TurnActionOrder> currentOrder,
                                                                      const BuddyRarity& buddyRarity) {
  if (!chosen_) {
    // Set even when Choose gives null, so an empty table is as final as a filled one and later
    // calls do not choose again.
    chosen_ = true;
    if (const auto* table = Choose(owner, currentOrder, buddyRarity)) table_ = *table;
  }
  return table_;
}

}  // namespace Battle::Skill
