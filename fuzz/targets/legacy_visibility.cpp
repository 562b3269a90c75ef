// The kit's legacy visibility texts, alone or in a container: a read one has a channel name
// for every channel and no more keys than half the tokens; a refused one keeps its channels.
#include "chara/animation/OnOffPartsAnimation.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::AsText(data, size);
  Corvel::OnOffPartsAnimation visible;
  visible.channelNames = {"kept"};
  visible.animationChannels.resize(1);
  Corvel::AnimDataError error;
  if (!visible.LoadFromLegacyAnimData(text, &error)) {
    FUZZ_REQUIRE(visible.channelNames.size() == 1 && visible.channelNames[0] == "kept");
    return 0;
  }
  FUZZ_REQUIRE(error.message.empty());
  FUZZ_REQUIRE(visible.animationChannels.size() == visible.channelNames.size());
  FUZZ_REQUIRE(visible.frameRate >= 0.00001F);
  std::size_t keys = 0;
  for (const auto& channel : visible.animationChannels) keys += channel.keyFrames.size();
  FUZZ_REQUIRE(keys * 2 <= size);
  for (const auto& name : visible.channelNames) (void)visible.GetValueAtTime(name, 0.5F);
  return 0;
}
