#include "data/records/RecordBanker.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "tests/data/RecordTestSupport.h"

namespace data::record::testing {
namespace {

class RecordBankerTest : public RecordTest {
 protected:
  RecordBanker* Banker() { return RecordBanker::Instance(); }

  // A new process: a fresh world and a fresh banker that loads what is on disk.
  RecordBanker* Restart() {
    engine::World::Reset();
    PrepareWorld();
    RecordBanker* banker = RecordBanker::Instance();
    banker->LoadAll();
    return banker;
  }

  // Every record with content that differs from its defaults.
  void FillAll(RecordBanker& banker) {
    banker.userRecord()->SetUserAccount("12345", "s3cret");
    banker.userRecord()->SetIsAgreedToS(true);
    banker.optionRecord()->Data().SetVoiceVolume(0.75f);
    banker.newsReadRecord()->UpdateReadInformation({"n1", "n2"});
    banker.battleOptionRecord()->SetIsConfirmBurst(true);
    banker.interruptDescriptionReadRecord()->AddReadInterruptDescription(8);
    banker.favoriteRecord()->UpdateFavoriteData({2, 40});
    banker.badgeRecord()->UpdateBuddyListTime(*platform::DateTime::FromParts(2024, 1, 1, 0, 0, 0, 0, platform::DateTimeKind::Utc));
    banker.dataBaseRecord()->AddReadMonster(77);
    banker.battleTutorialReadRecord()->SetTutorialReadRecord(5);
    banker.outGameTutorialRecord()->UpdateisFirstSelfOrderDone(true);
    banker.missionCheckRecord()->AddID(std::vector<std::int32_t>{11, 12});
    banker.purchaseRecord()->SetOrderToken("gem_100", "order-1");
  }

  std::vector<RecordBase*> All(RecordBanker& banker) {
    return {banker.userRecord(),         banker.optionRecord(),
            banker.newsReadRecord(),     banker.battleOptionRecord(),
            banker.interruptDescriptionReadRecord(), banker.favoriteRecord(),
            banker.badgeRecord(),        banker.dataBaseRecord(),
            banker.battleTutorialReadRecord(),       banker.outGameTutorialRecord(),
            banker.missionCheckRecord(), banker.purchaseRecord()};
  }
};

TEST_F(RecordBankerTest, AFirstStartKeepsTheDefaultsAndWritesNothing) {
  RecordBanker* banker = Banker();
  ASSERT_NE(banker, nullptr);
  banker->LoadAll();
  EXPECT_FALSE(banker->userRecord()->IsAvailable());
  EXPECT_EQ(banker->favoriteRecord()->GetFavoriteList(), std::vector<std::int32_t>{3});
  for (RecordBase* record : All(*banker)) {
    ASSERT_NE(record, nullptr);
    const auto fresh = std::dynamic_pointer_cast<RecordBase>(record->NewFromJsonText("{}"));
    ASSERT_TRUE(fresh);
    EXPECT_EQ(record->ToJsonText(), fresh->ToJsonText());
  }
  EXPECT_TRUE(FolderFiles().empty());
}

TEST_F(RecordBankerTest, EveryRecordSurvivesARestart) {
  RecordBanker* banker = Banker();
  banker->LoadAll();
  FillAll(*banker);
  std::vector<std::string> saved;
  for (RecordBase* record : All(*banker)) {
    Outcome outcome;
    banker->Save(record, outcome.Handler());
    EXPECT_EQ(outcome.ret, IO_RESULT::SAVE_SUCCESS) << record->fileName();
    saved.push_back(record->ToJsonText());
  }
  EXPECT_EQ(FolderFiles().size(), 24u);

  RecordBanker* restarted = Restart();
  std::vector<std::string> loaded;
  for (RecordBase* record : All(*restarted)) loaded.push_back(record->ToJsonText());
  EXPECT_EQ(loaded, saved);
  EXPECT_EQ(restarted->userRecord()->userId(), "12345");
  EXPECT_EQ(restarted->favoriteRecord()->GetFavoriteList(), (std::vector<std::int32_t>{2, 40}));
  EXPECT_EQ(restarted->purchaseRecord()->GetOrderToken("gem_100"), "order-1");
}

TEST_F(RecordBankerTest, ADamagedMainFileIsReadFromItsBackup) {
  RecordBanker* banker = Banker();
  banker->userRecord()->SetUserAccount("7", "pw");
  banker->Save(banker->userRecord());
  const std::string path = banker->userRecord()->filePath();
  Bytes damaged = ReadBytes(path);
  damaged[17] ^= 0xFF;  // the stored CRC
  WriteBytes(path, damaged);

  RecordBanker* restarted = Restart();
  EXPECT_EQ(restarted->userRecord()->userId(), "7");
  EXPECT_EQ(ReadBytes(path), damaged) << "the main file stays as it was until the next save";
  restarted->Save(restarted->userRecord());
  EXPECT_EQ(ReadBytes(path), ReadBytes(path + ".dup"));
  EXPECT_NE(ReadBytes(path), damaged);
}

TEST_F(RecordBankerTest, BothFilesDamagedResetsTheRecordAndKeepsTheDamagedFiles) {
  RecordBanker* banker = Banker();
  banker->newsReadRecord()->UpdateReadInformation({"a"});
  banker->Save(banker->newsReadRecord());
  const std::string path = banker->newsReadRecord()->filePath();
  const Bytes mainBad = {'j', 'u', 'n', 'k'};
  Bytes dupBad = ReadBytes(path + ".dup");
  dupBad.back() ^= 1;
  WriteBytes(path, mainBad);
  WriteBytes(path + ".dup", dupBad);

  RecordBanker* restarted = Restart();
  EXPECT_TRUE(restarted->newsReadRecord()->readIdList().empty());
  EXPECT_EQ(BodyText(ReadBytes(path)), R"({"readIdList":[]})");
  EXPECT_EQ(ReadBytes(path + ".dup"), ReadBytes(path));
  EXPECT_EQ(ReadBytes(path + ".bad"), mainBad);
  EXPECT_EQ(ReadBytes(path + ".dup.bad"), dupBad);
}

TEST_F(RecordBankerTest, FilesOfANewerVersionAreMovedAsideNotLost) {
  RecordBanker* banker = Banker();
  banker->outGameTutorialRecord()->UpdateisFirstSelfOrderDone(true);
  banker->Save(banker->outGameTutorialRecord());
  const std::string path = banker->outGameTutorialRecord()->filePath();
  Bytes newer = ReadBytes(path);
  newer[9] = 0xA0;  // version 416
  WriteBytes(path, newer);
  WriteBytes(path + ".dup", newer);

  RecordBanker* restarted = Restart();
  EXPECT_FALSE(restarted->outGameTutorialRecord()->isFirstSelfOrderDone());
  EXPECT_EQ(ReadBytes(path + ".bad"), newer);
  EXPECT_EQ(ReadBytes(path + ".dup.bad"), newer);
  EXPECT_EQ(BodyText(ReadBytes(path)), R"({"isFirstSelfOrderDone":false})");
}

TEST_F(RecordBankerTest, AnOptionFileWithoutAValueKeepsItsDefault) {
  OptionRecord probe;
  Bytes file = {8, 'R', 'o', 'o', 'k', 'N', 'i', 'n', 'e', 0x9D, 0x01, 0, 0};
  const Bytes body = *Utility::Cryptography::AESUtility::Encrypt(
      platform::crypto::AsBytes(R"({"Data":{"_bgmVolume":0.2,"_seVolume":0,"_future":1}})"));
  for (std::uint32_t v : {static_cast<std::uint32_t>(body.size()), ZVLib::FStorageManager::CalcCRC(body, 0, body.size())}) {
    for (int i = 0; i < 4; ++i) file.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  file.push_back(0);
  file.insert(file.end(), body.begin(), body.end());
  WriteBytes(probe.filePath(), file);

  RecordBanker* banker = Restart();
  const auto& data = banker->optionRecord()->Data();
  EXPECT_EQ(data.BGMVolume(), 0.2f);
  EXPECT_EQ(data.SEVolume(), 0.0f);
  EXPECT_EQ(data.VoiceVolume(), 0.5f);
  EXPECT_TRUE(data.GetOptionItemFlag(OptionItemRecord::All));
}

TEST_F(RecordBankerTest, NothingIsSavedWhileTheApplicationIsNotPlaying) {
  RecordBanker* banker = Banker();
  engine::Application::SetIsPlaying(false);
  Outcome outcome;
  banker->Save(banker->userRecord(), outcome.Handler());
  EXPECT_EQ(outcome.calls, 0);
  EXPECT_TRUE(FolderFiles().empty());
}

TEST_F(RecordBankerTest, APointerKeptAcrossALoadStaysValidAndSeesTheLoadedContent) {
  RecordBanker* banker = Banker();
  banker->userRecord()->SetUserAccount("42", "pw");
  banker->Save(banker->userRecord());
  UserRecord* kept = banker->userRecord();
  kept->SetUserAccount("only in memory", "x");

  banker->LoadAll();
  EXPECT_EQ(banker->userRecord(), kept);
  EXPECT_EQ(kept->userId(), "42");
  kept->SetIsAgreedToS(true);
  Outcome saved;
  banker->Save(kept, saved.Handler());
  EXPECT_EQ(saved.ret, IO_RESULT::SAVE_SUCCESS);
  EXPECT_TRUE(Restart()->userRecord()->isAgreedToS());
}

// A save hands out the record itself; whoever keeps it keeps a live record after the banker is
// gone, and the next world's banker starts from fresh defaults.
TEST_F(RecordBankerTest, ARecordASaveHandedOutOutlivesTheBankerAndTheNextBankerStartsFresh) {
  RecordBanker* banker = Banker();
  banker->favoriteRecord()->UpdateFavoriteData({2, 40});
  banker->missionCheckRecord()->AddID(std::vector<std::int32_t>{11});
  Outcome outcome;
  banker->Save(banker->favoriteRecord(), outcome.Handler());
  ASSERT_EQ(outcome.ret, IO_RESULT::SAVE_SUCCESS);

  engine::World::Reset();
  PrepareWorld();
  const auto kept = outcome.As<FavoriteRecord>();
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->GetFavoriteList(), (std::vector<std::int32_t>{2, 40}));
  kept->UpdateFavoriteData({5});
  EXPECT_EQ(kept->GetFavoriteList(), std::vector<std::int32_t>{5});

  RecordBanker* next = RecordBanker::Instance();
  ASSERT_NE(next->favoriteRecord(), kept.get());
  EXPECT_EQ(next->favoriteRecord()->GetFavoriteList(), std::vector<std::int32_t>{3});
  const auto fresh = std::dynamic_pointer_cast<RecordBase>(next->missionCheckRecord()->NewFromJsonText("{}"));
  ASSERT_TRUE(fresh);
  EXPECT_EQ(next->missionCheckRecord()->ToJsonText(), fresh->ToJsonText());
}

TEST_F(RecordBankerTest, ARecordTheBankerDoesNotOwnIsNotSaved) {
  RecordBanker* banker = Banker();
  UserRecord stranger("1", "2");
  Outcome outcome;
  banker->Save(&stranger, outcome.Handler());
  EXPECT_EQ(outcome.calls, 1);
  EXPECT_EQ(outcome.ret, IO_RESULT::NONE);
  EXPECT_TRUE(FolderFiles().empty());
}

// A time on a clock farther from UTC than any real one still reads back, as the same instant.
TEST_F(RecordBankerTest, BadgeTimesWithAnyOffsetSurviveARestart) {
  RecordBanker* banker = Banker();
  const auto noon = *platform::DateTime::FromParts(2024, 6, 1, 12, 0, 0, 0, platform::DateTimeKind::Utc);
  banker->badgeRecord()->UpdateCoinShopTime(noon.ToOffset(15 * 60));
  banker->badgeRecord()->UpdateBuddyListTime(noon.ToOffset(-14 * 60));
  Outcome saved;
  banker->Save(banker->badgeRecord(), saved.Handler());
  ASSERT_EQ(saved.ret, IO_RESULT::SAVE_SUCCESS);

  const BadgeRecord* badge = Restart()->badgeRecord();
  ASSERT_TRUE(badge->lastOpenCoinShopTime());
  EXPECT_EQ(badge->lastOpenCoinShopTime()->UtcTicks(), noon.UtcTicks());
  EXPECT_EQ(badge->lastOpenBuddyListTime(), noon.ToOffset(-14 * 60));
  EXPECT_EQ(FolderFiles().size(), 2u) << "nothing was moved aside";
}

TEST_F(RecordBankerTest, DamagedFilesThatCannotBeMovedAsideAreNotOverwritten) {
  RecordBanker* banker = Banker();
  banker->newsReadRecord()->UpdateReadInformation({"a"});
  banker->Save(banker->newsReadRecord());
  const std::string path = banker->newsReadRecord()->filePath();
  const Bytes mainBad = {'j', 'u', 'n', 'k'};
  const Bytes dupBad = {'k', 'n', 'u', 'j'};
  WriteBytes(path, mainBad);
  WriteBytes(path + ".dup", dupBad);

  engine::World::Reset();
  PrepareWorld();
  ZVLib::FStorageManager::SetFileCalls({.link = [](const char*, const char*) {
    errno = EIO;
    return -1;
  }});
  RecordBanker* restarted = RecordBanker::Instance();
  restarted->LoadAll();
  EXPECT_TRUE(restarted->newsReadRecord()->readIdList().empty());
  EXPECT_EQ(ReadBytes(path), mainBad);
  EXPECT_EQ(ReadBytes(path + ".dup"), dupBad);
  EXPECT_EQ(FolderFiles().size(), 2u);
}

// Files that cannot be read may well be good: they are neither repaired nor overwritten
// until a load reads them.
TEST_F(RecordBankerTest, UnreadableFilesAreKeptAndTheRecordIsNotSaved) {
  RecordBanker* banker = Banker();
  banker->userRecord()->SetUserAccount("42", "pw");
  banker->Save(banker->userRecord());
  const std::string path = banker->userRecord()->filePath();
  const Bytes good = ReadBytes(path);

  engine::World::Reset();
  PrepareWorld();
  ZVLib::FStorageManager::SetFileCalls({.openForReading = [](const char*) {
    errno = EIO;
    return -1;
  }});
  RecordBanker* restarted = RecordBanker::Instance();
  restarted->LoadAll();
  EXPECT_FALSE(restarted->userRecord()->IsAvailable());
  EXPECT_EQ(ReadBytes(path), good);
  EXPECT_EQ(ReadBytes(path + ".dup"), good);
  Outcome refused;
  restarted->userRecord()->SetUserAccount("new", "account");
  restarted->Save(restarted->userRecord(), refused.Handler());
  EXPECT_EQ(refused.calls, 1);
  EXPECT_EQ(refused.ret, IO_RESULT::SAVE_FAILED);
  EXPECT_EQ(ReadBytes(path), good);
  EXPECT_EQ(FolderFiles().size(), 2u);
  // Other records save as usual.
  Outcome other;
  restarted->Save(restarted->optionRecord(), other.Handler());
  EXPECT_EQ(other.ret, IO_RESULT::SAVE_SUCCESS);

  // Once the files read again, so does the record, and it saves.
  ZVLib::FStorageManager::SetFileCalls({});
  restarted->LoadAll();
  EXPECT_EQ(restarted->userRecord()->userId(), "42");
  Outcome saved;
  restarted->Save(restarted->userRecord(), saved.Handler());
  EXPECT_EQ(saved.ret, IO_RESULT::SAVE_SUCCESS);
}

TEST_F(RecordBankerTest, FoldersInPlaceOfTheFilesAreNotRepaired) {
  RecordBanker* banker = Banker();
  const std::string path = banker->purchaseRecord()->filePath();
  std::filesystem::create_directories(path + "/inside");
  std::filesystem::create_directories(path + ".dup/inside");
  RecordBanker* restarted = Restart();
  EXPECT_TRUE(std::filesystem::is_directory(path));
  EXPECT_TRUE(std::filesystem::is_directory(path + ".dup"));
  EXPECT_EQ(FolderFiles().size(), 2u);
  Outcome refused;
  restarted->Save(restarted->purchaseRecord(), refused.Handler());
  EXPECT_EQ(refused.ret, IO_RESULT::SAVE_FAILED);
}

TEST_F(RecordBankerTest, ErrorHandlingAnswersByResult) {
  RecordBanker* banker = Banker();
  EXPECT_TRUE(banker->ErrorHandling(banker->userRecord(), IO_RESULT::NONE, false));
  EXPECT_TRUE(banker->ErrorHandling(banker->userRecord(), IO_RESULT::LOAD_SUCCESS, false));
  EXPECT_TRUE(FolderFiles().empty());
  EXPECT_FALSE(banker->ErrorHandling(banker->userRecord(), IO_RESULT::LOAD_IO_FAILED, false));
  EXPECT_TRUE(FolderFiles().empty()) << "files that could not be read are not repaired";
  EXPECT_FALSE(banker->ErrorHandling(banker->userRecord(), IO_RESULT::LOAD_FAILED, false));
  EXPECT_EQ(FolderFiles().size(), 2u) << "the record was saved with what it holds";
}

}  // namespace
}  // namespace data::record::testing
