// Cut-scene key texts: a key either parses or says why; a parsed key's text form holds its
// fields, and finding with it in an empty world finds nothing.
#include "fuzz/FuzzSupport.h"
#include "sequencer/SceneObjectFindKey.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::WorldScope world;
  std::string error;
  auto key = sequencer::SceneObjectFindKey::Create(fuzz::AsText(data, size), &error);
  if (!key) {
    FUZZ_REQUIRE(!error.empty());
    return 0;
  }
  FUZZ_REQUIRE(key->index >= -1);
  FUZZ_REQUIRE(key->ToString().find("tag=" + key->tag) != std::string::npos);
  FUZZ_REQUIRE(!key->Find().Success());
  return 0;
}
