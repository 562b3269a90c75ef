#include "battle/actors/TargetUtility.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/ActorStatus.h"
#include "battle/actors/BattleRandom.h"
#include "engine/Transform.h"

namespace Battle {

namespace {

Actor* FirstOpponent(Actor& self) {
  ActorManager* manager = ActorManager::Instance();
  if (!manager) return nullptr;
  for (Actor* a : manager->GetOpponents(self)) return a;
  return nullptr;
}

bool HasHitPoints(Actor& actor) {
  ActorStatus* status = actor.status();
  return !status || status->hp() > 0;
}

// A character's pick when its target is gone: the nearest foe that can still be hurt. Apart,
// so that keeping the target, as most asks do, sets up no frame for the walk.
[[gnu::noinline]] Actor* NewCharacterTarget(Actor* self, Actor* beforeTarget) {
  ActorManager* manager = ActorManager::Instance();
  if (!self || !manager) return beforeTarget;
  Actor* best = nullptr;
  float bestX = 0.0f;
  const ActorFilter isOpponent = manager->OpponentFilter(*self);
  for (const engine::Ref<Actor>& ref : manager->registered()) {
    Actor* a = ref.Get();
    if (!isOpponent(a) || !a->CanTargeted() || !HasHitPoints(*a)) continue;
    const float x = a->GetTransform()->LocalPosition().x;
    // Strictly smaller: equal x keeps the earlier registration.
    if (!best || x < bestX) {
      best = a;
      bestX = x;
    }
  }
  if (best) return best;
  if (beforeTarget && beforeTarget->CanTargeted()) return beforeTarget;
  for (Actor* a : manager->GetOpponents(*self))
    if (a->CanTargeted()) return a;
  return beforeTarget ? beforeTarget : FirstOpponent(*self);
}

}  // namespace

Actor* TargetUtility::ChoiceTarget(Actor* self, Actor* beforeTarget) {
  if (!self) return beforeTarget;
  return self->IsCharacter() ? CharacterChoiceTarget(self, beforeTarget) : EnemyChoiceTarget(self, beforeTarget);
}

Actor* TargetUtility::CharacterChoiceTarget(Actor* self, Actor* beforeTarget) {
  // A foe whose hit points are gone still stands while its death plays out; a character's next
  // action goes to one that can still be hurt, and only when none is left to the fallen one.
  if (beforeTarget && beforeTarget->CanTargeted() && HasHitPoints(*beforeTarget)) return beforeTarget;
  return NewCharacterTarget(self, beforeTarget);
}

Actor* TargetUtility::EnemyChoiceTarget(Actor* self, Actor*) {
  ActorManager* manager = ActorManager::Instance();
  if (!self || !manager) return nullptr;
  // Foes that draw hate first, then the neutral, then the rest; one draw in the first tier
  // that has anyone, counted, then walked again to the drawn one.
  const auto tierOf = [](Actor* a) {
    ActorStatus* status = a->status();
    if (!a->CanTargeted() || !status || status->hp() <= 0) return -1;
    const int32_t hate = status->hate();
    return hate >= 1 ? 0 : hate == 0 ? 1 : 2;
  };
  // A side has a handful of actors: their tiers are kept from the count for the walk to the
  // drawn one. A larger side asks again on that walk; nothing between changes a tier.
  constexpr size_t kKept = 16;
  Actor* kept[kKept];
  int8_t keptTier[kKept];
  size_t seen = 0;
  int32_t counts[3] = {};
  const ActorFilter isOpponent = manager->OpponentFilter(*self);
  for (const engine::Ref<Actor>& ref : manager->registered()) {
    Actor* a = ref.Get();
    if (!isOpponent(a)) continue;
    const int tier = tierOf(a);
    if (seen < kKept) {
      kept[seen] = a;
      keptTier[seen] = static_cast<int8_t>(tier);
    }
    ++seen;
    if (tier >= 0) ++counts[tier];
  }
  for (int tier = 0; tier < 3; ++tier) {
    if (counts[tier] == 0) continue;
    int32_t skip = BattleRandom::Range(0, counts[tier]);
    if (seen <= kKept) {
      for (size_t i = 0; i < seen; ++i)
        if (keptTier[i] == tier && skip-- == 0) return kept[i];
    } else {
      for (Actor* a : manager->GetOpponents(*self))
        if (tierOf(a) == tier && skip-- == 0) return a;
    }
  }
  return FirstOpponent(*self);
}

}  // namespace Battle
