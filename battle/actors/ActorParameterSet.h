#pragma once
// Every parameter of one actor, built from its data: reached by kind, grouped for direct
// access, with two indexes of which skill effect sits on which parameter. The passive-skill-up
// parameters are a separate set beside it.
#include <array>
#include <cstddef>
#include <iterator>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "battle/actors/ActorParameterGroups.h"
#include "battle/actors/ISystemParameterLimits.h"
#include "battle/actors/PassiveSkillUpParameters.h"
#include "data/battle/ActorData.h"

namespace Battle {

class ActorParameterSet {
 public:
  using Entry = std::pair<ActorParameterType, ActorParameter*>;

  explicit ActorParameterSet(const ActorData& data);
  ~ActorParameterSet();
  ActorParameterSet(const ActorParameterSet&) = delete;
  ActorParameterSet& operator=(const ActorParameterSet&) = delete;

  // A set is one block of some 13 KB, made and freed with each actor. The allocator's path for
  // blocks that large first sorts its free lists, so a few freed blocks are kept for the next.
  static void* operator new(std::size_t size);
  static void operator delete(void* block, std::size_t size) noexcept;

  FundamentalParameters fundamentals;
  ElementParameters resistElements;
  StatusAilmentParameters resistBadStatusAilments;
  ResistDebuffParameters resistDebuffParameters;
  CorrectionParameters corrections;
  ExtraParameters extras;
  PassiveSkillUpParameters passiveSkillUpParameters;

  // The parameter of the kind, or null for ReflectDamage, SpreadDamge and Any.
  ActorParameter* operator[](ActorParameterType type) const;
  void ResetAll();
  const std::vector<EffectId>& GetParameterEffects(ActorParameterType type) const;
  std::vector<std::pair<ActorParameterType, std::vector<EffectId>>> GetAllParameterEffects() const;
  bool TryGetEffectTarget(EffectId id, ActorParameterType& type) const;

  // The parameters by kind, in map order; enumerating the set yields the parameters alone.
  std::span<const Entry> parameters() const {
    return {std::launder(reinterpret_cast<const Entry*>(entries_.bytes)), made_};
  }
  // The entries' parameters, read from the entries themselves: no second list is written as
  // each of an actor's parameters is made.
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = ActorParameter*;
    using difference_type = std::ptrdiff_t;
    using pointer = ActorParameter* const*;
    using reference = ActorParameter* const&;
    Iterator() = default;
    explicit Iterator(const Entry* at) : at_(at) {}
    reference operator*() const { return at_->second; }
    pointer operator->() const { return &at_->second; }
    Iterator& operator++() {
      ++at_;
      return *this;
    }
    Iterator operator++(int) {
      Iterator was = *this;
      ++at_;
      return was;
    }
    bool operator==(const Iterator&) const = default;

   private:
    const Entry* at_ = nullptr;
  };
  Iterator begin() const { return Iterator(parameters().data()); }
  Iterator end() const { return Iterator(parameters().data() + made_); }
  const ReusingOrderedMap<EffectId, std::vector<ActorParameterType>>& effectTargets() const { return effectTargets_; }
  // The hit points' limit entry as the set was made with it, for the status that sets their base
  // right after.
  const ParamterVariationLimitData& hpLimit() const { return hpLimit_; }

 private:
  // The constructor's limit entries and what it has made so far.
  struct Making {
    const ParamterVariationLimitData* limits;
    std::size_t ints = 0;
    std::size_t floats = 0;
    std::size_t all = 0;
  };
  template <class P, class V>
  P* Make(Making& made, ActorParameterType type, V base, ParameterOperateMode mode, bool positive);
  static void OnEffect(void* set, ActorParameter* parameter, EffectId id, bool added);
  void OnAddParameter(ActorParameter* parameter, EffectId id);
  void OnRemoveParameter(ActorParameter* parameter, EffectId id);

  // The parameters themselves live in the set, so an actor's set-up allocates them all at once.
  // Raw room, made in order by Make and ended by the destructor.
  static constexpr std::size_t kIntCount = 8;
  static constexpr std::size_t kFloatCount = 53;
  template <class P, std::size_t N>
  struct Room {
    alignas(P) std::byte bytes[N][sizeof(P)];
    P* At(std::size_t i) { return std::launder(reinterpret_cast<P*>(bytes[i])); }
  };
  Room<IntActorParameter, kIntCount> ints_;
  Room<FloatActorParameter, kFloatCount> floats_;
  std::size_t intsMade_ = 0;
  std::size_t floatsMade_ = 0;
  // In place as well: the set's make-up is fixed. Only the first made_ are ever read, so the
  // list is not cleared first.
  std::size_t made_ = 0;
  Room<Entry, kIntCount + kFloatCount> entries_;
  std::array<ActorParameter*, PassiveSkillUpParameters::kKindCount> byKind_{};
  ParamterVariationLimitData hpLimit_;
  ReusingOrderedMap<EffectId, std::vector<ActorParameterType>> effectTargets_;
  ReusingOrderedMap<ActorParameterType, std::vector<EffectId>> parameterEffects_;
};

}  // namespace Battle
