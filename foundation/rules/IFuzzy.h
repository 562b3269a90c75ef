#pragma once

namespace RuleBaseSystem {

// A proposal that carries how sure it is.
class IFuzzy {
 public:
  virtual ~IFuzzy() = default;
  virtual float certainty() const = 0;
};

}  // namespace RuleBaseSystem
