/*
 * Pins down how ChangeType turns text into enumerations, numbers and booleans, and which inputs it
 * refuses. A refused text gives the type's default value, so from the result alone a caller can't
 * tell an unreadable integer from a real "0".
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "battle/skill/ChangeType.h"

namespace Battle::Skill {
namespace {

TEST(ChangeTypeTest, EnumerationsReadNumbersOrCommaSeparatedNames) {
  // The listed names combine into one value, here 3, and the space after the comma is ignored.
  EXPECT_EQ(ChangeType<StatusAilments>("Poison, Stun"), static_cast<StatusAilments>(3));
  EXPECT_EQ(ChangeType<StatusAilments>("  -1 "), StatusAilments::All);
  EXPECT_EQ(ChangeType<StatusAilments>("+4"), StatusAilments::Confusion);
  EXPECT_EQ(ChangeType<StatusAilments>("12345"), static_cast<StatusAilments>(12345)) << "numbers need no name";
  EXPECT_EQ(ChangeType<ActorParameterType>("Attack"), ActorParameterType::Attack);
  EXPECT_EQ(ChangeType<GameDefine::SoulbrandType>("Scythe"), GameDefine::SoulbrandType::Scythe);
  EXPECT_EQ(ChangeType<GameDefine::ElementType>("Invalid"), GameDefine::ElementType::Invalid);
  EXPECT_EQ(ChangeType<SpecialState>("Activation"), SpecialState::Activation);
}

TEST(ChangeTypeTest, FailuresGiveTheDefaultValue) {
  // The default here is Hp, itself a real parameter, so a name in the wrong case reads as Hp.
  EXPECT_EQ(ChangeType<ActorParameterType>("attack"), ActorParameterType::Hp) << "names match with exact case";
  EXPECT_EQ(ChangeType<ActorParameterType>("Defense"), ActorParameterType::Defense);
  // One unknown name drops the whole list; Poison isn't kept. The trailing comma below fails in
  // the same way.
  EXPECT_EQ(ChangeType<StatusAilments>("Poison, Nothing"), StatusAilments::None);
  EXPECT_EQ(ChangeType<StatusAilments>("Poison,"), StatusAilments::None);
  EXPECT_EQ(ChangeType<StatusAilments>(""), StatusAilments::None);
  EXPECT_EQ(ChangeType<StatusAilments>("99999999999"), StatusAilments::None);
  // One above the largest int32_t gives 0 and doesn't wrap to a negative number.
  EXPECT_EQ(ChangeType<int32_t>("2147483648"), 0);
  EXPECT_EQ(ChangeType<int32_t>("1.5"), 0);
  EXPECT_EQ(ChangeType<int32_t>("+-3"), 0);
  EXPECT_EQ(ChangeType<float>("abc"), 0.0f);
  // Too large for a float, this gives 0 and not infinity.
  EXPECT_EQ(ChangeType<float>("1e99"), 0.0f);
  EXPECT_EQ(ChangeType<float>("1.5,0"), 0.0f);
  EXPECT_FALSE(ChangeType<bool>("yes"));
}

TEST(ChangeTypeTest, PlainTypesReadTheirUsualForms) {
  EXPECT_EQ(ChangeType<int32_t>(" -42 "), -42);
  EXPECT_EQ(ChangeType<int32_t>("+7"), 7);
  EXPECT_EQ(ChangeType<int64_t>("9000000000"), 9000000000LL);
  EXPECT_FLOAT_EQ(ChangeType<float>("0.25"), 0.25f);
  EXPECT_FLOAT_EQ(ChangeType<float>("-2.5e1"), -25.0f);
  // Commas are accepted as group separators before the decimal point, but "1.5,0" above fails.
  EXPECT_FLOAT_EQ(ChangeType<float>("1,000.5"), 1000.5f);
  EXPECT_FLOAT_EQ(ChangeType<float>(".5"), 0.5f);
  // Unlike enumeration names, booleans ignore case.
  EXPECT_TRUE(ChangeType<bool>(" TRUE "));
  EXPECT_TRUE(ChangeType<bool>("true"));
  EXPECT_FALSE(ChangeType<bool>("False"));
}

}  // namespace
}  // namespace Battle::Skill
