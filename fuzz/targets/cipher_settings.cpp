// The build environment text (its record-cipher section and its server settings): a key
// that reads is sixteen bytes of key and of IV, and settings that read copy and list whole.
#include "app/ApplicationEnvironment.h"
#include "data/records/RecordCipherSettings.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::AsText(data, size);
  if (const auto key = data::record::RecordCipherSettings::FromEnvironmentText(text)) {
    FUZZ_REQUIRE(key->key.size() == 16 && key->iv.size() == 16);
  }
  if (const auto environment = app::ApplicationEnvironment::FromJsonText(text)) {
    FUZZ_REQUIRE(environment->GameServer.has_value());
    app::ApplicationEnvironment copy;
    copy.DeepCopyFrom(&*environment);
    FUZZ_REQUIRE(copy == *environment);
    (void)environment->DumpToConsole(false);
  }
  return 0;
}
