/*
 * Turns actor events into fly texts and small effects. Effects are placed at once, while texts go
 * through the manager's lock: when it is locked, the texts' data is stored in one Held entry per
 * actor, and OnUnlock later turns that entry into a stack of texts. Damage can also be held
 * without a lock, when the hit does not match an enemy's special weakness. The running burst total
 * lives in the attacker's ActorStatus, grows in OnDamage and is shown and cleared in
 * OnLastBurstSkillDamage.
 */
#include "battle/presentation/ActorEffectTexts.h"

#include <algorithm>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorStatus.h"
#include "battle/actors/BattleCalculator.h"
#include "battle/actors/IActorCombatContext.h"
#include "battle/presentation/ActorActions.h"
#include "battle/presentation/EffectManager.h"
#include "battle/presentation/EffectSettings.h"
#include "battle/presentation/EffectUtility.h"
#include "battle/presentation/PerformanceSettings.h"
#include "battle/presentation/ValueEffect.h"
#include "battle/resources/ActorModel.h"
#include "battle/resources/ActorWeapon.h"
#include "battle/resources/BattleAssets.h"
#include "battle/resources/BattleLauncher.h"
#include "battle/resources/BattleResources.h"
#include "battle/skill/ISkillBattleServices.h"
#include "battle/skill/SkillEffectSchedule.h"
#include "battle/turn/BurstState.h"
#include "battle/turn/TurnActionOrder.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace Battle::Effect {

namespace {
ActorStatus* StatusOf(Actor* actor) { return actor ? actor->GetComponent<ActorStatus>() : nullptr; }

const Presentation::PerformanceSettings* Settings() {
  BattleAssets* assets = BattleResources::GetBattleAssets();
  return assets ? assets->performanceSettings.Get() : nullptr;
}

// One of the settings' single effect templates; null without settings or template.
const engine::SceneObject* SettingsEffect(engine::Ref<engine::SceneObject> Presentation::PerformanceSettings::*field) {
  const Presentation::PerformanceSettings* settings = Settings();
  return settings ? (settings->*field).Get() : nullptr;
}

// Missing services and a missing current order both become kTurnActionOrderNone, which
// OnRemoveParameterEffect takes as a reason to show nothing.
TurnActionOrder CurrentOrder() {
  Skill::ISkillBattleServices* services = Skill::ISkillBattleServices::Get();
  const std::optional<TurnActionOrder> order = services ? services->currentActionOrder() : std::nullopt;
  return order.value_or(kTurnActionOrderNone);
}

ActorEffectObserver* ObserverOf(Actor& actor) { return actor.GetComponent<ActorEffectObserver>(); }

// Bundle lookups ignore case, so the template's stored name may differ from this one in case only.
bool SameName(const std::string& a, const std::string& b) {
  // The form of std::equal with both ends also compares lengths, so a name that is merely a prefix
  // of the other does not match. Only the letters A to Z are folded.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return lower(x) == lower(y);
  });
}

// Any effect type other than Buff is looked up among the debuffs. An unknown parameter, or an
// asset that is not a scene object, gives null.
const engine::SceneObject* ParameterTemplate(const ParameterEffectInfo& info) {
  BattleResources* resources = BattleResources::Instance();
  if (!resources) return nullptr;
  const BattleResources::AssetMap& assets =
      info.effectType == ParameterEffectType::Buff ? resources->buffEffectAssets : resources->debuffEffectAssets;
  auto found = assets.find(info.parameter);
  return found == assets.end() ? nullptr : dynamic_cast<const engine::SceneObject*>(found->second.Get());
}

// An enemy with a special weakness takes the text of a hit in any other form at the next unlock.
bool HeldForWeakness(Actor& target, Actor* attacker) {
  if (!target.IsEnemy()) return false;
  IActorCombatContext* context = IActorCombatContext::Get();
  const int32_t weakness = context ? context->SpecialWeakness(target) : -1;
  if (weakness == -1) return false;
  const ActorWeapon* weapon = EffectUtility::WeaponOf(attacker);
  // An attacker without a weapon gets form -1, which differs from every weakness that reaches this
  // line, so its hit is held. With a weakness of 2, a weapon of form 2 shows its text now and one
  // of form 1 waits.
  const int32_t form = weapon ? static_cast<int32_t>(weapon->defaultForm()) : -1;
  return form != weakness;
}

constexpr engine::Vector3 kRemovalOffset{0.0f, 0.1f, 0.0f};
constexpr const char* kStatusDownEffectName = "efc_common_StatusDown_st_01";

}  // namespace

void ActorEffectTexts::GenerateEffect(Actor& actor, const engine::SceneObject* effectTemplate,
                                      const engine::Vector3& offsetPosition) {
  const EffectSettings* settings = EffectSettings::Instance();
  EffectUtility::Make(effectTemplate, &actor, offsetPosition, std::nullopt,
                      settings ? settings->_defaultEffectDuration : 6.0f);
}

// The flag covers only what happens inside the GenerateEffect call. Two removals that follow one
// another each place their effect, and an actor without an observer has no such guard.
void ActorEffectTexts::PlayRemovalEffect(Actor& actor, const engine::SceneObject* effectTemplate) {
  ActorEffectObserver* observer = ObserverOf(actor);
  if (observer && observer->isPlayingEffect) return;
  if (observer) observer->isPlayingEffect = true;
  if (effectTemplate) GenerateEffect(actor, effectTemplate, kRemovalOffset);
  if (observer) observer->isPlayingEffect = false;
}

ActorEffectTexts::Held& ActorEffectTexts::HeldOf(Actor& actor) {
  for (Held& held : held_)
    if (held.key == &actor && held.actor) return held;
  // An entry with this address but an empty reference belonged to an actor that is gone, and a new
  // actor now has the same address. It is dropped so that the new actor does not show the old
  // one's texts. The returned reference points into held_ and is valid only until that vector
  // changes, so callers use it at once.
  std::erase_if(held_, [&](const Held& h) { return h.key == &actor; });
  Held& made = held_.emplace_back();
  made.actor = &actor;
  made.key = &actor;
  return made;
}

// The weapon categories are compared only for Power damage with a living attacker reference;
// otherwise the situation stays Even. For a held hit this runs at the unlock, so the attacker and
// ignoreDamage are read as they are then, not as they were at the hit.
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
  // Negative damage is ignored altogether, while a damage of 0 still gets its text.
  if (info.damage < 0) return;
  Actor* attacker = info.attacker.Get();
  if (actor.IsEnemy() && attacker)
    if (auto* actions = attacker->GetComponent<ActorActions>(); actions && actions->IsInvokeBurstAbility())
      if (ActorStatus* status = StatusOf(attacker)) {
        // Widened and clamped: the total only grows and must not wrap.
        const int64_t sum = int64_t{status->burstSkillGiveTotalDamage} + info.damage;
        // With a total of 2147483000 and a hit of 1000 the sum is 2147484000, which is stored as
        // 2147483647.
        status->burstSkillGiveTotalDamage = static_cast<int32_t>(std::min<int64_t>(sum, INT32_MAX));
      }
  // The burst total is counted above this test, so a hit whose text is held is already part of it.
  if (manager_.locked() || HeldForWeakness(actor, attacker)) {
    HeldOf(actor).damageInfoList.push_back(info);
    return;
  }
  ShowDamage(actor, info);
}

// The total is read from the attacker but displayed at the position of the actor that was hit.
// Clearing it afterwards makes the next burst count from 0, and a second event without new damage
// shows nothing.
void ActorEffectTexts::OnLastBurstSkillDamage(Actor& actor, Actor* attacker) {
  ActorStatus* status = StatusOf(attacker);
  if (!status || status->burstSkillGiveTotalDamage < 1) return;
  manager_.DisplayTotalDamageText(actor.GetSceneObject()->GetTransform()->Position(),
                                  status->burstSkillGiveTotalDamage);
  status->burstSkillGiveTotalDamage = 0;
}

void ActorEffectTexts::OnHeal(Actor& actor, const HealInfo& info) {
  // Heals after the heal step and drains come with their own effects.
  if (CurrentOrder() != TurnActionOrder::AfterHealStepAction && info.reason != HealType::Drain) {
    const engine::SceneObject* heal = SettingsEffect(&Presentation::PerformanceSettings::heal);
    if (!heal) return;
    GenerateEffect(actor, heal, ActorEffectObserver::HEAL_EFFECT_OFFSET_POSITION);
  }
  if (info.heal <= 0) return;
  if (manager_.locked()) {
    // Heals under the lock are summed, not listed: 30 and then 50 come out as a single text of 80.
    HeldOf(actor).heal += info.heal;
    return;
  }
  manager_.GenerateHealText(&actor, info.heal);
}

void ActorEffectTexts::OnAddParameterEffect(Actor& actor, const ParameterEffectInfo& info) {
  const engine::SceneObject* effect = ParameterTemplate(info);
  if (!effect) return;
  engine::Vector3 offset{0.0f, 0.0f, 0.0f};
  if (const Presentation::PerformanceSettings* settings = Settings();
      settings && SameName(effect->Name(), kStatusDownEffectName)) {
    const std::string recipe = EffectUtility::ModelRecipeName(&actor);
    const auto& keys = settings->fixBuffEffectPositionYKeyList;
    // The two lists are parallel, key i belonging to value i, and the first matching key ends the
    // search. With keys A and B and the single value 0.5, recipe A is raised by 0.5 and recipe B
    // by nothing.
    for (size_t i = 0; i < keys.size(); ++i) {
      if (keys[i] != recipe) continue;
      // A key without its value keeps the actor's own height.
      if (i < settings->fixBuffEffectPositionYValueList.size()) offset.y = settings->fixBuffEffectPositionYValueList[i];
      break;
    }
  }
  // The effect appears even under the lock; only the text below waits.
  GenerateEffect(actor, effect, offset);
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

void ActorEffectTexts::OnRemoveParameterEffect(Actor& actor, const ParameterEffectInfo&) {
  if (CurrentOrder() == kTurnActionOrderNone) return;
  const ActorStatus* status = StatusOf(&actor);
  // An actor with no hit points left shows no removal effect when its buffs and debuffs go.
  if (!status || status->hp() < 1) return;
  PlayRemovalEffect(actor, SettingsEffect(&Presentation::PerformanceSettings::removeAllBuffs));
}

void ActorEffectTexts::OnRemoveStatusAilment(Actor& actor, const StatusAilmentEffectInfo& info) {
  // An ailment whose time ran out goes quietly; one taken away early shows its removal.
  if (!info.schedule || !info.schedule->enabled()) return;
  PlayRemovalEffect(actor, SettingsEffect(&Presentation::PerformanceSettings::removeAllStatusAilments));
}

void ActorEffectTexts::OnBurstStart(Actor& actor, Burst::BurstState* state) {
  ActorEffectObserver* observer = ObserverOf(actor);
  if (!observer) return;
  // The effect of an earlier burst goes first, so the observer never loses its reference to one
  // that is still shown.
  if (observer->burstEffect) engine::Destroy(observer->burstEffect.Get());
  engine::SceneObject* effect = BattleLauncher::Template(BattleLauncher::TemplateType::BurstModeEffect);
  observer->burstEffect = effect;
  if (effect) {
    const ActorModel* model = EffectUtility::ModelOf(&actor);
    engine::Transform* offset = model ? model->_charaOffset.Get() : nullptr;
    engine::Transform* hip = nullptr;
    // Only the direct children of the offset node are searched, and the first match wins.
    for (int i = 0; offset && !hip && i < offset->ChildCount(); ++i)
      if (offset->GetChild(i)->GetSceneObject()->Name() == "joint_Hip") hip = offset->GetChild(i);
    engine::Transform* node = effect->GetTransform();
    if (hip) node->SetParent(hip, true);
    // Local values are relative to the parent, so they are set after the node has moved under the
    // hip.
    node->SetLocalPosition(engine::Vector3::zero);
    node->SetLocalScale(engine::Vector3::one);
  }
  if (!state) return;
  engine::Ref<ActorEffectObserver> alive(observer);
  // Keyed by the observer: a burst started again on the same state binds once.
  state->onFinish().Remove(ListenerEvent<>::KeyOf(observer, 11));
  // Tag 11 lies outside the tags 1 to 10 that the observer uses for its own subscriptions. The
  // captured reference keeps a finish that comes after the observer's end from touching it.
  state->onFinish().Add(ListenerEvent<>::KeyOf(observer, 11), [alive] {
    if (!alive) return;
    if (alive->burstEffect) engine::Destroy(alive->burstEffect.Get());
    alive->burstEffect = nullptr;
  });
}

void ActorEffectTexts::OnBurstValue(Actor& actor, int32_t, float burstChargeValue) {
  // Only an enemy whose charge value has come to 0 or below gets the effect.
  if (burstChargeValue > 0.0f || !actor.IsEnemy()) return;
  if (const engine::SceneObject* charge = SettingsEffect(&Presentation::PerformanceSettings::burstCharge))
    GenerateEffect(actor, charge, engine::Vector3::zero);
}

void ActorEffectTexts::OnChargedCoolTime(Actor& actor, int32_t) {
  if (const engine::SceneObject* charge = SettingsEffect(&Presentation::PerformanceSettings::abilityCharge))
    GenerateEffect(actor, charge, engine::Vector3::zero);
}

void ActorEffectTexts::OnUnlock(Actor& actor) {
  auto found = std::find_if(held_.begin(), held_.end(), [&](const Held& h) { return h.key == &actor; });
  if (found == held_.end()) return;
  // The entry is moved out and erased before anything is shown, so held_ may change meanwhile
  // without harming the data in use, and a repeated unlock finds nothing to show twice. Texts come
  // out as damage, parameters, ailments and then heal, whatever order they arrived in.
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
  // Each text is raised by the heights of those before it: heights 0.5, 0.3 and 0.4 give offsets
  // 0, 0.5 and 0.8. A text that was not made takes up no room.
  for (ValueEffect* text : texts) {
    if (!text) continue;
    text->OffsetTextNode({0.0f, sum, 0.0f});
    sum += text->textHeight();
  }
}

void ActorEffectTexts::UnlockAll() {
  // OnUnlock erases from held_, so the loop runs over a copy. The copy holds references, so an
  // actor that is gone by its turn fails the cast and is skipped, and its entry is dropped at the
  // end.
  std::vector<engine::Ref<engine::Object>> actors;
  for (const Held& held : held_) actors.push_back(held.actor);
  for (const auto& actor : actors)
    if (auto* a = dynamic_cast<Actor*>(actor.Get())) OnUnlock(*a);
  std::erase_if(held_, [](const Held& h) { return !h.actor; });
}

}  // namespace Battle::Effect
