// Record bodies (the JSON text under the record cipher) behind a valid header and checksum,
// with or without the second cipher, as every record kind: what loads is what the text holds,
// and it saves and loads again unchanged.
//
// Input: one byte picks the record kind, one carries switches (bit 0 the second cipher, bits
// 1-2 a version older or newer than the kind's), the rest is the body text.
#include "data/records/AES.h"
#include "fuzz/RecordKinds.h"

namespace {

using data::record::RecordBase;
using platform::crypto::Bytes;
using platform::crypto::ByteView;

// Writes the input's body text under the record cipher, whatever record it is asked for.
class BodyWriter : public data::record::IRecordSerializer {
 public:
  std::string_view body;
  bool Serialize(Bytes& output, const ZVLib::IFSerialize&) override {
    return Utility::Cryptography::AESUtility::Encrypt(platform::crypto::AsBytes(body), output);
  }
  std::shared_ptr<ZVLib::IFSerialize> Deserialize(ByteView, const ZVLib::IFSerialize&) override { return nullptr; }
};

// A record kind's file, with the second cipher and the version the input asks for.
class AsKind : public ZVLib::IFSerialize {
 public:
  AsKind(std::shared_ptr<RecordBase> kind, bool secondCipher, std::int32_t version)
      : kind_(std::move(kind)), secondCipher_(secondCipher), version_(version) {}
  std::string magic() const override { return kind_->magic(); }
  std::int32_t version() const override { return version_; }
  std::string filePath() override { return kind_->filePath(); }
  bool encrypt() const override { return secondCipher_; }
  bool backup() const override { return false; }
  bool UpdateVersion(std::int32_t) override { return true; }

 private:
  std::shared_ptr<RecordBase> kind_;
  bool secondCipher_;
  std::int32_t version_;
};

ZVLib::IO_RESULT Save(ZVLib::FStorageManager& manager, std::shared_ptr<ZVLib::IFSerialize> record) {
  ZVLib::IO_RESULT result = ZVLib::IO_RESULT::NONE;
  manager.Save(std::move(record), [&](ZVLib::IO_RESULT r, ZVLib::DataInfo&) { result = r; });
  return result;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SetUpRecords();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  static auto writer = std::make_shared<BodyWriter>();
  static ZVLib::FStorageManager writing(writer);
  static ZVLib::FStorageManager manager(std::make_shared<Record::JsonSerializer>());

  const auto& make = fuzz::RecordKinds()[data[0] % fuzz::RecordKinds().size()];
  const bool secondCipher = data[1] & 1;
  const int versionStep = (data[1] >> 1) & 3;  // 1: older than the kind's, 2: newer
  writer->body = fuzz::AsText(data + 2, size - 2);

  const auto kind = make();
  const std::string path = kind->filePath();
  FUZZ_REQUIRE(!path.empty());
  // A newer file left by the last input would be set aside by the save: none is left.
  std::filesystem::remove(path);
  std::filesystem::remove(path + ".dup");
  const std::int32_t version = kind->version() + (versionStep == 1 ? -1 : versionStep == 2 ? 1 : 0);
  FUZZ_REQUIRE(Save(writing, std::make_shared<AsKind>(kind, secondCipher, version)) == ZVLib::IO_RESULT::SAVE_SUCCESS);

  const auto direct = std::dynamic_pointer_cast<RecordBase>(kind->NewFromJsonText(writer->body));
  const fuzz::LoadOutcome loaded = fuzz::Load(manager, make());
  if (versionStep == 2) {
    FUZZ_REQUIRE(loaded.result == ZVLib::IO_RESULT::LOAD_FAILED);  // a newer file is never taken
    return 0;
  }
  // Behind a sound header, the body alone decides.
  FUZZ_REQUIRE((loaded.result == ZVLib::IO_RESULT::LOAD_SUCCESS) == (direct != nullptr));
  if (!direct) return 0;
  FUZZ_REQUIRE(loaded.record);
  const std::string text = loaded.record->ToJsonText();
  FUZZ_REQUIRE(text == direct->ToJsonText());

  FUZZ_REQUIRE(Save(manager, loaded.record) == ZVLib::IO_RESULT::SAVE_SUCCESS);
  const fuzz::LoadOutcome again = fuzz::Load(manager, make());
  FUZZ_REQUIRE(again.result == ZVLib::IO_RESULT::LOAD_SUCCESS && again.record);
  FUZZ_REQUIRE(again.record->ToJsonText() == text);
  return 0;
}
