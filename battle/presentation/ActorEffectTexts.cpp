#include "battle/presentation/ActorEffectTexts.h"

#include <algorithm>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorStatus.h"
#include "battle/actors/BattleCalculator.h"
#include "battle/presentation/ActorActions.h"
#include "battle/presentation/EffectManager.h"
#include "battle/presentation/ValueEffect.h"
#include "engine/SceneObject.h"

namespace Battle::Effect {

namespace {
ActorStatus* StatusOf(Actor* actor) { return actor ? actor->GetComponent<ActorStatus>() : nullptr; }
}  // namespace

ActorEffectTexts::Held& ActorEffectTexts::HeldOf(Actor& actor) {
  for (Held& held : held_)
    if (held.key == &actor && held.actor) return held;
  std::erase_if(held_, [&](const Held& h) { return h.key == &actor; });
  Held& made = held_.emplace_back();
  made.actor = &actor;
  made.key = &actor;
  return made;
}

ValueEffect* ActorEffectTexts::ShowDamage(Actor& actor, const AttackInfo& info) {
  Actor* attacker = info.attacker.Get();
  AttackSituationType situation = AttackSituationType::Even;
  if (info.valueType == DamageValueType::Power && attacker)
    situation = BattleCalculator::GetAttackSituationType(attacker->WeaponCategory(), actor.WeaponCategory());
  const ActorStatus* status = StatusOf(&actor);
  return manager_.GenerateDamageText(&actor, info.damage, info.critical, situation, attacker && attacker->IsPlayer(),
                                     status && status->ignoreDamage());
}

void ActorEffectTexts::OnDamage(Actor& actor, const AttackInfo& info) {
  if (info.damage < 0) return;
  Actor* attacker = info.attacker.Get();
  if (actor.IsEnemy() && attacker)
    if (auto* actions = attacker->GetComponent<ActorActions>(); actions && actions->IsInvokeBurstAbility())
      if (ActorStatus* status = StatusOf(attacker)) {
        // Widened and clamped: the total only grows and must not wrap.
        const int64_t sum = int64_t{status->burstSkillGiveTotalDamage} + info.damage;
        status->burstSkillGiveTotalDamage = static_cast<int32_t>(std::min<int64_t>(sum, INT32_MAX));
      }
  if (manager_.locked()) {
    HeldOf(actor).damageInfoList.push_back(info);
    return;
  }
  ShowDamage(actor, info);
}

void ActorEffectTexts::OnLastBurstSkillDamage(Actor& actor, Actor* attacker) {
  ActorStatus* status = StatusOf(attacker);
  if (!status || status->burstSkillGiveTotalDamage < 1) return;
  manager_.DisplayTotalDamageText(actor.GetSceneObject()->GetTransform()->Position(),
                                  status->burstSkillGiveTotalDamage);
  status->burstSkillGiveTotalDamage = 0;
}

void ActorEffectTexts::OnHeal(Actor& actor, const HealInfo& info) {
  if (info.heal <= 0) return;
  if (manager_.locked()) {
    HeldOf(actor).heal += info.heal;
    return;
  }
  manager_.GenerateHealText(&actor, info.heal);
}

void ActorEffectTexts::OnAddParameterEffect(Actor& actor, const ParameterEffectInfo& info) {
  if (manager_.locked()) {
    HeldOf(actor).parameterInfoList.push_back(info);
    return;
  }
  manager_.GenerateParameterEffectText(&actor, info.parameter, info.effectType == ParameterEffectType::Buff, 0);
}

void ActorEffectTexts::OnAddStatusAilment(Actor& actor, const StatusAilmentEffectInfo& info) {
  if (manager_.locked()) {
    HeldOf(actor).statusInfoList.push_back(info);
    return;
  }
  manager_.GenerateStatusAilmentText(&actor, info.status, 0);
}

void ActorEffectTexts::OnUnlock(Actor& actor) {
  auto found = std::find_if(held_.begin(), held_.end(), [&](const Held& h) { return h.key == &actor; });
  if (found == held_.end()) return;
  Held held = std::move(*found);
  held_.erase(found);
  std::vector<ValueEffect*> texts;
  for (const AttackInfo& info : held.damageInfoList) texts.push_back(ShowDamage(actor, info));
  for (const ParameterEffectInfo& info : held.parameterInfoList)
    texts.push_back(manager_.GenerateParameterEffectText(&actor, info.parameter,
                                                         info.effectType == ParameterEffectType::Buff, 0));
  for (const StatusAilmentEffectInfo& info : held.statusInfoList)
    texts.push_back(manager_.GenerateStatusAilmentText(&actor, info.status, 0));
  if (held.heal > 0) texts.push_back(manager_.GenerateHealText(&actor, held.heal));
  // Stacked on the text node, which the per-frame re-anchoring leaves alone.
  float sum = 0.0f;
  for (ValueEffect* text : texts) {
    if (!text) continue;
    text->OffsetTextNode({0.0f, sum, 0.0f});
    sum += text->textHeight();
  }
}

void ActorEffectTexts::UnlockAll() {
  std::vector<engine::Ref<engine::Object>> actors;
  for (const Held& held : held_) actors.push_back(held.actor);
  for (const auto& actor : actors)
    if (auto* a = dynamic_cast<Actor*>(actor.Get())) OnUnlock(*a);
  std::erase_if(held_, [](const Held& h) { return !h.actor; });
}

}  // namespace Battle::Effect
