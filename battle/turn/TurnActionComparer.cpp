#include "battle/turn/TurnActionComparer.h"

#include <compare>

#include "battle/actors/Actor.h"

namespace Battle {
namespace {

int Sign(std::strong_ordering o) { return o < 0 ? -1 : (o > 0 ? 1 : 0); }

int32_t MemberIdOf(const TurnAction& a) {
  Actor* actor = a.actor();
  return actor ? actor->MemberId() : 0;
}

}  // namespace

int TurnActionComparer::Compare(const TurnAction& x, const TurnAction& y) {
  if (x.order() != y.order()) return Sign(static_cast<int32_t>(x.order()) <=> static_cast<int32_t>(y.order()));
  if (x.priority() != y.priority()) return Sign(x.priority() <=> y.priority());
  const int32_t xm = MemberIdOf(x);
  const int32_t ym = MemberIdOf(y);
  if (xm != ym) return Sign(ym <=> xm);
  // Three-way on the fixed identities: subtracting hash-like values could overflow and break
  // the ordering a sort relies on.
  return Sign(x.serial() <=> y.serial());
}

}  // namespace Battle
