/*
 * Pins down the bit layout and running number of the 64-bit UNIQUEID, then the two routes of the
 * clipboard helper. The tests join master, type, index and a low 32-bit id with OR and read the
 * parts back.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/ClipboardHelper.h"
#include "app/UNIQUEID.h"
#include "engine/Application.h"
#include "platform/devices/DeviceServices.h"
#include "platform/devices/LocalClipboard.h"
#include "tests/support/EngineTest.h"

namespace {

using app::UNIQUEID;

class UniqueIdTest : public engine::testing::EngineTest {};

TEST_F(UniqueIdTest, AFreshIdentifierIsNoIdentifier) {
  UNIQUEID fresh;
  EXPECT_EQ(fresh.num(), ~0ull);
  EXPECT_TRUE(fresh == ~0ull);
  // All bits set means no identifier, and IsEqual() treats a null pointer the same way. Equals()
  // does not: it is false for null even on a fresh identifier.
  EXPECT_TRUE(UNIQUEID::IsEqual(&fresh, nullptr));
  EXPECT_TRUE(UNIQUEID::IsEqual(nullptr, ~0ull));
  EXPECT_FALSE(UNIQUEID::IsEqual(nullptr, 5ull));
  EXPECT_FALSE(fresh.Equals(nullptr));
}

TEST_F(UniqueIdTest, PartsAndBits) {
  // The type starts at bit 48, so 2 lands on bit 49.
  EXPECT_EQ(UNIQUEID::TYPEBIT(2), 1ull << 49);
  EXPECT_EQ(UNIQUEID::INDEXBIT(1), 1ull << 32);
  EXPECT_EQ(UNIQUEID::INDEXBIT(-1), 0xFFFFFFFFull << 32) << "the index is taken as unsigned";
  const UNIQUEID id(UNIQUEID::ENEMY | UNIQUEID::TYPEBIT(0x2A) | UNIQUEID::INDEXBIT(0x1234) | 0xDEADBEEF);
  EXPECT_EQ(id.master(), 5);
  EXPECT_EQ(id.type(), 0x2A);
  EXPECT_EQ(id.index(), 0x1234);
  EXPECT_EQ(id.id(), 0xDEADBEEFu);
  EXPECT_EQ(id & UNIQUEID::MASK_MASTER, UNIQUEID::ENEMY);
  EXPECT_EQ(id & UNIQUEID(UNIQUEID::MASK_TYPE), UNIQUEID::TYPEBIT(0x2A));
  // The hash is the low 32 bits read as a signed number.
  EXPECT_EQ(id.GetHashCode(), static_cast<std::int32_t>(0xDEADBEEFu));
  EXPECT_EQ(UNIQUEID(12345).ToString(), "12345");
  EXPECT_TRUE(UNIQUEID(7).Equals(&*std::make_unique<UNIQUEID>(7)));
}

TEST_F(UniqueIdTest, RunningNumbersCountForTheWholeProcess) {
  UNIQUEID a(UNIQUEID::PLAYER | UNIQUEID::INDEXBIT(3));
  // Update() replaces the low 32 bits with the next number, so the 0xFFFFFFFF below becomes 2. The
  // exact values need a count that starts at zero.
  EXPECT_EQ(a.Update(), UNIQUEID::PLAYER | UNIQUEID::INDEXBIT(3) | 1);
  UNIQUEID b(UNIQUEID::ITEM | 0xFFFFFFFF);
  EXPECT_EQ(b.Update(), UNIQUEID::ITEM | 2);
  EXPECT_EQ(UNIQUEID::flashId(), 2u);
}

TEST_F(UniqueIdTest, SettingTheIndexKeepsTheOtherPartsAndStaysInItsBits) {
  UNIQUEID id(UNIQUEID::PLAYER | UNIQUEID::TYPEBIT(9) | UNIQUEID::INDEXBIT(3) | 77);
  id.SetIndex(7);
  EXPECT_EQ(id.index(), 7);
  EXPECT_EQ(id.master(), 4);
  EXPECT_EQ(id.type(), 9);
  EXPECT_EQ(id.id(), 77u);
  // 0x12345 needs 17 bits; the low 16 remain, which gives 0x2345.
  id.SetIndex(0x12345);
  EXPECT_EQ(id.index(), 0x2345);
  EXPECT_EQ(id.type(), 9) << "a large index must not reach the type bits";
}

TEST_F(UniqueIdTest, ClipboardTakesTheAndroidServiceOnTheDeviceAndTheCopyBufferElsewhere) {
  auto& clipboard = *platform::devices::DeviceServices::LocalClipboardService();
  engine::Application::SetPlatform(engine::RuntimePlatform::Android);
  app::ClipboardHelper::SetClipboard("ABCD-1234");
  EXPECT_EQ(clipboard.Text(), "ABCD-1234");
  // Both routes end in the same local clipboard, so the label tells them apart: the copy buffer
  // leaves it empty.
  EXPECT_EQ(clipboard.Label(), "simple text");
  engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
  app::ClipboardHelper::SetClipboard("copied");
  EXPECT_EQ(clipboard.Text(), "copied");
  EXPECT_EQ(clipboard.Label(), "");
  EXPECT_EQ(clipboard.WriteCount(), 2);
}

}  // namespace
