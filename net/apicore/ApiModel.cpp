/*
 * Demangles C++ type names for messages, falling back to the raw name when demangling fails.
 */
#include "net/apicore/ApiModel.h"

#include <cxxabi.h>

#include <cstdlib>

namespace ApiCore {

std::string TypeName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : type.name();
  // The demangled buffer is malloc'd and owned by the caller; the name is already copied, and
  // freeing null is harmless.
  std::free(demangled);
  return name;
}

}  // namespace ApiCore
