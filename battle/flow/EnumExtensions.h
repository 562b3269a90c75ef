/*
 * Treats enumeration values as 32-bit sets: tests, joins and subtracts them, and lists which
 * declared values a set contains. The operations go through TryParseToInt, except Is, which
 * compares whole values. GetPrimitives returns a lazy range whose iterator walks the sorted table
 * from EnumDeclaredValues and uses Has to skip what the set lacks. An enumeration therefore needs
 * a specialisation of that table before it can be listed.
 */
#pragma once
// Bit-set operations on the battle's flag enumerations (actor kinds, status ailments).
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <type_traits>

#include "data/battle/ActorType.h"
#include "battle/actors/StatusAilments.h"

namespace Battle {

// The declared values of a flag enumeration, for GetPrimitives; specialise for each one used.
template <class E>
struct EnumDeclaredValues;

template <>
struct EnumDeclaredValues<StatusAilments> {
  using S = StatusAilments;
  // The order here is free, since Sorted() orders a copy. A value left out is never listed, even
  // when its bits are set.
  static constexpr std::array values{S::None,
                                     S::Poison,
                                     S::Stun,
                                     S::Confusion,
                                     S::Blindness,
                                     S::Seal,
                                     S::Interference,
                                     S::Sleep,
                                     S::Brake,
                                     S::BurstSeal,
                                     S::Shield,
                                     S::Regenerate,
                                     S::Drain,
                                     S::DebuffDisable,
                                     S::BadStatusAilmentsDisable,
                                     S::DebuffAndBadStatusAilmentsDisable,
                                     S::HateUp,
                                     S::HateDown,
                                     S::DamageTaken,
                                     S::All};
};

template <>
struct EnumDeclaredValues<ActorType> {
  using A = ActorType;
  static constexpr std::array values{A::None, A::Player, A::NonPlayer, A::Character, A::Zako, A::Boss, A::Enemy};
};

class EnumExtensions {
 public:
  EnumExtensions() = delete;

  // Both values as 32-bit integers; false (and both 0) for an enumeration of another width.
  template <class E>
    requires std::is_enum_v<E>
  static bool TryParseToInt(E a, E b, int32_t& ai, int32_t& bi) {
    // Only the width counts, so an unsigned 32-bit enumeration passes too; its top bit becomes the
    // sign bit and the bit operations still work.
    if constexpr (sizeof(std::underlying_type_t<E>) == sizeof(int32_t)) {
      ai = static_cast<int32_t>(a);
      bi = static_cast<int32_t>(b);
      return true;
    } else {
      ai = 0;
      bi = 0;
      return false;
    }
  }

  // Every bit of b is set in a (so always for b = 0).
  template <class E>
    requires std::is_enum_v<E>
  static bool Has(E a, E b) {
    int32_t ai = 0, bi = 0;
    if (!TryParseToInt(a, b, ai, bi)) return false;
    // Comparing with bi rather than with zero demands every bit: for a = 6, b = 2 gives 2 and
    // passes, while b = 3 also gives 2 and fails.
    return (ai & bi) == bi;
  }

  template <class E>
    requires std::is_enum_v<E>
  static bool Is(E a, E b) {
    // Exact equality, unlike Has: a set holding further bits is not the same value.
    return a == b;
  }
  // Values of two different enumerations are never the same.
  template <class E, class F>
    requires(std::is_enum_v<E> && std::is_enum_v<F> && !std::is_same_v<E, F>)
  static bool Is(E, F) {
    return false;
  }

  template <class E>
    requires std::is_enum_v<E>
  static E Add(E a, E b) {
    int32_t ai = 0, bi = 0;
    // Another width yields the zero value, not a unchanged.
    if (!TryParseToInt(a, b, ai, bi)) return E{};
    return static_cast<E>(ai | bi);
  }

  template <class E>
    requires std::is_enum_v<E>
  static E Sub(E a, E b) {
    int32_t ai = 0, bi = 0;
    if (!TryParseToInt(a, b, ai, bi)) return E{};
    // Clears bits instead of subtracting numbers: 6 without 3 is 4, and bits of b that a lacks
    // change nothing.
    return static_cast<E>(ai & ~bi);
  }

  // The declared values contained in a set, in ascending unsigned order; walked afresh on
  // every enumeration.
  template <class E>
  class Primitives {
   public:
    using Values = EnumDeclaredValues<E>;
    static constexpr size_t kCount = Values::values.size();

    class iterator {
     public:
      using value_type = E;
      using difference_type = std::ptrdiff_t;
      using iterator_category = std::input_iterator_tag;
      using reference = E;
      using pointer = void;
      iterator() = default;
      // Skipping here puts begin() on the first accepted value, or on the end when there is none.
      // The iterator keeps a pointer to its range, so the range must outlive it.
      iterator(const Primitives* owner, size_t index) : owner_(owner), index_(index) { Skip(); }
      E operator*() const { return Sorted()[index_]; }
      iterator& operator++() {
        ++index_;
        Skip();
        return *this;
      }
      iterator operator++(int) {
        iterator old = *this;
        ++*this;
        return old;
      }
      // Only positions are compared, so iterators are comparable only within one range; a
      // default-built one equals end().
      bool operator==(const iterator& other) const { return index_ == other.index_; }

     private:
      void Skip() {
        while (index_ < kCount && !owner_->Accepts(Sorted()[index_])) ++index_;
      }
      const Primitives* owner_ = nullptr;
      size_t index_ = kCount;
    };

    Primitives(E set, bool ignoreDefault) : set_(set), ignoreDefault_(ignoreDefault) {}
    iterator begin() const { return iterator(this, 0); }
    iterator end() const { return iterator(this, kCount); }

   private:
    static const std::array<E, kCount>& Sorted() {
      // Built on first use and then shared by every range over the same enumeration.
      static const std::array<E, kCount> sorted = [] {
        std::array<E, kCount> values = Values::values;
        // Compared as unsigned so that a value with the top bit set comes last: -1 counts as
        // 4294967295 instead of sorting before 0.
        std::stable_sort(values.begin(), values.end(), [](E x, E y) {
          return static_cast<uint32_t>(static_cast<int32_t>(x)) < static_cast<uint32_t>(static_cast<int32_t>(y));
        });
        return values;
      }();
      return sorted;
    }
    bool Accepts(E value) const {
      // Has accepts zero for any set, so without this test a declared zero value would always be
      // listed first.
      if (ignoreDefault_ && static_cast<int32_t>(value) == 0) return false;
      // A combined value is listed beside its parts: with 1, 2 and 3 declared, the set 3 yields
      // all three.
      return Has(set_, value);
    }
    E set_;
    bool ignoreDefault_;
  };

  template <class E>
    requires std::is_enum_v<E>
  static Primitives<E> GetPrimitives(E a, bool ignoreDefault) {
    return Primitives<E>(a, ignoreDefault);
  }
};

}  // namespace Battle
