#pragma once
#include <exception>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "net/apicore/exception/ExceptionCategory.h"

namespace ApiCore {
class IApi;
}

namespace ApiCore::Exception {

// Base of the framework's failures: a category and the class of the call it concerns.
class ApiException : public std::runtime_error {
 public:
  ApiException(ExceptionCategory category, const std::type_info* apiType, const std::string& message,
               std::exception_ptr inner = nullptr)
      : std::runtime_error(message), category_(category), apiType_(apiType), inner_(std::move(inner)) {}

  ExceptionCategory Category() const { return category_; }
  // The call's class; null when the failure names none.
  const std::type_info* ApiType() const { return apiType_; }
  const std::exception_ptr& InnerException() const { return inner_; }

 private:
  ExceptionCategory category_;
  const std::type_info* apiType_;
  std::exception_ptr inner_;
};

}  // namespace ApiCore::Exception
