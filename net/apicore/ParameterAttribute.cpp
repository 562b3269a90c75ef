/*
 * Routes one request field to the builder operation for its parameter type, passing the value on
 * unchanged, so checks and exceptions come from the builder.
 */
#include "net/apicore/ParameterAttribute.h"

namespace ApiCore {

void ParameterAttribute::Apply(IApiRequestParameterBuilder& builder, const std::string& fieldName, const Object& value) const {
  // A default attribute has no name, so a field weapon_ids is sent as the form field "weapon_ids".
  const std::string& name = name_.empty() ? fieldName : name_;
  switch (type_) {
    case ParameterType::Path:
      builder.SetPathParameter(name, value);
      break;
    case ParameterType::Header:
      builder.AddHeader(name, value);
      break;
    case ParameterType::Query:
      builder.AddQueryParameter(name, value);
      break;
    case ParameterType::Form:
      builder.AddFormField(name, value);
      break;
  }
}

}  // namespace ApiCore
