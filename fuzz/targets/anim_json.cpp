// The kit's JSON animation documents into their three animations: a refused text is refused
// quietly unless it starts with "{", a read one loads each section within its arrays, and the
// keys never outnumber the values they came from.
#include "chara/animation/CharaCameraAnimation.h"
#include "chara/animation/MorphAnimationLoader.h"
#include "chara/animation/OnOffPartsAnimation.h"
#include "chara/animation/SerializedAnimationData.h"
#include "fuzz/FuzzSupport.h"

// One parse feeds all three loaders. Each reads the same document under its own condition, so a
// section that one loader refuses does not keep the later ones from being checked.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::AsText(data, size);
  Corvel::AnimDataError error;
  const auto doc = Corvel::SerializedAnimationData::FromJson(text, &error);
  // The rule runs one way only: a message means no document and a leading "{", while a refusal
  // without a message is allowed and leaves at the return below.
  if (!error.message.empty()) {
    FUZZ_REQUIRE(!doc && !text.empty() && text.front() == '{');
    FUZZ_REQUIRE(error.kind == Corvel::AnimDataError::Kind::MalformedJson);
  }
  if (!doc) return 0;
  FUZZ_REQUIRE(doc->id == Corvel::SerializedAnimationData::Identifier);
  if (auto morph = Corvel::MorphAnimationLoader::LoadFromSerializedAnimation("fuzz", *doc)) {
    FUZZ_REQUIRE(morph->morphObjectAnimations.size() == doc->blendShapeAnimation.shapes.size());
    for (const auto& object : morph->morphObjectAnimations)
      for (const auto& target : object.morphTargetAnimations) {
        // Checked before sampling, so the lookup at 0.5 always has at least two values to work
        // from.
        FUZZ_REQUIRE(target.frameValues.size() >= 2);
        (void)target.GetValueAt(0.5F);
      }
  }
  Corvel::OnOffPartsAnimation visible;
  if (visible.LoadFromSerializedAnimation(*doc)) {
    FUZZ_REQUIRE(visible.animationChannels.size() == visible.channelNames.size());
    for (std::size_t i = 0; i < visible.animationChannels.size(); ++i) {
      // A key takes at least two values, so a list of 5 allows at most 2 keys. The shared index i
      // also needs channels in the document's order.
      FUZZ_REQUIRE(visible.animationChannels[i].keyFrames.size() * 2 <= doc->visibleAnimation.values[i].values.size());
      (void)visible.GetValueAtFrame(static_cast<int>(i), 7);
    }
  }
  Corvel::CharaCameraAnimation camera;
  // Loading may succeed with no camera entries, and front() on an empty list is undefined, hence
  // the second test.
  if (camera.LoadFromSerializedAnimation(*doc) && !doc->cameraAnimation.values.empty()) {
    const auto& d = doc->cameraAnimation.values.front().values;
    // Seven position numbers allow at most 2 keys, since 3 * 3 would exceed 7.
    FUZZ_REQUIRE(camera.positionChannel.keyValues.size() * 3 <= d.position.size());
    FUZZ_REQUIRE(camera.rotationChannel.keyValues.size() * 6 <= d.rotation.size());
    FUZZ_REQUIRE(camera.fieldOfViewChannel.keyValues.size() <= d.fieldOfView.size());
    (void)camera.GetRotationAtTime(0.25F);
    (void)camera.GetFieldOfViewAtTime(0.25F);
  }
  return 0;
}
