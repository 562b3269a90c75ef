#pragma once
// Small sequence operations the standard algorithms lack. Searches that find nothing answer
// -1 or the element type's value-initialised default instead of failing. The lazy ones
// (WithIndex, Zip, Trim, Distinct) hold their source as a view (a reference to an lvalue
// container, or the moved-in rvalue) and walk it again each time they are iterated.
#include <concepts>
#include <cstddef>
#include <functional>
#include <iterator>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Utility {

// Equality taken from a function. Every element hashes to 0, so a hashed consumer ends up
// comparing each element with every kept one through the function.
template <class T>
class LambdaEqualityComparer {
 public:
  explicit LambdaEqualityComparer(std::function<bool(const T&, const T&)> comparer)
      : comparer(std::move(comparer)) {}

  bool Equals(const T& x, const T& y) const { return comparer(x, y); }
  int GetHashCode(const T&) const { return 0; }

  // Lets the comparer serve as the key-equal and hasher of the standard hashed containers.
  bool operator()(const T& x, const T& y) const { return Equals(x, y); }
  struct Hasher {
    std::size_t operator()(const T&) const { return 0; }
  };

 private:
  std::function<bool(const T&, const T&)> comparer;
};

// Lazy sequence of (position from 0, element).
template <std::ranges::view V>
  requires std::ranges::input_range<V>
class WithIndexView : public std::ranges::view_interface<WithIndexView<V>> {
 public:
  explicit WithIndexView(V base) : base_(std::move(base)) {}

  class Iterator {
   public:
    using value_type = std::pair<int, std::ranges::range_reference_t<V>>;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    Iterator(std::ranges::iterator_t<V> current, std::ranges::sentinel_t<V> end)
        : current_(std::move(current)), end_(std::move(end)) {}

    value_type operator*() const { return value_type(index_, *current_); }
    Iterator& operator++() {
      ++current_;
      ++index_;
      return *this;
    }
    void operator++(int) { ++*this; }
    friend bool operator==(const Iterator& it, std::default_sentinel_t) { return it.current_ == it.end_; }

   private:
    std::ranges::iterator_t<V> current_{};
    std::ranges::sentinel_t<V> end_{};
    int index_ = 0;
  };

  Iterator begin() { return Iterator(std::ranges::begin(base_), std::ranges::end(base_)); }
  std::default_sentinel_t end() const { return {}; }

 private:
  V base_;
};

// Lazy sequence of the elements of two sequences taken in step, ending with the shorter.
// With a result function it yields the function's results, otherwise (first, second) pairs.
template <std::ranges::view V1, std::ranges::view V2, class F>
  requires std::ranges::input_range<V1> && std::ranges::input_range<V2> &&
           std::regular_invocable<F&, std::ranges::range_reference_t<V1>, std::ranges::range_reference_t<V2>>
class ZipView : public std::ranges::view_interface<ZipView<V1, V2, F>> {
 public:
  ZipView(V1 first, V2 second, F resultSelector)
      : first_(std::move(first)), second_(std::move(second)), resultSelector_(std::move(resultSelector)) {}

  class Iterator {
   public:
    using reference =
        std::invoke_result_t<F&, std::ranges::range_reference_t<V1>, std::ranges::range_reference_t<V2>>;
    using value_type = std::remove_cvref_t<reference>;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    explicit Iterator(ZipView* parent)
        : parent_(parent),
          first_(std::ranges::begin(parent->first_)),
          firstEnd_(std::ranges::end(parent->first_)),
          second_(std::ranges::begin(parent->second_)),
          secondEnd_(std::ranges::end(parent->second_)) {}

    reference operator*() const { return std::invoke(parent_->resultSelector_, *first_, *second_); }
    Iterator& operator++() {
      ++first_;
      ++second_;
      return *this;
    }
    void operator++(int) { ++*this; }
    friend bool operator==(const Iterator& it, std::default_sentinel_t) {
      return it.first_ == it.firstEnd_ || it.second_ == it.secondEnd_;
    }

   private:
    ZipView* parent_ = nullptr;
    std::ranges::iterator_t<V1> first_{};
    std::ranges::sentinel_t<V1> firstEnd_{};
    std::ranges::iterator_t<V2> second_{};
    std::ranges::sentinel_t<V2> secondEnd_{};
  };

  Iterator begin() { return Iterator(this); }
  std::default_sentinel_t end() const { return {}; }

 private:
  V1 first_;
  V2 second_;
  F resultSelector_;
};

// Makes the (first, second) pairs of the two-argument Zip; the pair holds what the sources'
// iterators give (references into lvalue containers).
struct ZipPair {
  template <class A, class B>
  std::pair<A, B> operator()(A&& a, B&& b) const {
    return std::pair<A, B>(std::forward<A>(a), std::forward<B>(b));
  }
};

// Lazy sequence of the elements that pass a test made afresh for each walk. The test is a
// function object copied into each iterator, so tests that remember what they saw (Distinct)
// start clean every time.
template <std::ranges::view V, class Test>
  requires std::ranges::input_range<V> && std::predicate<Test&, std::ranges::range_reference_t<V>>
class FilterView : public std::ranges::view_interface<FilterView<V, Test>> {
 public:
  FilterView(V base, Test test) : base_(std::move(base)), test_(std::move(test)) {}

  class Iterator {
   public:
    using value_type = std::ranges::range_value_t<V>;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    Iterator(std::ranges::iterator_t<V> current, std::ranges::sentinel_t<V> end, Test test)
        : current_(std::move(current)), end_(std::move(end)), test_(std::move(test)) {
      Settle();
    }

    std::ranges::range_reference_t<V> operator*() const { return *current_; }
    Iterator& operator++() {
      ++current_;
      Settle();
      return *this;
    }
    void operator++(int) { ++*this; }
    friend bool operator==(const Iterator& it, std::default_sentinel_t) { return it.current_ == it.end_; }

   private:
    void Settle() {
      while (current_ != end_ && !std::invoke(test_, *current_)) ++current_;
    }

    std::ranges::iterator_t<V> current_{};
    std::ranges::sentinel_t<V> end_{};
    Test test_;
  };

  Iterator begin() { return Iterator(std::ranges::begin(base_), std::ranges::end(base_), test_); }
  std::default_sentinel_t end() const { return {}; }

 private:
  V base_;
  Test test_;
};

// Passes an element when it differs from every element passed before it.
template <class T>
class FirstOfEachGroup {
 public:
  explicit FirstOfEachGroup(LambdaEqualityComparer<T> comparer) : comparer_(std::move(comparer)) {}

  bool operator()(const T& element) {
    for (const T& kept : kept_) {
      if (comparer_.Equals(kept, element)) return false;
    }
    kept_.push_back(element);
    return true;
  }

 private:
  LambdaEqualityComparer<T> comparer_;
  std::vector<T> kept_;
};

namespace detail {
// Predicates that can be null: an empty std::function or a null function pointer.
template <class P>
inline constexpr bool kNullablePredicate = std::is_pointer_v<P>;
template <class Signature>
inline constexpr bool kNullablePredicate<std::function<Signature>> = true;
}  // namespace detail

class LinqExtensions {
  template <class R>
  using Element = std::ranges::range_value_t<R>;
  template <class R>
  using Reference = std::ranges::range_reference_t<R>;

 public:
  // Position of the first element for which the predicate holds; -1 when none.
  template <std::ranges::input_range R, class Pred>
    requires std::predicate<Pred&, Reference<R>>
  static int IndexOf(R&& source, Pred predicate) {
    int index = 0;
    for (auto&& element : source) {
      if (std::invoke(predicate, element)) return index;
      ++index;
    }
    return -1;
  }

  // Position of the first element whose own equality says it equals the value; -1 when none.
  template <std::ranges::input_range R, class V>
    requires(!std::predicate<const V&, Reference<R>>) && requires(const Element<R>& e, const V& v) {
      { e == v } -> std::convertible_to<bool>;
    }
  static int IndexOf(R&& source, const V& value) {
    return IndexOf(std::forward<R>(source), [&value](const Element<R>& element) { return element == value; });
  }

  template <std::ranges::input_range R, class Action>
    requires std::invocable<Action&, Reference<R>>
  static void ForEach(R&& source, Action action) {
    for (auto&& element : source) std::invoke(action, element);
  }

  // The action receives each element and its position from 0.
  template <std::ranges::input_range R, class Action>
    requires std::invocable<Action&, Reference<R>, int>
  static void ForEach(R&& source, Action action) {
    int index = 0;
    for (auto&& element : source) std::invoke(action, element, index++);
  }

  // The first element, or the element type's default for an empty sequence.
  template <std::ranges::input_range R>
  static Element<R> SafeFirstOrDefault(R&& source) {
    for (auto&& element : source) return element;
    return Element<R>();
  }

  template <std::ranges::input_range R>
  static Element<R> SafeFirstOrDefault(R&& source, std::nullptr_t) {
    return SafeFirstOrDefault(std::forward<R>(source));
  }

  // The first element for which the predicate holds (the first element when the predicate is
  // an empty function or a null pointer); the element type's default when nothing matches.
  template <std::ranges::input_range R, class Pred>
    requires std::predicate<Pred&, Reference<R>>
  static Element<R> SafeFirstOrDefault(R&& source, Pred predicate) {
    if constexpr (detail::kNullablePredicate<Pred>) {
      if (!predicate) return SafeFirstOrDefault(std::forward<R>(source));
    }
    for (auto&& element : source) {
      if (std::invoke(predicate, element)) return element;
    }
    return Element<R>();
  }

  template <std::ranges::viewable_range R>
    requires std::ranges::input_range<R>
  static auto WithIndex(R&& source) {
    return WithIndexView<std::views::all_t<R>>(std::views::all(std::forward<R>(source)));
  }

  template <std::ranges::viewable_range R1, std::ranges::viewable_range R2>
    requires std::ranges::input_range<R1> && std::ranges::input_range<R2>
  static auto Zip(R1&& first, R2&& second) {
    return Zip(std::forward<R1>(first), std::forward<R2>(second), ZipPair{});
  }

  template <std::ranges::viewable_range R1, std::ranges::viewable_range R2, class F>
    requires std::ranges::input_range<R1> && std::ranges::input_range<R2>
  static auto Zip(R1&& first, R2&& second, F resultSelector) {
    return ZipView<std::views::all_t<R1>, std::views::all_t<R2>, F>(
        std::views::all(std::forward<R1>(first)), std::views::all(std::forward<R2>(second)),
        std::move(resultSelector));
  }

  // Drops the elements equal to the element type's default (null pointers, zero numbers and
  // enumerations, empty optionals).
  template <std::ranges::viewable_range R>
    requires std::ranges::input_range<R> && std::equality_comparable<Element<R>>
  static auto Trim(R&& source) {
    auto notDefault = [](const Element<R>& element) { return !(element == Element<R>()); };
    return FilterView<std::views::all_t<R>, decltype(notDefault)>(std::views::all(std::forward<R>(source)),
                                                                  notDefault);
  }

  // Keeps the first element of each group of elements that the comparison calls equal, in order.
  template <std::ranges::viewable_range R, class Compare>
    requires std::ranges::input_range<R> && std::predicate<Compare&, const Element<R>&, const Element<R>&>
  static auto Distinct(R&& source, Compare comparison) {
    using T = Element<R>;
    FirstOfEachGroup<T> test{LambdaEqualityComparer<T>(std::move(comparison))};
    return FilterView<std::views::all_t<R>, FirstOfEachGroup<T>>(std::views::all(std::forward<R>(source)),
                                                                 std::move(test));
  }

  // Keeps the first element of each group of elements whose keys are equal (by the key's ==).
  template <std::ranges::viewable_range R, class KeyOf>
    requires std::ranges::input_range<R> && std::regular_invocable<KeyOf&, const Element<R>&> &&
             (!std::invocable<KeyOf&, const Element<R>&, const Element<R>&>)
  static auto Distinct(R&& source, KeyOf keyOf) {
    return Distinct(std::forward<R>(source), [keyOf = std::move(keyOf)](const Element<R>& x, const Element<R>& y) {
      return std::invoke(keyOf, x) == std::invoke(keyOf, y);
    });
  }

  // Copies every key of `addHash` with its value into `target`, in `addHash`'s order, replacing
  // the values of keys already there. A null source, a source that is not an object, or the
  // target itself leaves the target unchanged.
  static void Merge(nlohmann::ordered_json& target, const nlohmann::ordered_json* addHash);
};

}  // namespace Utility
