// Record files as they lie on the device, through the storage manager's load as every record
// kind: header, second cipher, checksum, record cipher and JSON body.
#include <typeinfo>

#include "fuzz/RecordKinds.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SetUpRecords();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static ZVLib::FStorageManager manager(std::make_shared<Record::JsonSerializer>());
  const std::string_view file = fuzz::AsText(data, size);
  for (const auto& make : fuzz::RecordKinds()) {
    const auto record = make();
    const std::string path = record->filePath();
    FUZZ_REQUIRE(!path.empty());
    std::filesystem::remove(path + ".dup");
    fuzz::WriteFile(path, file);
    const fuzz::LoadOutcome loaded = fuzz::Load(manager, record);
    FUZZ_REQUIRE(loaded.result == ZVLib::IO_RESULT::LOAD_SUCCESS || loaded.result == ZVLib::IO_RESULT::LOAD_FAILED);
    if (loaded.result != ZVLib::IO_RESULT::LOAD_SUCCESS) continue;
    // A load hands over a record of the kind asked for, one whose text reads back.
    FUZZ_REQUIRE(loaded.record);
    const data::record::RecordBase& got = *loaded.record;
    const data::record::RecordBase& asked = *record;
    FUZZ_REQUIRE(typeid(got) == typeid(asked));
    const std::string text = loaded.record->ToJsonText();
    const auto again = std::dynamic_pointer_cast<data::record::RecordBase>(loaded.record->NewFromJsonText(text));
    FUZZ_REQUIRE(again && again->ToJsonText() == text);
  }
  return 0;
}
