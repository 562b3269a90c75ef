#pragma once
// Immutable tuples of one to three items, used as composite keys of master tables. Equality
// and ordering go item by item; every tuple hashes to 0, so a hashed container of tuples
// compares a looked-up key with the stored keys one by one.
//
//   auto key = foundation::Tuple<>::Create(skillId, level);   // Tuple<int, int>
//
// `Tuple<>` is only the home of `Create`; the tuple kinds are Tuple<T1>, Tuple<T1, T2> and
// Tuple<T1, T2, T3>.
#include <any>
#include <compare>
#include <concepts>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace foundation {

// Comparisons of untyped items, as the structural CompareTo and Equals take them. Each is
// called with an item of this tuple and the matching item of the other. An empty function
// stands for the default: the items' own ordering or equality.
using ItemComparer = std::function<int(const std::any&, const std::any&)>;
using ItemEqualityComparer = std::function<bool(const std::any&, const std::any&)>;

class ITuple {
 public:
  virtual ~ITuple() = default;
  virtual int Length() const = 0;
  // Ordering against anything but a tuple of the same kind is a programming error: it throws
  // std::invalid_argument("Type Error").
  virtual int CompareTo(const ITuple& other, const ItemComparer& comparer) const = 0;
  // False for anything but a tuple of the same kind.
  virtual bool Equals(const ITuple& other, const ItemEqualityComparer& comparer) const = 0;
  virtual std::string ToString() const = 0;
};

class TupleBase : public ITuple {
 public:
  using ITuple::CompareTo;
  using ITuple::Equals;
  using ITuple::ToString;

  virtual bool Equals(const ITuple& other) const { return Equals(other, ItemEqualityComparer()); }
  virtual int GetHashCode() const { return 0; }
  virtual int CompareTo(const ITuple& other) const { return CompareTo(other, ItemComparer()); }

 protected:
  explicit TupleBase(std::vector<std::any> items) : Items(std::move(items)) {}
  TupleBase(const TupleBase&) = default;
  TupleBase& operator=(const TupleBase&) = default;

  // Items[index]; an index outside 0 to Length() - 1 throws std::out_of_range.
  const std::any& operator[](int index) const;

  // "[Tuple (a, b)]" from the items' texts.
  static std::string ToString(const std::vector<std::string>& itemTexts);

  // Readable name of a type, for the default object text.
  static std::string TypeName(const std::type_info& type);

  [[noreturn]] static void ThrowTypeError();

  // The items as untyped values, copied in once by the tuple's constructor.
  std::vector<std::any> Items;
};

template <class... Ts>
class Tuple;

namespace detail {
template <class T>
int CompareItems(const T& x, const T& y) {
  if constexpr (std::three_way_comparable<T>) {
    const auto order = std::compare_three_way()(x, y);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
  } else if constexpr (requires { { x < y } -> std::convertible_to<bool>; }) {
    return x < y ? -1 : (y < x ? 1 : 0);
  } else {
    throw std::invalid_argument("tuple item has no ordering");
  }
}
}  // namespace detail

template <class... Ts>
class Tuple final : public TupleBase {
  static_assert(sizeof...(Ts) >= 1 && sizeof...(Ts) <= 3, "tuples hold one to three items");
  static_assert((std::equality_comparable<Ts> && ...), "tuple items need ==");
  static_assert((std::is_same_v<Ts, std::decay_t<Ts>> && ...), "tuple items are held by value");

  static constexpr std::size_t kLength = sizeof...(Ts);

 public:
  using ItemTypes = std::tuple<Ts...>;

  explicit Tuple(Ts... items) : TupleBase({std::any(items)...}), items_(std::move(items)...) {}

  const auto& item1() const { return std::get<0>(items_); }
  const auto& item2() const
    requires(kLength >= 2)
  {
    return std::get<1>(items_);
  }
  const auto& item3() const
    requires(kLength >= 3)
  {
    return std::get<2>(items_);
  }

  using TupleBase::CompareTo;
  using TupleBase::Equals;

  int Length() const override { return static_cast<int>(kLength); }

  int CompareTo(const ITuple& other, const ItemComparer& comparer) const override {
    const auto* same = dynamic_cast<const Tuple*>(&other);
    if (same == nullptr) ThrowTypeError();
    return CompareFrom<0>(*same, comparer);
  }

  bool Equals(const ITuple& other, const ItemEqualityComparer& comparer) const override {
    const auto* same = dynamic_cast<const Tuple*>(&other);
    return same != nullptr && EqualsFrom<0>(*same, comparer);
  }

  // A three-item tuple also equals an untyped array of exactly three elements that equal its
  // items in order; with the default comparer an element must hold the item's very type.
  bool Equals(const std::vector<std::any>& array, const ItemEqualityComparer& comparer = {}) const
    requires(kLength == 3)
  {
    if (array.size() != kLength) return false;
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
      return (ElementEquals<I>(array[I], comparer) && ...);
    }(std::make_index_sequence<kLength>());
  }

  // The object's default text: its type name.
  std::string ToString() const override { return TypeName(typeid(*this)); }

  friend bool operator==(const Tuple& x, const Tuple& y) { return x.items_ == y.items_; }
  friend auto operator<=>(const Tuple& x, const Tuple& y)
    requires(std::three_way_comparable<Ts> && ...)
  {
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
      std::common_comparison_category_t<std::compare_three_way_result_t<Ts>...> order =
          std::strong_ordering::equal;
      // Stops at the first item that differs.
      (void)((order = std::compare_three_way()(std::get<I>(x.items_), std::get<I>(y.items_)), order == 0) && ...);
      return order;
    }(std::make_index_sequence<kLength>());
  }

 private:
  template <std::size_t I>
  int CompareFrom(const Tuple& other, const ItemComparer& comparer) const {
    if constexpr (I == kLength) {
      return 0;
    } else {
      const int order = comparer ? comparer(Items[I], other.Items[I])
                                 : detail::CompareItems(std::get<I>(items_), std::get<I>(other.items_));
      return order != 0 ? order : CompareFrom<I + 1>(other, comparer);
    }
  }

  template <std::size_t I>
  bool EqualsFrom(const Tuple& other, const ItemEqualityComparer& comparer) const {
    if constexpr (I == kLength) {
      return true;
    } else {
      const bool equal = comparer ? comparer(Items[I], other.Items[I])
                                  : std::get<I>(items_) == std::get<I>(other.items_);
      return equal && EqualsFrom<I + 1>(other, comparer);
    }
  }

  template <std::size_t I>
  bool ElementEquals(const std::any& element, const ItemEqualityComparer& comparer) const {
    if (comparer) return comparer(Items[I], element);
    const auto* value = std::any_cast<std::tuple_element_t<I, ItemTypes>>(&element);
    return value != nullptr && std::get<I>(items_) == *value;
  }

  std::tuple<Ts...> items_;
};

// Home of the factory only.
template <>
class Tuple<> {
 public:
  template <class T1>
  static Tuple<std::decay_t<T1>> Create(T1&& item1) {
    return Tuple<std::decay_t<T1>>(std::forward<T1>(item1));
  }
  template <class T1, class T2>
  static Tuple<std::decay_t<T1>, std::decay_t<T2>> Create(T1&& item1, T2&& item2) {
    return Tuple<std::decay_t<T1>, std::decay_t<T2>>(std::forward<T1>(item1), std::forward<T2>(item2));
  }
  template <class T1, class T2, class T3>
  static Tuple<std::decay_t<T1>, std::decay_t<T2>, std::decay_t<T3>> Create(T1&& item1, T2&& item2, T3&& item3) {
    return Tuple<std::decay_t<T1>, std::decay_t<T2>, std::decay_t<T3>>(
        std::forward<T1>(item1), std::forward<T2>(item2), std::forward<T3>(item3));
  }
};

template <class T>
inline constexpr bool kIsTuple = false;
template <class... Ts>
inline constexpr bool kIsTuple<Tuple<Ts...>> = sizeof...(Ts) > 0;

}  // namespace foundation

// Every tuple hashes to 0, as the tuple-keyed tables expect.
template <class... Ts>
struct std::hash<foundation::Tuple<Ts...>> {
  std::size_t operator()(const foundation::Tuple<Ts...>&) const noexcept { return 0; }
};
