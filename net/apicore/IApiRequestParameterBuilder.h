/*
 * Takes a request model's fields one at a time, with one operation for each place a value can go;
 * ParameterAttribute::Apply picks which one is called.
 */
#pragma once
#include <string>

#include "net/apicore/ApiModel.h"

namespace ApiCore {

class IApiRequestParameterBuilder {
 public:
  virtual ~IApiRequestParameterBuilder() = default;
  virtual void SetPathParameter(const std::string& name, const Object& value) = 0;
  virtual void AddHeader(const std::string& name, const Object& value) = 0;
  virtual void AddQueryParameter(const std::string& name, const Object& value) = 0;
  virtual void AddFormField(const std::string& name, const Object& value) = 0;
};

}  // namespace ApiCore
