#pragma once
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <typeinfo>
#include <vector>

namespace ApiCore {

using Bytes = std::vector<std::uint8_t>;

// The plain object type: a value of any shape. As a call's request model it means "no
// request data"; as a filter's model type it accepts every model; as a reply's message it
// keeps the reply's value as it stands.
using Object = nlohmann::ordered_json;

// Polymorphic root of the framework's models, so that a model seen through its base type
// (a filter of the bare envelope seeing a typed reply) is found by a checked cast.
class ApiModel {
 public:
  virtual ~ApiModel() = default;
};

// The readable name of a type, for failure messages ("Ostrel::Network::Models::EntityUser").
std::string TypeName(const std::type_info& type);
template <class T>
std::string TypeName() {
  return TypeName(typeid(T));
}

}  // namespace ApiCore
