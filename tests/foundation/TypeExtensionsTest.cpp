/*
 * Checks, partly at compile time, that std::optional is recognised as the nullable wrapper and
 * that the type inside it is reported.
 */
#include "foundation/collections/TypeExtensions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace {

using Utility::TypeExtensions;

static_assert(TypeExtensions::IsNullableType<std::optional<int>>());
// Const and reference are ignored when looking for the wrapper.
static_assert(TypeExtensions::IsNullableType<const std::optional<std::string>&>());
static_assert(!TypeExtensions::IsNullableType<int>());
// A pointer can be null but is no optional, so it does not count.
static_assert(!TypeExtensions::IsNullableType<int*>());

TEST(TypeExtensionsTest, NullableValueTypesNameTheWrappedType) {
  // Types without a wrapper give an empty list, not an error.
  EXPECT_TRUE(TypeExtensions::GetNullableValueTypes<int>().empty());
  EXPECT_TRUE(TypeExtensions::GetNullableValueTypes<std::vector<int>>().empty());
  EXPECT_EQ(TypeExtensions::GetNullableValueTypes<std::optional<int>>(),
            std::vector<std::type_index>{std::type_index(typeid(int))});
  EXPECT_EQ(TypeExtensions::GetNullableValueTypes<std::optional<double>>(),
            std::vector<std::type_index>{std::type_index(typeid(double))});
}

}  // namespace
