#pragma once
#include <cmath>
#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <ranges>
#include <type_traits>
#include <utility>

#include "foundation/rules/common/Sequence.h"

// The decision library's own sequence helpers. They never modify their inputs.
namespace RuleBaseSystem::Common::LinqExtensions {

namespace detail {

template <class T>
struct IsStdFunction : std::false_type {};
template <class R, class... A>
struct IsStdFunction<std::function<R(A...)>> : std::true_type {};

// Predicates that can be "not given": function pointers and std::function.
template <class F>
bool IsGiven(const F& f) {
  if constexpr (std::is_pointer_v<F> || IsStdFunction<F>::value) {
    return static_cast<bool>(f);
  } else {
    return true;
  }
}

template <class T>
bool ElementEquals(const T& a, const T& b) {
  if constexpr (std::is_floating_point_v<T>) {
    return a == b || (std::isnan(a) && std::isnan(b));
  } else {
    return a == b;
  }
}

template <class R>
using Value = std::ranges::range_value_t<R>;

}  // namespace detail

// The first element for which the predicate holds (the first element when no predicate is given);
// the element type's default value when nothing matches.
template <std::ranges::input_range R, class Predicate>
  requires std::predicate<Predicate&, std::ranges::range_reference_t<R>>
detail::Value<R> SafeFirstOrDefault(R&& source, Predicate predicate) {
  const bool given = detail::IsGiven(predicate);
  for (auto&& element : source) {
    if (!given || std::invoke(predicate, element)) return element;
  }
  return detail::Value<R>{};
}

template <std::ranges::input_range R>
detail::Value<R> SafeFirstOrDefault(R&& source) {
  for (auto&& element : source) return element;
  return detail::Value<R>{};
}

// Pairs up elements at equal positions; ends as soon as either input ends. The second input is
// only advanced once the first has given an element. Each walk restarts both inputs.
template <std::ranges::viewable_range R1, std::ranges::viewable_range R2, class Selector>
  requires std::ranges::input_range<R1> && std::ranges::input_range<R2>
auto Zip(R1&& first, R2&& second, Selector resultSelector) {
  using First = std::views::all_t<R1>;
  using Second = std::views::all_t<R2>;
  using Result = std::remove_cvref_t<std::invoke_result_t<Selector&, std::ranges::range_reference_t<First>,
                                                          std::ranges::range_reference_t<Second>>>;
  struct Inputs {
    First first;
    Second second;
  };
  auto inputs = std::make_shared<Inputs>(
      Inputs{std::views::all(std::forward<R1>(first)), std::views::all(std::forward<R2>(second))});
  using Seq = Sequence<Result>;
  return Seq(typename Seq::Factory([inputs, resultSelector] {
    using It1 = std::ranges::iterator_t<First>;
    using It2 = std::ranges::iterator_t<Second>;
    struct Walk {
      std::optional<It1> a;
      std::optional<It2> b;
      bool done = false;
    };
    auto walk = std::make_shared<Walk>();
    return typename Seq::Cursor([inputs, resultSelector, walk]() mutable -> std::optional<Result> {
      if (walk->done) return std::nullopt;
      if (walk->a) {
        ++*walk->a;
      } else {
        walk->a.emplace(std::ranges::begin(inputs->first));
      }
      if (*walk->a == std::ranges::end(inputs->first)) {
        walk->done = true;
        return std::nullopt;
      }
      if (walk->b) {
        ++*walk->b;
      } else {
        walk->b.emplace(std::ranges::begin(inputs->second));
      }
      if (*walk->b == std::ranges::end(inputs->second)) {
        walk->done = true;
        return std::nullopt;
      }
      return std::invoke(resultSelector, **walk->a, **walk->b);
    });
  }));
}

template <std::ranges::viewable_range R1, std::ranges::viewable_range R2>
  requires std::ranges::input_range<R1> && std::ranges::input_range<R2>
auto Zip(R1&& first, R2&& second) {
  using A = std::ranges::range_value_t<R1>;
  using B = std::ranges::range_value_t<R2>;
  return Zip(std::forward<R1>(first), std::forward<R2>(second),
             [](const A& a, const B& b) { return std::pair<A, B>(a, b); });
}

// Calls the action for each element in order; an action of two arguments also gets the index.
template <std::ranges::input_range R, class Action>
void ForEach(R&& source, Action action) {
  if constexpr (std::invocable<Action&, std::ranges::range_reference_t<R>>) {
    for (auto&& element : source) std::invoke(action, element);
  } else {
    static_assert(std::invocable<Action&, std::ranges::range_reference_t<R>, int>,
                  "the action takes an element, or an element and its index");
    int index = 0;
    for (auto&& element : source) std::invoke(action, element, index++);
  }
}

// (index, element) pairs. The counter belongs to the returned sequence, not to a walk: walking
// the same result again carries on numbering where the last walk stopped.
template <std::ranges::viewable_range R>
  requires std::ranges::input_range<R>
auto WithIndex(R&& source) {
  using T = std::ranges::range_value_t<R>;
  using View = std::views::all_t<R>;
  using Seq = Sequence<std::pair<int, T>>;
  auto input = std::make_shared<View>(std::views::all(std::forward<R>(source)));
  auto counter = std::make_shared<int>(0);
  return Seq(typename Seq::Factory([input, counter] {
    using It = std::ranges::iterator_t<View>;
    auto it = std::make_shared<std::optional<It>>();
    return typename Seq::Cursor([input, counter, it]() -> std::optional<std::pair<int, T>> {
      if (*it) {
        ++**it;
      } else {
        it->emplace(std::ranges::begin(*input));
      }
      if (**it == std::ranges::end(*input)) return std::nullopt;
      return std::pair<int, T>((*counter)++, ***it);
    });
  }));
}

// Position of the first element for which the predicate holds; -1 when there is none.
template <std::ranges::input_range R, class Predicate>
  requires std::predicate<Predicate&, std::ranges::range_reference_t<R>>
int IndexOf(R&& source, Predicate predicate) {
  int index = 0;
  for (auto&& element : source) {
    if (std::invoke(predicate, element)) return index;
    ++index;
  }
  return -1;
}

// Position of the first element equal to the value (not-a-number floats count as equal);
// -1 when there is none.
template <std::ranges::input_range R>
int IndexOf(R&& source, const std::type_identity_t<detail::Value<R>>& value) {
  int index = 0;
  for (auto&& element : source) {
    if (detail::ElementEquals<detail::Value<R>>(element, value)) return index;
    ++index;
  }
  return -1;
}

}  // namespace RuleBaseSystem::Common::LinqExtensions
