/*
 * Supplies the default behaviour of plans: identity equality, a type-checked view of themselves,
 * and a printable name taken from the demangled C++ type.
 */
#include "foundation/rules/Plan.h"

#include <cxxabi.h>

#include <cstddef>
#include <cstdlib>
#include <memory>

namespace RuleBaseSystem {

bool Plan::Equals(const IPlan* other) const { return other == this; }

PlanPtr Plan::ValidatePlan(PlanTypeTest isRequestedType) {
  if (!isRequestedType(*this)) return nullptr;
  // Shares ownership with the existing holders; a plan not held by a shared_ptr yields null here
  // instead of throwing.
  return weak_from_this().lock();
}

std::string Plan::ToString() const { return TypeName(typeid(*this), true); }

std::string Plan::TypeName(const std::type_info& type, bool qualified) {
  int status = 0;
  // The demangler allocates its result with malloc, hence free as the deleter.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  if (!qualified) {
    const auto templateStart = name.find('<');
    // Searching back from the first '<' ignores scopes inside template arguments: A::B<C::D>
    // becomes B<C::D>.
    const auto lastScope = name.rfind("::", templateStart);
    if (lastScope != std::string::npos) name.erase(0, lastScope + 2);
    return name;
  }
  std::string dotted;
  dotted.reserve(name.size());
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (name.compare(i, 2, "::") == 0) {
      dotted += '.';
      // Steps over the second colon, so A::B becomes A.B.
      ++i;
    } else {
      dotted += name[i];
    }
  }
  return dotted;
}

}  // namespace RuleBaseSystem
