#include "battle/turn/TurnAction.h"

#include "battle/actors/Actor.h"

namespace Battle {
namespace {

// Actor has no kinds of its own: its name is read in line, without a call through the table.
const std::string& OwnerNameOf(const Actor& actor) { return actor.Actor::Name(); }

}  // namespace

// Nearly every action is made from its actor: the owner's name is copied once, straight into
// place, rather than into a temporary that is then moved (two copies of its characters).
TurnAction::TurnAction(Actor* actor, TurnActionOrder order, int32_t priority)
    : actor_(actor),
      order_(order),
      priority_(priority),
      ownerName_(actor ? OwnerNameOf(*actor) : std::string()),
      serial_(NextSerial()) {}

TurnAction::TurnAction(Actor* actor, TurnActionOrder order, int32_t priority, const std::string& name)
    : actor_(actor),
      order_(order),
      priority_(priority),
      ownerName_(actor ? OwnerNameOf(*actor) : std::string()),
      name_(name),
      serial_(NextSerial()) {}

// The owner named apart (a link support's) takes that name only: the actor's is not copied first.
TurnAction::TurnAction(Actor* actor, std::string ownerName, TurnActionOrder order, int32_t priority)
    : actor_(actor), order_(order), priority_(priority), ownerName_(std::move(ownerName)), serial_(NextSerial()) {}

std::shared_ptr<TurnAction> TurnAction::Clone() const {
  isDoneObserbable();  // the copy shares the flag
  std::shared_ptr<TurnAction> copy = Copy();
  copy->serial_ = NextSerial();
  return copy;
}

// Actions are made on the engine's thread only, as their pool requires: a plain count serves.
uint64_t TurnAction::NextSerial() {
  static uint64_t next = 0;
  return ++next;
}

void TurnAction::SetActor(Actor* actor) { actor_ = actor; }
}  // namespace Battle
