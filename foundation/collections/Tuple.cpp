/*
 * Implements the parts of the tuple base that don't depend on item types: checked access, text
 * building, type names and the shared comparison error.
 */
#include "foundation/collections/Tuple.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace foundation {

const std::any& TupleBase::operator[](int index) const {
  if (index < 0 || index >= Length()) throw std::out_of_range("tuple index out of range");
  return Items[static_cast<std::size_t>(index)];
}

std::string TupleBase::ToString(const std::vector<std::string>& itemTexts) {
  std::string joined;
  for (std::size_t i = 0; i < itemTexts.size(); ++i) {
    if (i > 0) joined += ", ";
    joined += itemTexts[i];
  }
  return "[Tuple (" + joined + ")]";
}

std::string TupleBase::TypeName(const std::type_info& type) {
  int status = 0;
  // The demangler allocates its result with malloc, so the owning pointer must release it with
  // free rather than delete.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  // A name that can't be demangled falls back to the raw one.
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

void TupleBase::ThrowTypeError() { throw std::invalid_argument("Type Error"); }

}  // namespace foundation
