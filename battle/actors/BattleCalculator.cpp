/*
 * Computes the numbers of a fight: damage, healing, the odds of debuffs and ailments, and which
 * actor is picked by hate. Attack and Damage both end in CreateAttackInfo, which works out a raw
 * amount, passes it through resistance, damage correction, shield and survival limits, and raises
 * events on both actors along the way. Odds are worked out in percent and divided by 100 just
 * before the roll. The integer helpers at the top serve DecimalProduct, which multiplies two
 * floats as seven-digit decimals. Hit points are read here but not changed; shields and special
 * protection are used up during the damage step.
 */
#include "battle/actors/BattleCalculator.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorEvents.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/ActorStatus.h"
#include "battle/actors/BattleRandom.h"
#include "battle/actors/IActorCombatContext.h"
#include "battle/actors/IActorCombatPresentation.h"
#include "battle/actors/ParameterCalclator.h"
#include "battle/actors/ParameterMath.h"
#include "battle/flow/EnumExtensions.h"
#include "battle/flow/SystemParameter.h"

namespace Battle {

namespace {

using PhysicsElementType = GameDefine::PhysicsElementType;

// A missing status, parameter set or parameter reads as 0, so formulas that add the value to 1
// fall back to their neutral result.
float ValueOf(Actor& actor, ActorParameterType type) {
  ActorStatus* status = actor.status();
  ActorParameterSet* set = status ? status->parameters() : nullptr;
  const ActorParameter* p = set ? (*set)[type] : nullptr;
  return p ? p->floatValue() : 0.0f;
}

int32_t HpOf(Actor& actor) {
  ActorStatus* status = actor.status();
  return status ? status->hp() : 0;
}

int32_t MaxHpOf(Actor& actor) {
  ActorStatus* status = actor.status();
  return status ? status->maxHp() : 0;
}

// The event is a template argument so each raise reads its member in line.
template <ActorEvents::AttackEvent& (ActorEvents::*Event)()>
void RaiseOnBoth(Actor& attacker, Actor& target, const AttackInfo& info) {
  // The attacker's listeners run before the target's. When an actor hits itself, its listeners are
  // called twice.
  if (ActorEvents* e = attacker.events()) (e->*Event)().Invoke(info);
  if (ActorEvents* e = target.events()) (e->*Event)().Invoke(info);
}

// An unsigned integer wide enough for the exact values the decimal product meets: a float's
// mantissa times up to 10^51, or a product of two seven-digit mantissas times a power of two
// down to 2^-149. The product's rounding is done on it, so a hit formats no text.
class WideUint {
 public:
  // Limbs are stored lowest first, so a 64-bit start value fills the first two and the rest stay
  // zero.
  explicit WideUint(uint64_t value = 0) {
    limbs_[0] = static_cast<uint32_t>(value);
    limbs_[1] = static_cast<uint32_t>(value >> 32);
  }

  void MultiplyBy(uint32_t factor) {
    uint64_t carry = 0;
    for (uint32_t& limb : limbs_) {
      // A 32-bit product plus a 32-bit carry cannot overflow 64 bits. A carry out of the last limb
      // is dropped, so callers must keep the value within 256 bits.
      const uint64_t t = static_cast<uint64_t>(limb) * factor + carry;
      limb = static_cast<uint32_t>(t);
      carry = t >> 32;
    }
  }

  void MultiplyByPowerOfTen(int n) {
    // 10^9 is the largest power of ten that fits a 32-bit factor, so big exponents take few
    // passes: n = 51 needs five of these and six single steps.
    for (; n >= 9; n -= 9) MultiplyBy(1000000000u);
    for (; n > 0; --n) MultiplyBy(10u);
  }

  void ShiftLeft(int n) {
    const int words = n / 32;
    const int bits = n % 32;
    // Runs from the top limb down because the shift is in place: each source limb sits at the same
    // or a lower index and must be read before it is overwritten.
    for (int i = kLimbs - 1; i >= 0; --i) {
      const int from = i - words;
      uint32_t v = from >= 0 ? limbs_[static_cast<std::size_t>(from)] << bits : 0u;
      // The test on bits avoids a shift by 32, which is undefined for a 32-bit value.
      if (bits && from >= 1) v |= limbs_[static_cast<std::size_t>(from - 1)] >> (32 - bits);
      limbs_[static_cast<std::size_t>(i)] = v;
    }
  }

  void ShiftRightOne() {
    for (std::size_t i = 0; i < kLimbs; ++i)
      limbs_[i] = (limbs_[i] >> 1) | (i + 1 < kLimbs ? limbs_[i + 1] << 31 : 0u);
  }

  // Requires this value to be at least `other`; a borrow out of the top limb would be lost and the
  // result would wrap.
  void Subtract(const WideUint& other) {
    uint64_t borrow = 0;
    for (std::size_t i = 0; i < kLimbs; ++i) {
      const uint64_t t = static_cast<uint64_t>(limbs_[i]) - other.limbs_[i] - borrow;
      limbs_[i] = static_cast<uint32_t>(t);
      // When the limb difference goes below zero the 64-bit result wraps and its top bit is set,
      // which is the borrow for the next limb.
      borrow = (t >> 63) & 1u;
    }
  }

  int BitLength() const {
    for (int i = kLimbs - 1; i >= 0; --i)
      if (const uint32_t limb = limbs_[static_cast<std::size_t>(i)]) return i * 32 + std::bit_width(limb);
    return 0;
  }

  friend int Compare(const WideUint& a, const WideUint& b) {
    for (int i = kLimbs - 1; i >= 0; --i) {
      const uint32_t x = a.limbs_[static_cast<std::size_t>(i)];
      const uint32_t y = b.limbs_[static_cast<std::size_t>(i)];
      if (x != y) return x < y ? -1 : 1;
    }
    return 0;
  }

 private:
  // 256 bits hold the largest operands: a 24-bit significand times 10^51 needs about 194 bits, and
  // the divisor 10^65 needs 216.
  static constexpr int kLimbs = 8;
  std::array<uint32_t, kLimbs> limbs_{};
};

// numerator / denominator rounded half to even, as printf and strtof round; the quotient fits
// in 62 bits.
struct Quotient {
  // The floor is kept apart from the rounding decision, because callers check the floor's range to
  // correct their exponent estimate before they round.
  uint64_t floor = 0;
  bool roundsUp = false;
};

// Binary long division: the divisor is aligned with the numerator's top bit, then moved right one
// bit per quotient digit. For 7 / 2 the steps 4 and 2 both fit, giving floor 3 and remainder 1.
// The denominator must not be zero.
Quotient Divide(WideUint numerator, const WideUint& denominator) {
  Quotient q;
  const int shift = numerator.BitLength() - denominator.BitLength();
  if (shift >= 0) {
    WideUint step = denominator;
    step.ShiftLeft(shift);
    for (int i = shift; i >= 0; --i) {
      q.floor <<= 1;
      if (Compare(numerator, step) >= 0) {
        numerator.Subtract(step);
        q.floor |= 1u;
      }
      step.ShiftRightOne();
    }
  }
  // What is left is the remainder, smaller than the denominator, so comparing its double with the
  // denominator tells which side of one half it lies on. A tie rounds up only from an odd floor: 7
  // / 2 becomes 4, while 5 / 2 stays 2.
  numerator.ShiftLeft(1);
  const int half = Compare(numerator, denominator);
  q.roundsUp = half > 0 || (half == 0 && (q.floor & 1u));
  return q;
}

using Uint128 = unsigned __int128;

// The table ends at 10^38 because 10^39 no longer fits in 128 bits.
constexpr std::array<Uint128, 39> PowersOfTen() {
  std::array<Uint128, 39> powers{};
  powers[0] = 1;
  for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10u;
  return powers;
}
constexpr std::array<Uint128, 39> kPowersOfTen = PowersOfTen();

int BitWidth(Uint128 v) {
  const auto high = static_cast<uint64_t>(v >> 64);
  return high ? 64 + std::bit_width(high) : std::bit_width(static_cast<uint64_t>(v));
}

// The same quotient in 128 bits where the operands fit, which is where rates and damage lie:
// a denominator of only twos or only tens.
bool DivideNarrow(uint64_t numerator, int twos, int tens, Quotient& q) {
  // With both exponents negative the denominator would mix twos and tens, which neither of the two
  // divisions below handles. Returning false sends the caller to the wide path, and `q` is then
  // not to be used.
  if (tens < 0 && twos < 0) return false;
  if (tens > 38 || tens < -38 || twos > 126 || twos < -126) return false;
  Uint128 n = numerator;
  if (tens > 0) {
    const Uint128 power = kPowersOfTen[static_cast<std::size_t>(tens)];
    // The bit widths of two factors add up to at least the width of their product, so a sum of at
    // most 127 proves that the multiplication cannot overflow.
    if (std::bit_width(numerator) + BitWidth(power) > 127) return false;
    n *= power;
  }
  if (twos > 0) {
    if (BitWidth(n) + twos > 127) return false;
    n <<= twos;
  }
  // Dividing by a power of two is a shift, and the bits shifted out are the remainder. The shift
  // is at least 1 here, so `shift - 1` is a valid count for the half.
  if (twos < 0) {
    const int shift = -twos;
    const Uint128 floor = n >> shift;
    if (floor >> 62) return false;
    const Uint128 rest = n & ((Uint128{1} << shift) - 1u);
    const Uint128 half = Uint128{1} << (shift - 1);
    q.floor = static_cast<uint64_t>(floor);
    q.roundsUp = rest > half || (rest == half && (q.floor & 1u));
    return true;
  }
  // When `tens` is not negative the divisor is 10^0 = 1, so the scaled numerator itself is the
  // quotient and nothing is rounded.
  const Uint128 d = kPowersOfTen[static_cast<std::size_t>(tens < 0 ? -tens : 0)];
  const Uint128 floor = n / d;
  if (floor >> 62) return false;
  const Uint128 rest = n - floor * d;
  q.floor = static_cast<uint64_t>(floor);
  // Compares the remainder with its distance to the next multiple of d, which is the same test as
  // asking whether it exceeds half of d.
  q.roundsUp = rest > d - rest || (rest == d - rest && (q.floor & 1u));
  return true;
}

// numerator x 2^twos x 10^tens over 2^-twos x 10^-tens for the negative ones.
Quotient DivideScaled(uint64_t numerator, int twos, int tens) {
  Quotient q;
  if (DivideNarrow(numerator, twos, tens, q)) return q;
  // Reached by extreme exponents. The smallest denormal float has k = -45 and so asks for 10^51,
  // beyond the table's 10^38.
  WideUint n(numerator);
  WideUint d(1);
  if (tens >= 0) n.MultiplyByPowerOfTen(tens);
  else d.MultiplyByPowerOfTen(-tens);
  if (twos >= 0) n.ShiftLeft(twos);
  else d.ShiftLeft(-twos);
  return Divide(n, d);
}

// A float taken to seven significant digits as mantissa x 10^exponent, rounded as "%.6e" rounds
// the float's exact value.
struct Decimal7 {
  int64_t mantissa = 0;
  int exponent = 0;
};

// Scales the float's exact binary value so that the quotient has seven digits. For 0.1f the
// significand is 13421773 with twos = -27 and k = -1; times 10^7 over 2^27 that is just above
// 1000000, so the result is 1000000 x 10^-7.
Decimal7 ToDecimal7(float value) {
  Decimal7 d;
  // Zero, infinity and NaN all come back with mantissa 0; the caller has to tell them apart from
  // the original float.
  if (!std::isfinite(value) || value == 0.0f) return d;
  const uint32_t bits = std::bit_cast<uint32_t>(value) & 0x7FFFFFFFu;
  const uint32_t biased = bits >> 23;
  // A normal float gets its implicit leading bit added. A denormal has none, so its bits are used
  // as they are with the fixed exponent -149.
  const uint64_t significand = biased ? (bits & 0x7FFFFFu) | 0x800000u : bits;
  const int twos = biased ? static_cast<int>(biased) - 150 : -149;
  // The decimal exponent k with 10^k <= |value| < 10^(k+1); the estimate is off by one at most.
  int k = static_cast<int>(std::floor(std::log10(std::fabs(static_cast<double>(value)))));
  Quotient q;
  for (;;) {
    // Eight digits mean the estimate of k was too low, six that it was too high. The unrounded
    // floor is tested so that rounding cannot disturb the choice.
    q = DivideScaled(significand, twos, 6 - k);
    if (q.floor >= 10000000u) ++k;
    else if (q.floor < 1000000u) --k;
    else break;
  }
  int64_t m = static_cast<int64_t>(q.floor + (q.roundsUp ? 1u : 0u));
  // Rounding can carry into an eighth digit: 9999999.6 becomes 10000000, stored as 1000000 with
  // the exponent one higher.
  if (m == 10000000) {
    m = 1000000;
    ++k;
  }
  d.mantissa = value < 0.0f ? -m : m;
  d.exponent = k - 6;
  return d;
}

// m x 10^e for 0 < m < 2^62 as the nearest float, as strtof reads it: denormals below the
// normal range, infinity above it.
float DecimalToFloat(uint64_t m, int e) {
  // m has at most 19 digits: 10^(e+19) below half the smallest denormal is zero, 10^e above the
  // largest float infinite.
  if (e > 38) return std::numeric_limits<float>::infinity();
  // This cut-off and the one above also bound the exponents handed to DivideScaled, keeping its
  // operands within WideUint.
  if (e < -65) return 0.0f;
  // The binary exponent b with 2^b <= value < 2^(b+1): estimated, then set by the quotient a
  // normal float's 24 bits must fill.
  int b = static_cast<int>(std::floor(std::log2(static_cast<double>(m)) + e * 3.321928094887362));
  // For m = 25 and e = -1 the estimate is b = 1 and the unit 2^-22. The quotient 2.5 x 2^22 =
  // 10485760 lies between 2^23 and 2^24, so it is accepted and scaled back to 2.5.
  for (;;) {
    // The unit of the float's last place, never below the smallest denormal's.
    const int unit = std::max(b - 23, -149);
    const Quotient q = DivideScaled(m, -unit, e);
    if (q.floor >= (uint64_t{1} << 24)) {
      ++b;
    } else if (q.floor < (uint64_t{1} << 23) && unit > -149) {
      // Not reached once the unit is at its floor of -149: a denormal has fewer than 24
      // significant bits, and lowering b further would never end the loop.
      --b;
    } else {
      // Rounding up may give exactly 2^24, which a float still holds exactly, so no second
      // adjustment is needed. ldexp yields infinity when the result passes the float range.
      const uint64_t significand = q.floor + (q.roundsUp ? 1u : 0u);
      return std::ldexp(static_cast<float>(significand), unit);
    }
  }
}

}  // namespace

// Rounds each factor to seven significant digits, multiplies these exactly and rounds once to a
// float. 0.1f and 0.7f are taken as 0.1 and 0.7 and give the float nearest 0.07, free of the
// factors' binary error.
float BattleCalculator::DecimalProduct(float a, float b) {
  const Decimal7 x = ToDecimal7(a);
  const Decimal7 y = ToDecimal7(b);
  // A zero mantissa stands for zero or a non-finite input. Non-finite inputs go through the plain
  // product, so infinity times 2 stays infinite and infinity times 0 is NaN.
  if (x.mantissa == 0 || y.mantissa == 0) return (std::isfinite(a) && std::isfinite(b)) ? 0.0f : a * b;
  // Both mantissas are below 10^7, so the product is exact in 64 bits.
  const int64_t m = x.mantissa * y.mantissa;
  const float magnitude = DecimalToFloat(static_cast<uint64_t>(m < 0 ? -m : m), x.exponent + y.exponent);
  return m < 0 ? -magnitude : magnitude;
}

// A normal attack is Power damage at skill rate 1 with no upper limit (0). Characters use the
// decay table of their rarity, with rarity 1 at index 0; other actors, or a rarity outside the
// tables, keep an empty table and so no decay.
AttackInfo BattleCalculator::Attack(Actor& actor, Actor& target, float weight) {
  DecayTable table;
  if (actor.IsCharacter()) {
    const auto& tables = SystemParameter::normalAttackDecayDataArray();
    const int32_t index = actor.Rarity() - 1;
    if (index >= 0 && index < static_cast<int32_t>(tables.size()))
      table = tables[static_cast<std::size_t>(index)].decayData;
  }
  return CreateAttackInfo(actor, target, actor.WeaponElementType(), DamageValueType::Power, 1.0f, weight, 0.0f,
                          table, false, false, false, DamageType::Attack, false);
}

AttackInfo BattleCalculator::Damage(Actor& actor, Actor& target, float skillValue, float weight,
                                    float damageUpperLimit, DecayTable decayData, bool shieldInValid,
                                    DamageType damageType, ElementType elementType, DamageValueType valueType,
                                    bool down, bool specialDamage, bool noKill) {
  return CreateAttackInfo(actor, target, elementType, valueType, skillValue, weight, damageUpperLimit, decayData,
                          shieldInValid, down, specialDamage, damageType, noKill);
}

// The order matters: the correction applies before the shield, so the shield absorbs corrected
// damage, and the survival limits come last, so they see what would really be dealt. A missed hit
// still carries its computed damage, so receivers must check `hit`.
AttackInfo BattleCalculator::CreateAttackInfo(Actor& actor, Actor& target, ElementType elementType,
                                              DamageValueType valueType, float skillValue, float weight,
                                              float damageUpperLimit, DecayTable decayData, bool shieldInValid,
                                              bool /*down*/, bool specialDamage, DamageType damageType,
                                              bool noKill) {
  // One record for the whole step: the start shows it blank, and every field is set before the
  // later events, so each side's reference is taken once.
  AttackInfo info{.attacker = &actor, .target = &target, .reason = damageType};
  RaiseOnBoth<&ActorEvents::onStartDamageStep>(actor, target, info);

  bool critical = false;
  float randomRate = 0.0f;
  float d = 0.0f;
  switch (valueType) {
    case DamageValueType::Power: {
      // Only Power damage rolls a critical and a random rate. The other value types leave them
      // false and 0 in the record.
      critical = BattleRandom::Roll(ValueOf(actor, ActorParameterType::CriticalProbability));
      randomRate =
          BattleRandom::Range(SystemParameter::damageRandomLowerLimit(), SystemParameter::damageRandomUpperLimit());
      d = AttackDamage(actor, target, elementType, skillValue, weight, CriticalDamageRate(actor, critical),
                       randomRate, damageUpperLimit, decayData);
      break;
    }
    case DamageValueType::Fixed:
      d = skillValue * weight;
      // A limit of 0 or less means no limit, here and in the other damage branches.
      if (damageUpperLimit > 0.0f) d = std::min(damageUpperLimit, d);
      break;
    case DamageValueType::Rate:
    case DamageValueType::MaxRate: {
      // The share is clamped so that it cannot exceed the hit points it is taken from. A skill
      // value of 0.3 at weight 0.5 is 0.15, or 300 damage on 2000 hit points.
      const float p = std::clamp(DecimalProduct(skillValue, weight), 0.0f, 1.0f);
      const int32_t hp = valueType == DamageValueType::Rate ? HpOf(target) : MaxHpOf(target);
      d = p * static_cast<float>(hp);
      if (damageUpperLimit > 0.0f) d = std::min(damageUpperLimit, d);
      break;
    }
    default:
      d = 0.0f;
      break;
  }

  bool resisted = false;
  // Damage dealt by a status ailment skips the resistance test.
  if (damageType != DamageType::StatusAilment && IsSpecialResistant(actor, target)) {
    if (IActorCombatPresentation* presentation = IActorCombatPresentation::Get())
      presentation->GenerateMovingMissText(target);
    d = -1.0f;
    // The flag is needed because `d` is still scaled and limited below; the final damage is set to
    // 0 from the flag, not from `d`.
    resisted = true;
  }

  if (ActorStatus* status = target.status()) {
    if (specialDamage) {
      // The correction is read before the special protection is removed, so the protection still
      // counts for this hit. Special damage does not touch the shield.
      d *= status->damageTakenCorrectionSpecial();
      status->removeSpecialProtection();
    } else {
      d *= status->damageTakenCorrection();
      const int32_t shield = status->shield();
      if (!shieldInValid && d > 0.0f && shield >= 1) {
        // Only whole points are absorbed. Damage 250.7 against a shield of 100 leaves 150.7;
        // against a shield of 300 it uses up 250 and leaves 0.7, which is later cut to 0.
        const int32_t absorbed = std::min(shield, ParameterMath::Trunc(d));
        d -= static_cast<float>(absorbed);
        status->RemoveShieldEffects(absorbed);
      }
    }
  }

  // Asked once for the whole step: nothing in it installs another presentation.
  IActorCombatPresentation* presentation = IActorCombatPresentation::Get();
  if (presentation) {
    const int32_t attackerMaxHp = MaxHpOf(actor);
    // A maximum of 0 would divide by zero, so the ratio then counts as 0 and selects the light
    // voice. With a maximum of 1000, damage of 300 gives 0.3 and the heavy one.
    const float q = attackerMaxHp > 0 ? d / static_cast<float>(attackerMaxHp) : 0.0f;
    const PersonVoiceSituation situation = q >= 0.26f  ? PersonVoiceSituation::HitDamageHeavy
                                           : q >= 0.1f ? PersonVoiceSituation::HitDamageNormal
                                                       : PersonVoiceSituation::HitDamageLight;
    presentation->PlayPersonVoice(target, situation);
  }

  if (damageType == DamageType::Skill) {
    const float hp = static_cast<float>(HpOf(target));
    // Never below 0: a target already at 0 is not healed by the protection.
    if (actor.IsAlly(target) && hp - d <= 0.0f) d = std::max(0.0f, hp - 1.0f);
    // Leaves the target with one hit point: 150 damage against 100 becomes 99, and against 1 it
    // becomes 0. Only Skill damage gets this limit or the one for allies.
    if (noKill && d >= hp) d = std::max(0.0f, hp - 1.0f);
  }

  // A resisted attack does nothing; the miss text tells the player why.
  info.damage = resisted ? 0 : ParameterMath::Trunc(d);
  info.damageUpperLimit = ParameterMath::Trunc(damageUpperLimit);
  info.decayData = decayData;
  info.critical = critical;
  info.element = elementType;
  info.randamDamageRate = randomRate;
  info.skillAttackRate = skillValue;
  info.weight = weight;
  info.valueType = valueType;
  // HitRate is an offset from certainty: 0 rolls at 1.0 and -0.2 rolls at 0.8.
  info.hit = BattleRandom::Roll(1.0f + ValueOf(actor, ActorParameterType::HitRate));
  info.hitStop = presentation ? presentation->hitStop(actor) : HitStopMode::None;
  info.stumbleType = presentation ? presentation->stumbleType(actor) : StumbleType::None;
  info.reason = damageType;
  const std::optional<WeaponForm> form = presentation ? presentation->weaponForm(actor) : std::nullopt;
  info.weaponForm = form.value_or(WeaponForm::Divider);
  info.down = false;

  RaiseOnBoth<&ActorEvents::onFinishedDebugDamageStep>(actor, target, info);
  // Raised only for a hit, between the two finished events, which are raised for a miss as well.
  if (info.hit) RaiseOnBoth<&ActorEvents::onHitDebugDamage>(actor, target, info);
  RaiseOnBoth<&ActorEvents::onFinishedDamageStep>(actor, target, info);
  return info;
}

float BattleCalculator::AttackDamage(Actor& attacker, Actor& target, ElementType element, float skillAttackRate,
                                     float weight, float criticalDamageRate, float randamDamageRate,
                                     float damageUpperLimit, DecayTable decayData) {
  // The upper limit is applied inside this call, before weight, critical and random rate, so the
  // final damage can pass it: a limit of 1000 with a critical rate of 1.5 can give 1500.
  float d = ActionDamage(attacker, target, element, skillAttackRate, damageUpperLimit, decayData);
  d *= weight;
  d *= criticalDamageRate;
  d *= randamDamageRate;
  return d;
}

float BattleCalculator::ActionDamage(Actor& attacker, Actor& target, ElementType element, float skillAttackRate,
                                     float damageUpperLimit, DecayTable decayData) {
  const int32_t a = ParameterCalclator::AttackPower(attacker, target, element, skillAttackRate,
                                                    AttackTypeFactor(attacker, target));
  // No defence at all still divides by 1, so no hit computes an infinite damage.
  const int32_t b = std::max(1, ParameterCalclator::DefensePower(attacker, target, element));
  // Attack as a percentage of defence: 500 against 250 gives 200. The casts keep the fraction that
  // an integer division would lose.
  const float raw = static_cast<float>(a) / static_cast<float>(b) * 100.0f;
  float d = CalcDecay(raw, decayData);
  if (damageUpperLimit > 0.0f) d = std::min(damageUpperLimit, d);
  return d;
}

// Works like tax brackets: each row's rate applies to the stretch of damage up to the next row's
// decayValue. With rows (0, 1.0) and (1000, 0.5), damage of 1500 gives 1000 + 500 x 0.5 = 1250.
// Rows must be in ascending order, or a width turns negative and lowers the sum.
float BattleCalculator::CalcDecay(float tmpDamage, DecayTable decayData) {
  if (decayData.empty()) return tmpDamage;
  float remaining = tmpDamage;
  float sum = 0.0f;
  for (std::size_t i = 0;; ++i) {
    const float rate = decayData[i].decayRate;
    // The last row has no upper end and takes all that remains, which also ends the loop.
    if (i + 1 == decayData.size()) return sum + remaining * rate;
    const float width = decayData[i + 1].decayValue - decayData[i].decayValue;
    if (remaining <= width) return sum + remaining * rate;
    sum += width * rate;
    remaining -= width;
  }
}

float BattleCalculator::CriticalDamageRate(Actor& attacker, bool critical) {
  // CriticalPower is the bonus on top of normal damage: 0.5 makes a critical hit deal 1.5 times as
  // much.
  return critical ? ValueOf(attacker, ActorParameterType::CriticalPower) + 1.0f : 1.0f;
}

float BattleCalculator::AttackTypeFactor(Actor& attacker, Actor& target) {
  const auto& factors = SystemParameter::attackSituationFactors();
  const auto index =
      static_cast<std::size_t>(GetAttackSituationType(attacker.WeaponCategory(), target.WeaponCategory()));
  // The situation's enum value is the index into the factors. A list too short for it gives the
  // neutral factor 1.
  return index < factors.size() ? factors[index] : 1.0f;
}

AttackSituationType BattleCalculator::GetAttackSituationType(PhysicsElementType attackType,
                                                             PhysicsElementType defenseType) {
  // Slash beats Crush, Crush beats Penetration, Penetration beats Slash: read from a table by
  // attack (rows) and defence (columns), in the types' order None, Slash, Penetration, Crush.
  using S = AttackSituationType;
  static constexpr S kSituations[4][4] = {{S::Even, S::Even, S::Even, S::Even},
                                          {S::Even, S::Even, S::Disadvantage, S::Advantage},
                                          {S::Even, S::Advantage, S::Even, S::Disadvantage},
                                          {S::Even, S::Disadvantage, S::Advantage, S::Even}};
  // The unsigned cast turns a negative type into a large number, so one comparison per value
  // rejects both ends and yields Even. Slash (1) against Crush (3) reads row 1, column 3:
  // Advantage.
  const auto attack = static_cast<uint32_t>(attackType);
  const auto defense = static_cast<uint32_t>(defenseType);
  return attack < 4 && defense < 4 ? kSituations[attack][defense] : S::Even;
}

// True when an enemy with a special weakness is attacked by anything that does not match it.
// Targets that are not enemies, or whose weakness is -1, never resist.
bool BattleCalculator::IsSpecialResistant(Actor& actor, Actor& target) {
  if (!target.IsEnemy()) return false;
  IActorCombatContext* context = IActorCombatContext::Get();
  const int32_t weakness = context ? context->SpecialWeakness(target) : -1;
  if (weakness == -1) return false;

  IActorCombatPresentation* presentation = IActorCombatPresentation::Get();
  std::optional<WeaponForm> header;
  if (presentation) {
    if (std::optional<PlayingScript> script = presentation->playingScript(actor)) {
      // A script that is not live is replaced by the one of the first listed character. Without a
      // manager or characters no script is left, and the weapon's default form decides.
      if (!script->live) {
        script.reset();
        if (ActorManager* manager = ActorManager::Instance()) {
          for (Actor* first : manager->Characters()) {
            script = presentation->playingScript(*first);
            break;
          }
        }
      }
      if (script) header = script->headerWeaponForm;
    }
  }

  // An attacker that is not a character cannot match a weakness, so it is resisted whatever form
  // was found.
  if (!actor.IsCharacter()) return true;
  if (!header) {
    const std::optional<WeaponForm> form = presentation ? presentation->weaponDefaultForm(actor) : std::nullopt;
    // An unknown form becomes -1, which differs from the weakness at this point, so the attack is
    // resisted.
    const int32_t value = form ? static_cast<int32_t>(*form) : -1;
    return value != weakness;
  }
  // The Divider form gets past the resistance whatever the weakness is.
  if (*header == WeaponForm::Divider) return false;
  return static_cast<int32_t>(*header) != weakness;
}

std::optional<AttackInfo> BattleCalculator::Reflect(const AttackInfo&) { return std::nullopt; }

// Power and Fixed use the value as it is, while the two rate types take a share of the target's
// hit points and scale it by healRate: 0.25 of a maximum of 2000 at healRate 1.2 heals 600.
HealInfo BattleCalculator::Heal(Actor& actor, Actor& target, float value, DamageValueType type, float healRate,
                                float healLowerLimit, float healUpperLimit) {
  float v = 0.0f;
  switch (type) {
    case DamageValueType::Power:
    case DamageValueType::Fixed:
      v = value;
      break;
    case DamageValueType::Rate:
      v = std::clamp(value, 0.0f, 1.0f) * static_cast<float>(HpOf(target)) * healRate;
      break;
    case DamageValueType::MaxRate:
      v = std::clamp(value, 0.0f, 1.0f) * static_cast<float>(MaxHpOf(target)) * healRate;
      break;
    default:
      v = 0.0f;
      break;
  }
  // The lower limit is applied first, so the upper one wins if they conflict. An upper limit of 0
  // or less means none.
  v = std::max(healLowerLimit, v);
  if (healUpperLimit > 0.0f) v = std::min(healUpperLimit, v);
  HealInfo heal;
  heal.healer = &actor;
  heal.heal = ParameterMath::Trunc(v);
  return heal;
}

bool BattleCalculator::Evaluate(float rate) { return BattleRandom::Roll(rate); }

bool BattleCalculator::IsFailedAction(Actor& actor) {
  const float odds = ValueOf(actor, ActorParameterType::AbilityFailOdds);
  // About zero as Approximately(odds, 0) has it: below 8 x the smallest denormal, since
  // 1e-6 x |odds| never reaches |odds|.
  constexpr float kAboutZero = std::numeric_limits<float>::denorm_min() * 8.0f;
  // Odds of about zero return before any random number is drawn.
  if (std::fabs(odds) < kAboutZero) return false;
  return BattleRandom::Roll(odds);
}

// The result is in percent. A resistance of 100 is neutral, 200 blocks completely and 50 raises
// the odds by half. With a bonus of 20, base odds of 50 and fail odds of 0.1, the odds are 1.2 x
// 50 - 10 = 50, and a resistance of 150 halves them to 25.
float BattleCalculator::SuccesssEffectOdds(Actor& actor, Actor& target, float successOdds,
                                           ActorParameterType parameter) {
  ActorStatus* status = target.status();
  // A target without parameters counts as neutral, with a resistance of 100 rather than 0, which
  // would double the odds.
  const float resist = status && status->parameters() ? status->parameters()->resistDebuffParameters[parameter] : 100.0f;
  const float odds = (ValueOf(actor, ActorParameterType::DebuffSuccessOdds) / 100.0f + 1.0f) * successOdds -
                     ValueOf(actor, ActorParameterType::AbilityFailOdds) * 100.0f;
  return odds * ((100.0f - resist) + 100.0f) / 100.0f;
}

bool BattleCalculator::IsSuccessApplyEffect(Actor& actor, Actor& target, ActorParameterType parameter,
                                            float successOdds) {
  return BattleRandom::Roll(SuccesssEffectOdds(actor, target, successOdds, parameter) / 100.0f);
}

// The resistance is truncated before the comparison, so a value a fraction below
// ParfectResistValue is not perfect. An actor without parameters is never perfectly resistant.
bool BattleCalculator::IsPerfectResist(Actor& actor, StatusAilments statusAilments) {
  ActorStatus* status = actor.status();
  if (!status || !status->parameters()) return false;
  return ParameterMath::Trunc(status->parameters()->resistBadStatusAilments[statusAilments]) >= ParfectResistValue;
}

bool BattleCalculator::IsPerfectResist(Actor& actor, ActorParameterType parameter) {
  ActorStatus* status = actor.status();
  if (!status || !status->parameters()) return false;
  return ParameterMath::Trunc(status->parameters()->resistDebuffParameters[parameter]) >= ParfectResistValue;
}

float BattleCalculator::SuccesssBadStatusAilmentsOdds(Actor& actor, Actor& target, float successOdds,
                                                      StatusAilments statusAilments) {
  ActorStatus* status = target.status();
  const float resist =
      status && status->parameters() ? status->parameters()->resistBadStatusAilments[statusAilments] : 100.0f;
  // The same formula as for debuffs, but with the attacker's ailment bonus and the target's
  // resistance to this one ailment.
  const float odds = (ValueOf(actor, ActorParameterType::BadStatusAilmentsSuccessOdds) / 100.0f + 1.0f) * successOdds -
                     ValueOf(actor, ActorParameterType::AbilityFailOdds) * 100.0f;
  return odds * ((100.0f - resist) + 100.0f) / 100.0f;
}

// Enemies grow harder to affect with each counted ailment of the same kind: at a count of 2, odds
// of 60 drop to 20.
float BattleCalculator::GetBadStatusAilmentSuccessOdds(Actor& actor, Actor& target, float successOdds,
                                                       StatusAilments statusAilments) {
  float odds = SuccesssBadStatusAilmentsOdds(actor, target, successOdds, statusAilments);
  if (target.IsEnemy()) {
    if (ActorStatus* status = target.status()) {
      // Looked up with find, because indexing the map would insert an entry for an ailment that
      // was never counted.
      const auto it = status->statusAilmentsCount.find(statusAilments);
      const int32_t n = it != status->statusAilmentsCount.end() ? it->second : 0;
      odds *= 1.0f / static_cast<float>(n + 1);
    }
  }
  return odds;
}

// Rolls separately for each single ailment in the mask, so some, all or none may land. It returns
// those that did and leaves applying them to the caller.
StatusAilments BattleCalculator::AddBadStatusAilments(Actor& actor, Actor& target, StatusAilments statusAilments,
                                                      float successOdds) {
  StatusAilments landed = StatusAilments::None;
  for (StatusAilments single : EnumExtensions::GetPrimitives(statusAilments, true)) {
    // Only single ailments roll; a combined declared value such as All does not.
    if (std::popcount(static_cast<uint32_t>(static_cast<int32_t>(single))) != 1) continue;
    if (BattleRandom::Roll(GetBadStatusAilmentSuccessOdds(actor, target, successOdds, single) / 100.0f))
      landed = landed | single;
  }
  return landed;
}

// Here the attacker's bonus is added to the odds, not multiplied in: 20 on top of 50 gives 70, not
// 60. Two resistances count, each neutral at 100, so 150 and 100 halve the result.
float BattleCalculator::GetSpecialChargeSuccessOdds(Actor& actor, Actor& target, float successOdds) {
  ActorStatus* status = target.status();
  const float resistBalk = ValueOf(target, ActorParameterType::ResistSpecialChargeBalk);
  const float resistAll =
      status && status->parameters() ? status->parameters()->resistBadStatusAilments[StatusAilments::All] : 100.0f;
  const float odds = ValueOf(actor, ActorParameterType::BadStatusAilmentsSuccessOdds) + successOdds -
                     ValueOf(actor, ActorParameterType::AbilityFailOdds) * 100.0f;
  float result = odds * ((100.0f - resistBalk) + (100.0f - resistAll) + 100.0f) / 100.0f;
  // Each counted balk lowers an enemy's odds further: a half after one, a third after two.
  if (target.IsEnemy() && status) result *= 1.0f / static_cast<float>(status->specialChargeBalkCount + 1);
  return result;
}

bool BattleCalculator::AddSpecialChargeBalk(Actor& actor, Actor& target, float successOdds) {
  return BattleRandom::Roll(GetSpecialChargeSuccessOdds(actor, target, successOdds) / 100.0f);
}

// Picks an actor with a chance proportional to its hate. With hates 10, 0 and 30, draws 1 to 10
// pick the first and 11 to 40 the third. An empty list gives null.
Actor* BattleCalculator::SelectActorDependHate(std::span<Actor* const> actors) {
  if (actors.empty()) return nullptr;
  int64_t total = 0;
  for (Actor* a : actors) {
    ActorStatus* status = a ? a->status() : nullptr;
    const int32_t hate = status ? status->hate() : 0;
    if (hate > 0) total += hate;
  }
  // With no positive hate there is nothing to weigh, so every entry gets an equal chance.
  if (total <= 0) {
    const int32_t index = BattleRandom::Range(0, static_cast<int32_t>(actors.size()));
    return actors[static_cast<std::size_t>(std::clamp<int32_t>(index, 0, static_cast<int32_t>(actors.size()) - 1))];
  }
  // The total of 32-bit hates can pass the integer range; the draw stays within it.
  const int32_t upper = static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX - 1));
  const int64_t k = BattleRandom::Range(1, upper + 1);
  int64_t t = 0;
  for (Actor* a : actors) {
    ActorStatus* status = a ? a->status() : nullptr;
    const int32_t hate = status ? status->hate() : 0;
    if (hate <= 0) continue;
    // Each actor owns the draws just above the running total `t` up to and including `t + hate`,
    // so the ranges neither overlap nor leave gaps.
    if (k > t && k <= t + hate) return a;
    t += hate;
  }
  // A fallback for a draw that matched no range, so a non-empty list still yields one of its
  // entries.
  return actors.back();
}

}  // namespace Battle
