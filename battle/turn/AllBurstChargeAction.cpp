/*
 * Stages a joint charge on one monster and waits for its participants' scripts. Start hands a
 * Staging routine to the monster; after an optional delay it places everyone, plays the cut scene
 * and starts one delayed skill routine per participant. Those routines, the script listeners and
 * the action share one Charge, whose counter goes up once per participant. When it reaches the
 * number of participants, End lifts the monster's undying state and raises the finished event, and
 * Update, polled meanwhile, returns false.
 */
#include "battle/turn/AllBurstChargeAction.h"

#include <span>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorEvents.h"
#include "battle/actors/ActorExtension.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/ActorStatus.h"
#include "battle/actors/IActorActions.h"
#include "battle/actors/IActorPresentation.h"
#include "battle/flow/BattleEvents.h"
#include "battle/flow/WaitBattleTime.h"
#include "battle/resources/ModelBodyData.h"
#include "battle/turn/ActionUtility.h"
#include "battle/turn/ITurnActionPresentation.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace Battle {

// Must be owned by a shared_ptr, since Subscribe and Count call shared_from_this. Routines and
// listeners can then go on using it after the action itself is gone.
struct AllBurstChargeAction::Charge : std::enable_shared_from_this<AllBurstChargeAction::Charge> {
  engine::Ref<Actor> monster;
  std::vector<engine::Ref<Actor>> participants;
  // One mark per participant: each is counted once, whether its script ended or was refused.
  std::vector<bool> counted;
  // Runs from 0 to count(). The participant list is never shortened, so destroyed actors have to
  // be counted too.
  int32_t chargeFinishActorCount = 0;
  float burstChargeStartDelayTime = 0.0f;
  float burstChargeDistance = 0.0f;
  float burstChargeDelayTime = 0.0f;
  std::vector<float> rotateDegrees;
  engine::Color fadeClor;
  engine::Color fadeAddClor;
  float fadeKeepTime = 0.0f;
  float fadeSpeed = 0.0f;
  float fadeStartTime = 0.0f;
  bool ended = false;
  // One per participant, listening for its script's end: the events hold the charge through the
  // seat itself, so a listener needs no handler of its own. Sized once, before any listens.
  struct Seat {
    // A plain pointer is enough, as the seat lives inside the charge; a shared one would make the
    // charge own itself and never be freed.
    Charge* charge;
    size_t index;
    void Done(ActionHeader*) { charge->Count(index); }
  };
  std::vector<Seat> seats;

  int32_t count() const { return static_cast<int32_t>(participants.size()); }
  bool finished() const { return ended || chargeFinishActorCount >= count(); }

  // A participant destroyed before its script ended (its routines went with it) counts as
  // finished, so the charge does not wait for it for ever.
  void CountDestroyed() {
    // Count may reach the end inside this loop, hence the test of ended on every pass.
    for (size_t i = 0; i < participants.size() && !ended; ++i)
      if (!counted[i] && !participants[i]) Count(i);
  }

  void Subscribe(size_t i) {
    Actor* participant = participants[i].Get();
    ActorEvents* events = participant ? participant->events() : nullptr;
    if (!events) return;
    // The seat's pointer shares the charge's own count, so the events keep the whole charge alive.
    std::shared_ptr<Seat> seat(shared_from_this(), &seats[i]);
    events->onFinishScript().Add(seat, &Seat::Done);
    events->onCancelScript().Add(std::move(seat), &Seat::Done);
  }

  void Unsubscribe(size_t i) {
    Actor* participant = participants[i].Get();
    ActorEvents* events = participant ? participant->events() : nullptr;
    if (!events) return;
    events->onFinishScript().Remove(&seats[i], &Seat::Done);
    events->onCancelScript().Remove(&seats[i], &Seat::Done);
  }

  void Count(size_t i) {
    // A second report for the same participant, or a late one, is dropped. With three
    // participants, two finished scripts and one that could not play bring the counter to 3 and
    // call End once.
    if (ended || counted[i]) return;
    // Removing the listeners may drop the last hold on this object.
    std::shared_ptr<Charge> keep = shared_from_this();
    counted[i] = true;
    Unsubscribe(i);
    ++chargeFinishActorCount;
    if (chargeFinishActorCount >= count()) End();
  }

  void End() {
    // Set first, so a Count arriving during the steps below returns at once and End cannot run
    // twice.
    ended = true;
    for (size_t i = 0; i < participants.size(); ++i) Unsubscribe(i);
    // The undying state is lifted before the event is raised, so the event's listeners already see
    // it lifted.
    if (Actor* m = monster.Get())
      if (ActorStatus* status = m->status()) status->SetUndead(false);
    if (engine::Event<>* event = BattleEvents::onFinishedAllBurstCharge()) event->Invoke();
  }

  // Shows only the participants and the monster for the charge's cut scene.
  void OnCutScene() {
    IActorPresentation* look = IActorPresentation::Get();
    ActorManager* manager = ActorManager::Instance();
    if (!look || !manager) return;
    Actor* m = monster.Get();
    // Charging the first of two enemies with two of three characters hides the second enemy and
    // the third character. A dead participant lands in neither list, so its visibility is left as
    // it was.
    std::vector<Actor*> hide;
    for (Actor* enemy : manager->Enemies())
      if (enemy != m) hide.push_back(enemy);
    for (Actor* character : manager->Characters()) {
      bool participant = false;
      for (const auto& p : participants) participant = participant || p.Get() == character;
      if (!participant) hide.push_back(character);
    }
    std::vector<Actor*> show;
    for (const auto& p : participants)
      if (Actor* a = p.Get(); a && a->IsAlive()) show.push_back(a);
    if (m && m->IsAlive()) show.push_back(m);
    if (!hide.empty()) look->HideActors(std::span<Actor* const>(hide));
    if (!show.empty()) look->ShowActors(std::span<Actor* const>(show));
  }
};

namespace {

using Charge = AllBurstChargeAction::Charge;

// Listens for one cut scene and then removes itself; the capture keeps the charge alive until
// then. Staging calls this before it plays the cut scene, so an event raised during that call
// finds the listener.
void SubscribeCutScene(const std::shared_ptr<Charge>& charge) {
  IActorPresentation* look = IActorPresentation::Get();
  if (!look) return;
  // The token the listener is about to take, known before it is added: no shared cell for it.
  const engine::Event<>::Token token = look->onPlayCutScene().NextToken();
  // Nothing else may be added to this event between reading the token and this call, or the token
  // would name another listener.
  look->onPlayCutScene().Add([charge, token]() {
    if (IActorPresentation* l = IActorPresentation::Get()) l->onPlayCutScene().Remove(token);
    charge->OnCutScene();
  });
}

// The charge is taken by value so that the routine's frame owns a share of it across the wait; a
// reference could dangle.
engine::Routine SkillRoutine(std::shared_ptr<Charge> charge, size_t i, float delay) {
  if (delay > 0.0f) co_await WaitBattleTime(delay);
  Actor* participant = charge->participants[i].Get();
  IActorActions* actions = IActorActions::Get();
  if (!participant || !actions) {
    // Nothing can play: the participant counts as finished so the charge still ends.
    charge->Count(i);
    co_return;
  }
  // Listening starts before the skill does, so a script that ends or is cancelled inside the
  // ActiveSkill call is still counted.
  charge->Subscribe(i);
  actions->ActiveSkill(*participant, static_cast<int32_t>(CharacterSkillType::BurstChargeAbility), true, true);
}

engine::Routine StopDarkeningAfter(float seconds) {
  co_await WaitBattleTime(seconds);
  if (ITurnActionPresentation* presentation = ITurnActionPresentation::Get()) presentation->StopMonopoly();
}

void StartDarkening(const std::shared_ptr<Charge>& charge) {
  if (ITurnActionPresentation* presentation = ITurnActionPresentation::Get())
    presentation->PlayMonopoly(charge->fadeClor, charge->fadeAddClor, charge->fadeKeepTime, charge->fadeSpeed);
  if (Actor* m = charge->monster.Get()) m->StartRoutine(StopDarkeningAfter(charge->fadeKeepTime));
}

engine::Routine DarkenAfter(std::shared_ptr<Charge> charge, float seconds) {
  co_await WaitBattleTime(seconds);
  StartDarkening(charge);
}

// Needs a live monster; Staging checks this shortly before and does not wait in between.
void Place(Charge& charge, ITurnActionPresentation* presentation) {
  for (size_t i = 0; i < charge.participants.size(); ++i) {
    Actor* participant = charge.participants[i].Get();
    // The settings place one to three participants; any further one keeps its place.
    if (!participant || i >= charge.rotateDegrees.size()) continue;
    // Participants stand on a circle around the world origin: at distance 3, 0 degrees gives (0,
    // 0, -3) and 180 degrees gives (0, 0, 3). The monster is then put on the z axis, at a distance
    // that depends on the monster when a presentation exists.
    const engine::Vector3 position =
        engine::Quaternion::AngleAxis(charge.rotateDegrees[i], engine::Vector3::up) * engine::Vector3(0.0f, 0.0f, -1.0f);
    participant->GetTransform()->SetPosition(position * charge.burstChargeDistance);
  }
  Actor* monster = charge.monster.Get();
  const float distance = presentation ? presentation->AllPladationDistance(*monster) : ModelBodyData{}.allPladationDistance;
  monster->GetTransform()->SetPosition(engine::Vector3(0.0f, 0.0f, distance));
}

engine::Routine Staging(std::shared_ptr<Charge> charge) {
  if (!engine::Mathf::Approximately(charge->burstChargeStartDelayTime, 0.0f))
    co_await WaitBattleTime(charge->burstChargeStartDelayTime);
  Actor* monster = charge->monster.Get();
  // If all participants were destroyed during the delay, End has already run; staging now would
  // make the monster undying with nothing left to lift it.
  if (!monster || charge->ended) co_return;
  ITurnActionPresentation* presentation = ITurnActionPresentation::Get();
  SubscribeCutScene(charge);
  Place(*charge, presentation);
  if (ActorStatus* status = monster->status()) status->SetUndead(true);
  if (presentation) {
    presentation->ResetRefreshWhenPlayCutScene();
    presentation->PlayAllBurstChargeCutScene(*monster, charge->count());
  }
  // Read after Place has moved the monster, so the participants turn to its new position.
  const engine::Vector3 target = monster->GetTransform()->Position();
  for (size_t i = 0; i < charge->participants.size(); ++i) {
    Actor* participant = charge->participants[i].Get();
    if (!participant) {
      charge->Count(i);
      continue;
    }
    participant->SetTarget(monster, true);
    ActorExtension::LookAtXZ(*participant->GetTransform(), target);
    if (ActorStatus* status = participant->status()) status->allBurstCharging = true;
    // Participant i starts i delays later: with a delay of 0.5 the skills start at 0, 0.5 and 1.
    // The routine runs on the participant and is lost with it, which CountDestroyed makes up for.
    participant->StartRoutine(SkillRoutine(charge, i, charge->burstChargeDelayTime * static_cast<float>(i)));
  }
  if (engine::Mathf::Approximately(charge->fadeStartTime, 0.0f))
    StartDarkening(charge);
  else
    monster->StartRoutine(DarkenAfter(charge, charge->fadeStartTime));
}

}  // namespace

AllBurstChargeAction::AllBurstChargeAction(Actor* actor, std::vector<Actor*> burstChargeableActors,
                                           TurnActionOrder order, int32_t priority)
    : TurnActionOf(actor, order, priority), charge_(std::make_shared<Charge>()) {
  charge_->monster = actor;
  for (Actor* a : burstChargeableActors) charge_->participants.emplace_back(a);
  charge_->counted.assign(charge_->participants.size(), false);
  charge_->seats.reserve(charge_->participants.size());
  for (size_t i = 0; i < charge_->participants.size(); ++i) charge_->seats.push_back({charge_.get(), i});
  ITurnActionPresentation* presentation = ITurnActionPresentation::Get();
  const AllBurstChargeDirectionConfig settings =
      presentation ? presentation->allBurstChargeDirection() : AllBurstChargeDirectionConfig{};
  // A count outside one to three gives no degrees, and Place then leaves every participant where
  // it is.
  AllBurstChargeDirectionConfig::DirectionData direction = settings.GetDirectionData(charge_->count());
  charge_->burstChargeStartDelayTime = settings.burstChargeStartDelayTime;
  charge_->burstChargeDistance = direction.distance;
  charge_->burstChargeDelayTime = settings.burstChargeDelayTime;
  charge_->rotateDegrees = std::move(direction.degrees);
  charge_->fadeClor = settings.fadeColor;
  charge_->fadeAddClor = settings.fadeAddColor;
  charge_->fadeKeepTime = settings.fadeKeepTime;
  charge_->fadeSpeed = settings.fadeSpeed;
  charge_->fadeStartTime = settings.fadeStartTime;
}

void AllBurstChargeAction::Start() {
  // The cut-in comes before the check below, so it plays even when nobody takes part.
  if (ITurnActionPresentation* presentation = ITurnActionPresentation::Get()) presentation->PlayEatAllAtOnceCutin();
  Actor* monster = actor();
  if (!monster || charge_->participants.empty()) {
    // Nobody to charge or nothing to charge at: nothing is staged (the monster is not left
    // undying) and nothing waits.
    charge_->ended = true;
    return;
  }
  monster->StartRoutine(Staging(charge_));
}

bool AllBurstChargeAction::Update() {
  // A monster destroyed before its charge ended leaves nothing to wait for.
  if (!actor()) return false;
  // Runs before the check, so the loss of the last awaited participant ends the charge in this
  // same call.
  charge_->CountDestroyed();
  return !charge_->finished();
}

// Keeps one slot per participant in the order given; a destroyed actor comes back as null.
std::vector<Actor*> AllBurstChargeAction::burstChargeableActors() const {
  std::vector<Actor*> actors;
  for (const auto& a : charge_->participants) actors.push_back(a.Get());
  return actors;
}
int32_t AllBurstChargeAction::chargeFinishActorCount() const { return charge_->chargeFinishActorCount; }
float AllBurstChargeAction::burstChargeStartDelayTime() const { return charge_->burstChargeStartDelayTime; }
float AllBurstChargeAction::burstChargeDistance() const { return charge_->burstChargeDistance; }
float AllBurstChargeAction::burstChargeDelayTime() const { return charge_->burstChargeDelayTime; }
// Holds one angle per participant, or is empty when their number was not one to three.
const std::vector<float>& AllBurstChargeAction::rotateDegrees() const { return charge_->rotateDegrees; }
const engine::Color& AllBurstChargeAction::fadeClor() const { return charge_->fadeClor; }
const engine::Color& AllBurstChargeAction::fadeAddClor() const { return charge_->fadeAddClor; }
float AllBurstChargeAction::fadeKeepTime() const { return charge_->fadeKeepTime; }
float AllBurstChargeAction::fadeSpeed() const { return charge_->fadeSpeed; }
float AllBurstChargeAction::fadeStartTime() const { return charge_->fadeStartTime; }

}  // namespace Battle
