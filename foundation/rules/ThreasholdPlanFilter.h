#pragma once
#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <utility>

#include "foundation/rules/FunctorPlanFilter.h"
#include "foundation/rules/PlanFilter.h"

namespace RuleBaseSystem {

namespace detail {
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
}  // namespace detail

// A plan is comparable with a threshold when plan.CompareTo(threshold) gives a negative, zero or
// positive result. A threshold held by a shared pointer is compared through it.
template <class TPlan, class T>
concept ComparableWith = requires(const TPlan& plan, const T& threashold) {
  { plan.CompareTo(threashold) } -> std::convertible_to<int>;
};

template <class TPlan, class T>
concept ThreasholdComparable =
    ComparableWith<TPlan, T> || (detail::IsSharedPtr<T>::value && ComparableWith<TPlan, typename T::element_type>);

// Keeps the plans that compare below the threshold. Its static shortcuts build predicate filters
// for the other comparisons.
template <PlanType TPlan, class T = void>
class ThreasholdPlanFilter : public PlanFilter<TPlan> {
  static_assert(ThreasholdComparable<TPlan, T>, "the plan type must be comparable with the threshold type");

 public:
  enum class CompareMethod {
    Equals = 0,
    GreaterThan = 1,
    GreaterThanOrEquals = 2,
    LessThan = 3,
    LessThanOrEquals = 4,
  };
  using Predicate = typename FunctorPlanFilter<TPlan>::Predicate;
  using Builder = std::function<Predicate(const T& threashold)>;
  using FilterPtr = std::shared_ptr<FunctorPlanFilter<TPlan>>;

  const T& threashold() const { return threashold_; }

  // Each returns no filter when its comparison has no builder.
  static FilterPtr Equals(const T& threashold) { return CreateFilter(CompareMethod::Equals, threashold); }
  static FilterPtr GreaterThan(const T& threashold) { return CreateFilter(CompareMethod::GreaterThan, threashold); }
  static FilterPtr GreaterThanOrEquals(const T& threashold) {
    return CreateFilter(CompareMethod::GreaterThanOrEquals, threashold);
  }
  static FilterPtr LessThan(const T& threashold) { return CreateFilter(CompareMethod::LessThan, threashold); }
  static FilterPtr LessThanOrEquals(const T& threashold) {
    return CreateFilter(CompareMethod::LessThanOrEquals, threashold);
  }

  // Negative, zero or positive as the plan compares with the threshold; everything is above a
  // threshold that is none.
  static int Compare(const TPlan& plan, const T& threashold) {
    if constexpr (ComparableWith<TPlan, T>) {
      return static_cast<int>(plan.CompareTo(threashold));
    } else {
      if (!threashold) return 1;
      return static_cast<int>(plan.CompareTo(*threashold));
    }
  }

 protected:
  explicit ThreasholdPlanFilter(T threashold) : threashold_(std::move(threashold)) {}

  void Setthreashold(T threashold) { threashold_ = std::move(threashold); }

  bool Evaluate(const std::shared_ptr<TPlan>& plan) override { return plan && Compare(*plan, threashold_) < 0; }

 private:
  static const std::map<CompareMethod, Builder>& Builders() {
    static const std::map<CompareMethod, Builder> builders = [] {
      const auto by = [](auto accepts) {
        return Builder([accepts](const T& threashold) {
          return Predicate([accepts, threashold](const std::shared_ptr<TPlan>& plan) {
            return plan && accepts(Compare(*plan, threashold));
          });
        });
      };
      return std::map<CompareMethod, Builder>{
          {CompareMethod::Equals, by([](int c) { return c == 0; })},
          {CompareMethod::GreaterThan, by([](int c) { return c > 0; })},
          {CompareMethod::GreaterThanOrEquals, by([](int c) { return c >= 0; })},
          {CompareMethod::LessThan, by([](int c) { return c < 0; })},
          {CompareMethod::LessThanOrEquals, by([](int c) { return c <= 0; })},
      };
    }();
    return builders;
  }

  static FilterPtr CreateFilter(CompareMethod method, const T& threashold) {
    const auto& builders = Builders();
    const auto found = builders.find(method);
    if (found == builders.end()) return nullptr;
    return std::make_shared<FunctorPlanFilter<TPlan>>(found->second(threashold));
  }

  T threashold_;
};

// The threshold is itself a plan.
template <PlanType TPlan>
class ThreasholdPlanFilter<TPlan, void> : public ThreasholdPlanFilter<TPlan, std::shared_ptr<TPlan>> {
 public:
  explicit ThreasholdPlanFilter(std::shared_ptr<TPlan> threashold)
      : ThreasholdPlanFilter<TPlan, std::shared_ptr<TPlan>>(std::move(threashold)) {}
};

}  // namespace RuleBaseSystem
