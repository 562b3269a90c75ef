#pragma once
// The few platform failures the framework raises besides its own: a table's duplicate key,
// a failed type conversion, an operation a converter does not offer.
#include <stdexcept>
#include <string>

namespace ApiCore {

class ArgumentException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class InvalidCastException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class NotImplementedException : public std::runtime_error {
 public:
  explicit NotImplementedException(const std::string& message = "The method or operation is not implemented.")
      : std::runtime_error(message) {}
};

}  // namespace ApiCore
