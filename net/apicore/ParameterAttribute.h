#pragma once
#include "platform/Fields.h"
// Where a request model's field goes. A request model lists its fields once:
//
//   struct SellRequest {
//     std::optional<std::vector<std::string>> weapon_ids;
//     static auto Parameters() {
//       return std::make_tuple(ApiCore::Parameter("weapon_ids", &SellRequest::weapon_ids,
//                                                 {ApiCore::ParameterType::Form, "message[weapon_ids]"}));
//     }
//   };
//
// Field values: text, integers, bool, floats, enumerations (their integer), std::optional of
// those (left out when empty) and std::vector of those (arrays). A value that is null (an empty
// optional) is left out entirely.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "net/apicore/ApiModel.h"
#include "net/apicore/IApiRequestParameterBuilder.h"

namespace ApiCore {

enum class ParameterType { Header = 0, Path = 1, Query = 2, Form = 3 };

class ParameterAttribute {
 public:
  static constexpr ParameterType DEFAULT_PARAMETER_TYPE = ParameterType::Form;

  ParameterAttribute() = default;
  ParameterAttribute(ParameterType type, std::string name = {}) : type_(type), name_(std::move(name)) {}  // NOLINT

  ParameterType Type() const { return type_; }
  // The wire name; empty means the field's own name.
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // Sends the value to the builder operation of this attribute's kind under its wire name.
  void Apply(IApiRequestParameterBuilder& builder, const std::string& fieldName, const Object& value) const;

 private:
  ParameterType type_ = DEFAULT_PARAMETER_TYPE;
  std::string name_;
};

template <class Owner, class Member>
struct ParameterInfo {
  using OwnerType = Owner;
  using MemberType = Member;
  std::string_view fieldName;
  Member Owner::*member;
  std::optional<ParameterAttribute> attribute;  // none: a form field under its own name
};

template <class Owner, class Member>
ParameterInfo<Owner, Member> Parameter(std::string_view fieldName, Member Owner::*member) {
  return {fieldName, member, std::nullopt};
}
template <class Owner, class Member>
ParameterInfo<Owner, Member> Parameter(std::string_view fieldName, Member Owner::*member, ParameterAttribute attribute) {
  return {fieldName, member, std::move(attribute)};
}

template <class T>
concept RequestModel = requires { T::Parameters(); };

namespace parameter_detail {

using platform::IsOptional;
using platform::IsVector;

// The value of a field as the builder takes it; null for "left out".
template <class T>
Object ToValue(const T& value) {
  if constexpr (IsOptional<T>::value) {
    return value ? ToValue(*value) : Object();
  } else if constexpr (IsVector<T>::value) {
    Object array = Object::array();
    for (const auto& element : value) array.push_back(ToValue(element));
    return array;
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<std::underlying_type_t<T>>(value);
  } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, bool> || std::is_arithmetic_v<T> ||
                       std::is_same_v<T, Object>) {
    return value;
  } else {
    static_assert(!sizeof(T*), "request fields are text, numbers, bool, enumerations, optionals and lists of them");
  }
}

}  // namespace parameter_detail

// Calls fn(fieldName, attribute or null, value) for every field of the model, in order.
template <RequestModel T, class Fn>
void ForEachParameter(const T& model, Fn&& fn) {
  static const auto parameters = T::Parameters();
  std::apply(
      [&](const auto&... parameter) {
        (fn(parameter.fieldName, parameter.attribute ? &*parameter.attribute : nullptr,
            parameter_detail::ToValue(model.*(parameter.member))),
         ...);
      },
      parameters);
}

}  // namespace ApiCore
