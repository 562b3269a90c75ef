/*
 * Applies a filter from the side of the range, passing lazy sequences straight on and converting
 * other ranges first.
 */
#pragma once
#include <concepts>
#include <memory>
#include <ranges>
#include <type_traits>
#include <utility>

#include "foundation/rules/IPlanFilter.h"

namespace RuleBaseSystem::PlanFilterExtensions {

// filter.Filter(plans), for a lazy sequence of plans or any other range of them.
template <std::ranges::input_range R, PlanType TPlan>
Common::Sequence<std::shared_ptr<TPlan>> FilterBy(R&& plans, IPlanFilter<TPlan>& filter) {
  using PlanSequence = Common::Sequence<std::shared_ptr<TPlan>>;
  // Stripping const and reference lets an lvalue or const PlanSequence skip the conversion too.
  if constexpr (std::same_as<std::remove_cvref_t<R>, PlanSequence>) {
    return filter.Filter(std::forward<R>(plans));
  } else {
    return filter.Filter(PlanSequence::From(std::forward<R>(plans)));
  }
}

template <std::ranges::input_range R, class Filter>
auto FilterBy(R&& plans, const std::shared_ptr<Filter>& filter) {
  // The pointer must not be null. Dereferencing it lets TPlan be deduced from the filter's
  // IPlanFilter base, which a shared_ptr argument would not allow.
  return FilterBy(std::forward<R>(plans), *filter);
}

}  // namespace RuleBaseSystem::PlanFilterExtensions
