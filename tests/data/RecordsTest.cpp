/*
 * Exercises the record classes in memory: a test changes a record through its setters, then
 * compares the getters or the text from ToJsonText with fixed values. Some tests also read JSON
 * back, either as a new record through NewFromJsonText, which has to be cast to its concrete type,
 * or into an existing record. Every test builds its own records, so none depends on another. The
 * literal JSON strings fix member names, spelling and order, so renaming or reordering a stored
 * member shows up here.
 */
#include <gtest/gtest.h>

#include "data/records/BadgeRecord.h"
#include "data/records/BattleOptionRecord.h"
#include "data/records/DataBaseRecord.h"
#include "data/records/FavoriteRecord.h"
#include "data/records/InterruptDescriptionReadRecord.h"
#include "data/records/MissionCheckRecord.h"
#include "data/records/NewsReadRecord.h"
#include "data/records/OptionRecord.h"
#include "data/records/OutGameTutorialRecord.h"
#include "data/records/PurchaseRecord.h"
#include "data/records/UserRecord.h"

namespace data::record {
namespace {

using Ids = std::vector<std::int32_t>;
using Texts = std::vector<std::string>;

TEST(UserRecordTest, AvailableOnlyWithBothTexts) {
  UserRecord record;
  EXPECT_FALSE(record.IsAvailable());
  EXPECT_FALSE(record.userId());
  // One text alone is not an account; the missing password keeps the record unavailable.
  record.SetUserAccount("100", std::nullopt);
  EXPECT_FALSE(record.IsAvailable());
  record.SetUserAccount("100", "secret");
  EXPECT_TRUE(record.IsAvailable());
  EXPECT_EQ(record.userId(), "100");
  EXPECT_EQ(record.password(), "secret");
  // Empty texts still count as present: availability depends on whether both are set, not on their
  // length.
  EXPECT_TRUE(UserRecord("", "").IsAvailable());
  EXPECT_FALSE(record.isAgreedToS());
  record.SetIsAgreedToS(true);
  EXPECT_EQ(record.ToJsonText(), R"({"_userId":"100","_password":"secret","_agreedToS":true})");
  // Unset texts are written as null instead of being left out.
  EXPECT_EQ(UserRecord().ToJsonText(), R"({"_userId":null,"_password":null,"_agreedToS":false})");
}

TEST(OptionRecordTest, DefaultsFlagsAndCopies) {
  OptionRecord record;
  auto& data = record.Data();
  EXPECT_EQ(data.BGMVolume(), 0.5f);
  EXPECT_EQ(data.ResolutionFlag(), ResolutionRecord::high);
  EXPECT_EQ(data.ShadowMode(), ShadowMode::Detail);
  EXPECT_TRUE(data.GetOptionItemFlag(OptionItemRecord::All));
  // A flag query passes only if all the bits asked for are set. Clearing Notice leaves 2 in the
  // stored value, so All now fails while ScreenEffect still passes, and None passes because it
  // asks for nothing.
  data.SetOptionItemFlag(OptionItemRecord::Notice, false);
  EXPECT_FALSE(data.GetOptionItemFlag(OptionItemRecord::Notice));
  EXPECT_FALSE(data.GetOptionItemFlag(OptionItemRecord::All));
  EXPECT_TRUE(data.GetOptionItemFlag(OptionItemRecord::ScreenEffect));
  EXPECT_TRUE(data.GetOptionItemFlag(OptionItemRecord::None));

  auto edited = record.CloneRecordData();
  edited.SetBGMVolume(0.1f);
  edited.SetShadowMode(ShadowMode::Simple);
  EXPECT_EQ(record.Data().BGMVolume(), 0.5f) << "the clone is a copy";
  // Edits to the clone reach the record only through this call, so a caller can drop them by not
  // making it.
  record.SetRecordData(edited);
  EXPECT_EQ(record.Data().BGMVolume(), 0.1f);
  EXPECT_EQ(record.ToJsonText(),
            R"({"Data":{"_bgmVolume":0.1,"_seVolume":0.5,"_voiceVolume":0.5,"_resolutionFlag":1,)"
            R"("_shadowMode":0,"_optionItemFlag":2}})");
  // Data gives access to the record's own values, so Reset works in place, without SetRecordData.
  record.Data().Reset();
  EXPECT_EQ(record.Data(), OptionRecord::RecordData());
}

TEST(OptionRecordTest, AMissingValueKeepsItsDefault) {
  // Only two members are present. The others must keep what the constructor gave them, so text
  // stored before a member existed can still be read.
  const auto read = OptionRecord().NewFromJsonText(R"({"Data":{"_bgmVolume":0.25,"_shadowMode":0}})");
  auto* record = dynamic_cast<OptionRecord*>(read.get());
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->Data().BGMVolume(), 0.25f);
  EXPECT_EQ(record->Data().ShadowMode(), ShadowMode::Simple);
  EXPECT_TRUE(record->Data().GetOptionItemFlag(OptionItemRecord::All));
  EXPECT_EQ(record->Data().SEVolume(), 0.5f);
}

// An update keeps the surviving ids in their old order, then appends new ones once each. For a, b,
// c updated with c, d, a, the id b is dropped, a and c stay in that order and d follows.
TEST(NewsReadRecordTest, UpdateKeepsExactlyTheGivenIds) {
  struct Case {
    Texts before, given, after;
  } cases[] = {
      {{}, {"a", "b"}, {"a", "b"}},
      {{"a", "b", "c"}, {"c", "d", "a"}, {"a", "c", "d"}},
      {{"a", "b"}, {}, {}},
      {{"x"}, {"y", "y"}, {"y"}},
  };
  for (const auto& c : cases) {
    NewsReadRecord record;
    // The first update fills an empty record, so it sets the starting list for the second.
    record.UpdateReadInformation(c.before);
    record.UpdateReadInformation(c.given);
    EXPECT_EQ(record.readIdList(), c.after);
    for (const auto& id : c.after) EXPECT_TRUE(record.Contains(id));
  }
}

TEST(FavoriteRecordTest, BitsByIdModulo64) {
  FavoriteRecord record;
  EXPECT_EQ(record.GetFavoriteList(), Ids{3});
  // Each id sets bit id % 64: 64 sets bit 0, 5 sets bit 5 and 63 sets bit 63. Ids 0, 64 and 128
  // therefore cannot be told apart, and the list gives back bit numbers, not the original ids.
  record.UpdateFavoriteData({64, 5, 63});
  EXPECT_TRUE(record.Contains(0));
  EXPECT_TRUE(record.Contains(128));
  EXPECT_EQ(record.GetFavoriteList(), (Ids{0, 5, 63}));
  EXPECT_EQ(record.favorites(), (std::uint64_t{1} << 63) | 33u);
  // 2^63 + 32 + 1 is above the largest signed 64-bit number, so the value must be written as
  // unsigned.
  EXPECT_EQ(record.ToJsonText(), R"({"favorites":9223372036854775841})");
  // An update replaces the whole set; bits 0, 5 and 63 are gone afterwards.
  record.UpdateFavoriteData({7});
  EXPECT_EQ(record.GetFavoriteList(), Ids{7});
  // Clearing returns to the initial favourite, 3, not to an empty list.
  record.ClearList();
  EXPECT_EQ(record.GetFavoriteList(), Ids{3});
}

TEST(MissionCheckRecordTest, ChecksAndMerges) {
  MissionCheckRecord record;
  // An empty query is answered with false, although "all of no ids" could be taken as true. The
  // same holds below once ids are stored.
  EXPECT_FALSE(record.IsCheckedID(Ids{}));
  // Repeats are dropped and the first position is kept: 5, 3, 5 gives 5, 3; then 9 is added, and
  // from 3, 1 only 1 is new.
  record.AddID(Ids{5, 3, 5});
  record.AddID(9);
  record.AddID(Ids{3, 1});
  EXPECT_EQ(record.CheckedMissionID(), (Ids{5, 3, 9, 1}));
  EXPECT_TRUE(record.IsCheckedID(Ids{1, 9}));
  EXPECT_FALSE(record.IsCheckedID(Ids{1, 2}));
  EXPECT_FALSE(record.IsCheckedID(Ids{}));
  EXPECT_TRUE(record.IsCheckedID(3));
  EXPECT_FALSE(record.IsCheckedID(4));

  // A stored list with repeats (from an older file) becomes distinct on the next add.
  auto read = MissionCheckRecord().NewFromJsonText(R"({"_checledMissionID":[2,2,4]})");
  auto* loaded = dynamic_cast<MissionCheckRecord*>(read.get());
  ASSERT_NE(loaded, nullptr);
  // Even an add without ids tidies the stored list.
  loaded->AddID(Ids{});
  EXPECT_EQ(loaded->CheckedMissionID(), (Ids{2, 4}));
}

// The look-ups answer from an index of the list; a read into the same record replaces it.
TEST(MissionCheckRecordTest, AReadReplacesWhatTheLookUpsSee) {
  MissionCheckRecord record;
  record.AddID(Ids{1, 2, 3});
  // This look-up comes before the read on purpose, so that an index of the old list is in use. The
  // new list has three entries as well, so comparing sizes would not reveal the change.
  EXPECT_TRUE(record.IsCheckedID(Ids{1, 2, 3}));
  ASSERT_TRUE(platform::FillFromJsonText(R"({"_checledMissionID":[4,5,6]})", record));
  EXPECT_FALSE(record.IsCheckedID(1));
  EXPECT_TRUE(record.IsCheckedID(Ids{4, 5, 6}));
  // The copy must answer from its own list: 7 is found there and not in the source.
  MissionCheckRecord copy = record;
  copy.AddID(7);
  EXPECT_TRUE(copy.IsCheckedID(Ids{4, 7}));
  EXPECT_FALSE(record.IsCheckedID(7));
}

TEST(SmallRecordsTest, MembershipAndAppends) {
  InterruptDescriptionReadRecord interrupts;
  interrupts.AddReadInterruptDescription(4);
  interrupts.AddReadInterruptDescription(4);
  EXPECT_TRUE(interrupts.Contains(4));
  EXPECT_FALSE(interrupts.Contains(5));
  // Unlike the mission list, this one appends without looking for repeats.
  EXPECT_EQ(interrupts.readIdList(), (Ids{4, 4}));

  DataBaseRecord database;
  database.AddReadPerson(1);
  database.AddReadMonster(2);
  EXPECT_TRUE(database.ContainsPerson(1));
  // Persons and monsters are kept apart: 2 is entered only as a monster.
  EXPECT_FALSE(database.ContainsPerson(2));
  EXPECT_TRUE(database.ContainsMonster(2));

  PurchaseRecord purchases;
  EXPECT_FALSE(purchases.GetOrderToken("p"));
  purchases.SetOrderToken("p", "t1");
  purchases.SetOrderToken("a", "t2");
  // Setting a known key replaces its token but keeps its place, so p is still written before a.
  purchases.SetOrderToken("p", "t3");
  EXPECT_EQ(purchases.GetOrderToken("p"), "t3");
  EXPECT_EQ(purchases.ToJsonText(), R"({"_orderDict":{"p":"t3","a":"t2"}})");

  OutGameTutorialRecord tutorial;
  tutorial.UpdateisFirstSelfOrderDone(true);
  EXPECT_TRUE(tutorial.isFirstSelfOrderDone());

  BattleOptionRecord battle;
  battle.SetIsConfirmBattleStart(true);
  battle.SetBattleSpeedIndex(2);
  EXPECT_EQ(battle.ToJsonText(),
            R"({"isConfirmSkill":false,"isConfirmInstantSkill":false,"isConfirmReserveSkill":false,)"
            R"("isConfirmBurst":false,"isConfirmBurstSkill":false,"isConfirmBattleStart":true,)"
            R"("isConfirmScreenEffect":false,"isConfirmResolution":false,"battleSpeedIndex":2})");
}

TEST(BadgeRecordTest, TimesStayEmptyUntilSet) {
  BadgeRecord record;
  EXPECT_FALSE(record.lastOpenCoinShopTime());
  const auto when = platform::DateTime::FromParts(2024, 5, 6, 7, 8, 9, 1'000'000, platform::DateTimeKind::Local, 540);
  record.UpdateCoinShopTime(*when);
  EXPECT_EQ(record.lastOpenCoinShopTime(), when);
  // Setting one time leaves the others empty, and an empty time is still empty after the JSON
  // round trip.
  EXPECT_FALSE(record.lastOpenWeaponListTime());
  const auto read = BadgeRecord().NewFromJsonText(record.ToJsonText());
  auto* loaded = dynamic_cast<BadgeRecord*>(read.get());
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->lastOpenCoinShopTime(), when);
  EXPECT_FALSE(loaded->lastCastApiTime());
}

}  // namespace
}  // namespace data::record
