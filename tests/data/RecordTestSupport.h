#pragma once
// Shared set-up of the record tests: a fresh world, a temporary record folder, a playing
// application and a test key for the record cipher.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "data/records/AES.h"
#include "data/records/DataInfo.h"
#include "data/records/RecordBase.h"
#include "data/records/RecordCipherSettings.h"
#include "engine/Application.h"
#include "tests/support/EngineTest.h"

namespace data::record::testing {

using platform::crypto::Bytes;
using ZVLib::DataInfo;
using ZVLib::IO_RESULT;

// A record whose version and second-cipher switch a test can change.
class ProbeRecord final : public DescribedRecord<ProbeRecord> {
 public:
  static inline std::int32_t currentVersion = VERSION;
  static inline bool secondCipher = false;

  std::string value;
  std::int32_t number = 0;
  std::optional<std::int32_t> updatedFrom;  // not stored

  std::string fileName() const override { return "ProbeRecord"; }
  std::int32_t version() const override { return currentVersion; }
  bool encrypt() const override { return secondCipher; }
  bool UpdateVersion(std::int32_t oldVersion) override {
    updatedFrom = oldVersion;
    return true;
  }

  static constexpr auto Fields() {
    return std::make_tuple(platform::Field("value", &ProbeRecord::value),
                           platform::Field("number", &ProbeRecord::number));
  }
};

// What a finish handler was told.
struct Outcome {
  int calls = 0;
  IO_RESULT ret = IO_RESULT::NONE;
  std::string path;
  std::shared_ptr<ZVLib::IFSerialize> object;
  Bytes binary;
  bool encrypt = false;

  ZVLib::FinishHandler Handler() {
    return [this](IO_RESULT result, DataInfo& info) {
      ++calls;
      ret = result;
      path = info.filePath;
      object = info.serializeInterface;
      binary = info.binary;
      encrypt = info.encrypt;
    };
  }
  template <class T>
  std::shared_ptr<T> As() const {
    return std::dynamic_pointer_cast<T>(object);
  }
};

class RecordTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    std::string pattern = (std::filesystem::temp_directory_path() / "records-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    PrepareWorld();
    ProbeRecord::currentVersion = RecordBase::VERSION;
    ProbeRecord::secondCipher = false;
  }

  void TearDown() override {
    std::error_code error;
    std::filesystem::remove_all(folder_, error);
    EngineTest::TearDown();
  }

  // What a new world needs again: the folder, the playing flag and the key.
  void PrepareWorld() {
    engine::Application::SetPersistentDataPath(folder_);
    engine::Application::SetIsPlaying(true);
    RecordCipherSettings::SetOverride(TestKey());
  }

  static RecordCipherKey TestKey() {
    RecordCipherKey key;
    for (int i = 0; i < 16; ++i) {
      key.key.push_back(static_cast<std::uint8_t>(0x30 + 7 * i));
      key.iv.push_back(static_cast<std::uint8_t>(0xC1 ^ (11 * i)));
    }
    return key;
  }

  static Bytes ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  static void WriteBytes(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  static bool FileExists(const std::string& path) { return std::filesystem::exists(path); }

  // Names of the files in the record folder.
  std::vector<std::string> FolderFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  // The plain JSON text of a record file written under the record cipher.
  static std::optional<std::string> BodyText(const Bytes& file) {
    if (file.size() < 22) return std::nullopt;
    const auto plain = Utility::Cryptography::AESUtility::Decrypt(platform::crypto::ByteView(file).subspan(22));
    if (!plain) return std::nullopt;
    return std::string(plain->begin(), plain->end());
  }

  std::string folder_;
};

}  // namespace data::record::testing
