// One committed record file per record kind, written with the development key. Loading them
// and writing the same content again must give the same bytes, so any change of the file
// format, the member names or the JSON forms shows here.
//
// To rewrite them after a deliberate change: GAME_WRITE_GOLDEN=1 ./data_tests --gtest_filter='GoldenRecordFilesTest.*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "data/records/BadgeRecord.h"
#include "data/records/BattleOptionRecord.h"
#include "data/records/BattleTutorialReadRecord.h"
#include "data/records/DataBaseRecord.h"
#include "data/records/FStorageManager.h"
#include "data/records/FavoriteRecord.h"
#include "data/records/InterruptDescriptionReadRecord.h"
#include "data/records/JsonSerializer.h"
#include "data/records/MissionCheckRecord.h"
#include "data/records/NewsReadRecord.h"
#include "data/records/OptionRecord.h"
#include "data/records/OutGameTutorialRecord.h"
#include "data/records/PurchaseRecord.h"
#include "data/records/UserRecord.h"
#include "tests/data/RecordTestSupport.h"

namespace data::record::testing {
namespace {

struct Golden {
  std::shared_ptr<RecordBase> record;
  std::string json;  // the body's plain text
};

template <class T>
std::shared_ptr<T> Make(std::function<void(T&)> fill) {
  auto record = std::make_shared<T>();
  fill(*record);
  return record;
}

std::vector<Golden> Samples() {
  using platform::DateTime;
  using platform::DateTimeKind;
  return {
      {Make<UserRecord>([](auto& r) {
         r.SetUserAccount("100234", "p@ss\"word");
         r.SetIsAgreedToS(true);
       }),
       R"({"_userId":"100234","_password":"p@ss\"word","_agreedToS":true})"},
      {Make<OptionRecord>([](auto& r) {
         r.Data().SetBGMVolume(0.3f);
         r.Data().SetSEVolume(1.0f);
         r.Data().SetVoiceVolume(0.0f);
         r.Data().SetResolutionFlag(ResolutionRecord::Low);
         r.Data().SetShadowMode(ShadowMode::Simple);
         r.Data().SetOptionItemFlag(OptionItemRecord::ScreenEffect, false);
       }),
       R"({"Data":{"_bgmVolume":0.3,"_seVolume":1.0,"_voiceVolume":0.0,"_resolutionFlag":0,"_shadowMode":0,)"
       R"("_optionItemFlag":1}})"},
      {Make<NewsReadRecord>([](auto& r) { r.UpdateReadInformation({"news_10", "お知らせ"}); }),
       R"({"readIdList":["news_10","お知らせ"]})"},
      {Make<BattleOptionRecord>([](auto& r) {
         r.SetIsConfirmInstantSkill(true);
         r.SetIsConfirmReserveSkill(true);
         r.SetIsConfirmBurstSkill(true);
         r.SetIsConfirmBattleStart(true);
         r.SetBattleSpeedIndex(2);
       }),
       R"({"isConfirmSkill":false,"isConfirmInstantSkill":true,"isConfirmReserveSkill":true,"isConfirmBurst":false,)"
       R"("isConfirmBurstSkill":true,"isConfirmBattleStart":true,"isConfirmScreenEffect":false,)"
       R"("isConfirmResolution":false,"battleSpeedIndex":2})"},
      {Make<InterruptDescriptionReadRecord>([](auto& r) {
         r.AddReadInterruptDescription(3);
         r.AddReadInterruptDescription(12);
       }),
       R"({"readIdList":[3,12]})"},
      {Make<FavoriteRecord>([](auto& r) { r.UpdateFavoriteData({1, 3, 63}); }),
       R"({"favorites":9223372036854775818})"},
      {Make<BadgeRecord>([](auto& r) {
         r.UpdateLastCastApiTime(*DateTime::FromParts(2024, 4, 1, 12, 30, 15, 1'234'567, DateTimeKind::Local, 540));
         r.UpdateCoinShopTime(*DateTime::FromParts(2024, 4, 2, 0, 0, 0, 0, DateTimeKind::Utc));
       }),
       R"({"lastCastApiTime":"2024-04-01T12:30:15.1234567+09:00","lastOpenCoinShopTime":"2024-04-02T00:00:00Z",)"
       R"("lastOpenExchangeShopTime":null,"lastOpenCharacterListTime":null,"lastOpenBuddyListTime":null,)"
       R"("lastOpenWeaponListTime":null,"lastOpenStorageWeaponListTime":null})"},
      {Make<DataBaseRecord>([](auto& r) {
         r.AddReadPerson(101);
         r.AddReadMonster(5001);
         r.AddReadMonster(5002);
       }),
       R"({"personIdList":[101],"monsterIdList":[5001,5002]})"},
      {Make<BattleTutorialReadRecord>([](auto& r) { r.SetTutorialReadRecord(1 | 4); }), R"({"tutorialReadRecord":5})"},
      {Make<OutGameTutorialRecord>([](auto& r) { r.UpdateisFirstSelfOrderDone(true); }),
       R"({"isFirstSelfOrderDone":true})"},
      {Make<MissionCheckRecord>([](auto& r) { r.AddID(std::vector<std::int32_t>{20001, 20002}); }),
       R"({"_checledMissionID":[20001,20002]})"},
      {Make<PurchaseRecord>([](auto& r) {
         r.SetOrderToken("com.example.gem100", "tok-1");
         r.SetOrderToken("com.example.gem050", "tok-2");
       }),
       R"({"_orderDict":{"com.example.gem100":"tok-1","com.example.gem050":"tok-2"}})"},
  };
}

std::string GoldenPath(const RecordBase& record) {
  return std::string(GAME_SOURCE_DIR) + "/tests/data/golden/" + record.fileName() + ".bin";
}

class GoldenRecordFilesTest : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    // The committed files are made with the development key of the environment file.
    RecordCipherSettings::ClearOverride();
    manager_ = std::make_unique<ZVLib::FStorageManager>(std::make_shared<Record::JsonSerializer>());
  }

  Bytes SaveBytes(const std::shared_ptr<RecordBase>& record) {
    IO_RESULT ret = IO_RESULT::NONE;
    manager_->Save(record, [&](IO_RESULT result, DataInfo&) { ret = result; });
    EXPECT_EQ(ret, IO_RESULT::SAVE_SUCCESS) << record->fileName();
    return ReadBytes(record->filePath());
  }

  std::unique_ptr<ZVLib::FStorageManager> manager_;
};

TEST_F(GoldenRecordFilesTest, Write) {
  if (std::getenv("GAME_WRITE_GOLDEN") == nullptr) GTEST_SKIP() << "set GAME_WRITE_GOLDEN=1 to rewrite them";
  std::filesystem::create_directories(std::string(GAME_SOURCE_DIR) + "/tests/data/golden");
  for (const auto& golden : Samples()) WriteBytes(GoldenPath(*golden.record), SaveBytes(golden.record));
}

TEST_F(GoldenRecordFilesTest, EveryKindReadsBackAndIsWrittenTheSameWay) {
  const auto samples = Samples();
  ASSERT_EQ(samples.size(), 12u);
  for (const auto& golden : samples) {
    const RecordBase& sample = *golden.record;
    SCOPED_TRACE(sample.fileName());
    const Bytes committed = ReadBytes(GoldenPath(sample));
    ASSERT_FALSE(committed.empty()) << "missing " << GoldenPath(sample);
    EXPECT_EQ(BodyText(committed), golden.json);

    const std::string path = golden.record->filePath();
    std::filesystem::remove(path + ".dup");
    WriteBytes(path, committed);
    Outcome loaded;
    manager_->Load(sample.NewFromJsonText("{}"), loaded.Handler());
    ASSERT_EQ(loaded.ret, IO_RESULT::LOAD_SUCCESS);
    const auto record = std::dynamic_pointer_cast<RecordBase>(loaded.object);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->ToJsonText(), golden.json);

    EXPECT_EQ(SaveBytes(golden.record), committed);
  }
}

}  // namespace
}  // namespace data::record::testing
