// The kit's "QRV_AnimData 1" container: a split keeps its three texts inside the input, back
// to back after the "@"; a failed split keeps the texts of the one before.
#include "chara/animation/LegacyAnimationLoading.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::AsText(data, size);
  Corvel::AnimData container("QRV_AnimData 1\n1\n1\n1\n@abc");
  Corvel::AnimDataError error;
  if (container.SplitAnimData(text, &error)) {
    FUZZ_REQUIRE(error.message.empty());
    const std::string joined = container.MorphString() + container.VisibleString() + container.CameraString();
    const std::size_t at = text.find('@');
    FUZZ_REQUIRE(at != std::string_view::npos);
    FUZZ_REQUIRE(text.substr(at + 1, joined.size()) == joined);
  } else {
    FUZZ_REQUIRE(container.MorphString() == "a" && container.VisibleString() == "b" && container.CameraString() == "c");
    if (!error.message.empty()) FUZZ_REQUIRE(error.kind == Corvel::AnimDataError::Kind::BadSectionLength);
  }
  return 0;
}
