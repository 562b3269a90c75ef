#pragma once
// One description of a plain record's stored fields, shared by every reader and writer
// (local record bodies, wire models). A record lists its fields once:
//
//   struct UserRecord {
//     int32_t user_id = 0;
//     std::string name;
//     static constexpr auto Fields() {
//       return std::make_tuple(platform::Field("user_id", &UserRecord::user_id),
//                              platform::Field("name", &UserRecord::name));
//     }
//   };
//
// Member types a reader must accept: bool, integers, float, double, std::string, enumerations
// (stored as their integer), std::optional of those, std::vector of any of them, and nested
// described records. Readers decide their own key-matching and null rules.
#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

template <class Owner, class Member>
struct FieldInfo {
  using OwnerType = Owner;
  using MemberType = Member;
  std::string_view name;
  Member Owner::*member;

  constexpr Member& Get(Owner& owner) const { return owner.*member; }
  constexpr const Member& Get(const Owner& owner) const { return owner.*member; }
};

template <class Owner, class Member>
constexpr FieldInfo<Owner, Member> Field(std::string_view name, Member Owner::*member) {
  return {name, member};
}

template <class T>
concept Described = requires { T::Fields(); };

// Calls fn(field) for each described field of T, in declaration order.
template <Described T, class Fn>
constexpr void ForEachField(Fn&& fn) {
  std::apply([&](const auto&... field) { (fn(field), ...); }, T::Fields());
}

// Records that want a step after all their fields (and their children) were read
// declare `void OnAfterRead()`.
template <class T>
concept HasAfterRead = requires(T& t) { t.OnAfterRead(); };

// Shapes of member types that every reader and writer tells apart.
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

}  // namespace platform
