/*
 * Checks how DependsOnAttribute stores its condition, and that MaskFieldAttribute can be without a
 * type. The condition is held as std::any values, so the tests cast each one back to the exact
 * type that was stored; a cast to another type would throw.
 */
#include <gtest/gtest.h>

#include <any>
#include <typeindex>
#include <vector>

#include "foundation/attributes/DependsOnAttribute.h"
#include "foundation/attributes/MaskFieldAttribute.h"

namespace {

using foundation::DependsOnAttribute;

TEST(DependsOnAttributeTest, DefaultsShowTheFieldWhenThePropertyIsTrue) {
  const DependsOnAttribute attribute("settings.enabled");
  EXPECT_EQ(attribute.PropertyPath(), "settings.enabled");
  ASSERT_EQ(attribute.Value().type(), typeid(bool));
  EXPECT_TRUE(std::any_cast<bool>(attribute.Value()));
  EXPECT_TRUE(attribute.Values().empty());
  EXPECT_FALSE(attribute.Not());
  EXPECT_EQ(attribute.Mode(), DependsOnAttribute::HideMode::DontDisplay);
  EXPECT_EQ(attribute.IndentLevel(), 0);
  // Pins the number behind the enumerator, so reordering HideMode fails here.
  EXPECT_EQ(static_cast<int>(DependsOnAttribute::HideMode::Disable), 1);
}

TEST(DependsOnAttributeTest, InvertedShorthandsSetTheValueAndNot) {
  DependsOnAttribute equals("kind");
  equals.SetNotEquals(3);
  EXPECT_TRUE(equals.Not());
  EXPECT_EQ(std::any_cast<int>(equals.Value()), 3);
  // NotEquals reads back the same 3 that Value holds; the inversion lives only in the Not flag.
  EXPECT_EQ(std::any_cast<int>(equals.NotEquals()), 3);

  DependsOnAttribute contains("kind");
  contains.SetNotContains({1, 2});
  EXPECT_TRUE(contains.Not());
  ASSERT_EQ(contains.Values().size(), 2u);
  EXPECT_EQ(std::any_cast<int>(contains.NotContains()[1]), 2);
  // SetNotContains fills the list and sets the flag, but the single value keeps its default of
  // true.
  EXPECT_TRUE(std::any_cast<bool>(contains.Value())) << "the single value is left alone";
}

TEST(MaskFieldAttributeTest, TypeIsAbsentWithoutOne) {
  enum class Flags { A = 1, B = 2 };
  EXPECT_FALSE(foundation::MaskFieldAttribute().Type());
  EXPECT_EQ(foundation::MaskFieldAttribute(typeid(Flags)).Type(), std::type_index(typeid(Flags)));
}

}  // namespace
