/*
 * Subscribes to the actor's events in Start and passes each one, together with the actor, to
 * whichever effect handlers are installed when it fires. Handlers may therefore be installed after
 * Start or replaced during a battle without subscribing again. The burst events come from the
 * actor's gauge and the others from its ActorEvents, and OnDestroy takes the subscriptions back
 * from both.
 */
#include "battle/presentation/ActorEffectObserver.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorEvents.h"
#include "battle/turn/BurstGauge.h"
#include "engine/SceneObject.h"

namespace Battle {

ENGINE_REGISTER_TYPE(ActorEffectObserver);

namespace {

// Each subscription forwards to the handlers installed at the time of the event.
template <class... Args, class Fn>
void Forward(ListenerEvent<Args...>& event, ActorEffectObserver* self, uint64_t tag, Fn fn) {
  engine::Ref<ActorEffectObserver> alive(self);
  // The key joins the observer with a tag, which lets RemoveAllOf(this) find the entry later
  // without having to compare lambdas. The captured reference is tested at each event, so a call
  // that arrives after the observer is gone does nothing.
  event.Add(ListenerEvent<Args...>::KeyOf(self, tag), [alive, fn](Args... args) {
    Actor* actor = alive ? alive->actor() : nullptr;
    IActorEffectHandlers* handlers = IActorEffectHandlers::Get();
    if (actor && handlers) fn(*handlers, *actor, args...);
  });
}

// A gauge of another type gives null, just as a missing actor does, and the two burst
// subscriptions are then skipped.
Burst::BurstGauge* GaugeOf(Actor* actor) { return actor ? dynamic_cast<Burst::BurstGauge*>(actor->BurstGauge()) : nullptr; }

}  // namespace

void ActorEffectObserver::Start() {
  ActorEvents* e = events();
  if (!e) return;
  using H = IActorEffectHandlers;
  Forward(e->onDamage(), this, 1, [](H& h, Actor& a, const AttackInfo& info) { h.OnDamage(a, info); });
  Forward(e->onLastBurstSkillDamageEvent(), this, 2, [](H& h, Actor& a, Actor* by) { h.OnLastBurstSkillDamage(a, by); });
  Forward(e->onHeal(), this, 3, [](H& h, Actor& a, const HealInfo& info) { h.OnHeal(a, info); });
  Burst::BurstGauge* gauge = GaugeOf(actor());
  if (gauge)
    Forward(gauge->onBurstStart(), this, 4, [](H& h, Actor& a, Burst::BurstState* s) { h.OnBurstStart(a, s); });
  Forward(e->onAddParameterEffect(), this, 5,
          [](H& h, Actor& a, const ParameterEffectInfo& info) { h.OnAddParameterEffect(a, info); });
  Forward(e->onRemoveParameterEffect(), this, 6,
          [](H& h, Actor& a, const ParameterEffectInfo& info) { h.OnRemoveParameterEffect(a, info); });
  Forward(e->onAddStatusAilmentAction(), this, 7,
          [](H& h, Actor& a, const StatusAilmentEffectInfo& info) { h.OnAddStatusAilment(a, info); });
  Forward(e->onRemoveStatusAilment(), this, 8,
          [](H& h, Actor& a, const StatusAilmentEffectInfo& info) { h.OnRemoveStatusAilment(a, info); });
  if (gauge)
    Forward(gauge->onValueChange(), this, 9, [](H& h, Actor& a, int32_t level, float value) { h.OnBurstValue(a, level, value); });
  Forward(e->onChargedCoolTime(), this, 10, [](H& h, Actor& a, int32_t count) { h.OnChargedCoolTime(a, count); });
  subscribed_ = true;
}

void ActorEffectObserver::OnUnlock() {
  Actor* a = actor();
  if (IActorEffectHandlers* handlers = IActorEffectHandlers::Get(); a && handlers) handlers->OnUnlock(*a);
}

void ActorEffectObserver::OnDestroy() {
  // The flag is still false if Start never ran or found no events, and then there is nothing to
  // take back. An event newly subscribed in Start needs its own removal here.
  if (subscribed_)
    if (ActorEvents* e = events()) {
      e->onDamage().RemoveAllOf(this);
      e->onLastBurstSkillDamageEvent().RemoveAllOf(this);
      e->onHeal().RemoveAllOf(this);
      e->onAddParameterEffect().RemoveAllOf(this);
      e->onRemoveParameterEffect().RemoveAllOf(this);
      e->onAddStatusAilmentAction().RemoveAllOf(this);
      e->onRemoveStatusAilment().RemoveAllOf(this);
      e->onChargedCoolTime().RemoveAllOf(this);
      if (Burst::BurstGauge* gauge = GaugeOf(actor())) {
        gauge->onBurstStart().RemoveAllOf(this);
        gauge->onValueChange().RemoveAllOf(this);
      }
    }
  // The base class goes last, after events() and actor() have served the removals.
  ActorBehaviour::OnDestroy();
}

}  // namespace Battle
