#pragma once
#include <string_view>

namespace ApiCore {

// The declaration of a call class: its path and, rarely, its method. A call class declares
//   static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/weapons/sell.json"};
class ApiAttribute {
 public:
  constexpr explicit ApiAttribute(std::string_view path, std::string_view method = {}) : path_(path), method_(method) {}
  constexpr std::string_view Path() const { return path_; }
  // Empty: the framework's method (POST).
  constexpr std::string_view Method() const { return method_; }

 private:
  std::string_view path_;
  std::string_view method_;
};

}  // namespace ApiCore
