#pragma once
#include <memory>
#include <optional>

#include "foundation/rules/IPlanFilter.h"

namespace RuleBaseSystem {

// Keeps, lazily and in order, the plans that Evaluate accepts; the base accepts every plan.
template <PlanType TPlan>
class PlanFilter : public IPlanFilter<TPlan>, public std::enable_shared_from_this<PlanFilter<TPlan>> {
 public:
  using PlanSequence = Common::Sequence<std::shared_ptr<TPlan>>;

  PlanSequence Filter(PlanSequence plans) final {
    // A filter held by a shared pointer stays alive as long as the filtered sequence.
    auto keepAlive = this->weak_from_this().lock();
    PlanFilter* self = this;
    return PlanSequence(typename PlanSequence::Factory([plans, keepAlive, self] {
      auto walk = std::make_shared<std::optional<typename PlanSequence::iterator>>();
      return typename PlanSequence::Cursor(
          [plans, keepAlive, self, walk]() -> std::optional<std::shared_ptr<TPlan>> {
            if (*walk) {
              ++**walk;
            } else {
              walk->emplace(plans.begin());
            }
            auto& it = **walk;
            while (it != plans.end() && !self->Evaluate(*it)) ++it;
            if (it == plans.end()) return std::nullopt;
            return *it;
          });
    }));
  }

 protected:
  virtual bool Evaluate(const std::shared_ptr<TPlan>&) { return true; }
};

}  // namespace RuleBaseSystem
