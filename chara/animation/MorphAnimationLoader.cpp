/*
 * Turns text into a MorphAnimation by one of two routes, JSON or the legacy text. Both build one
 * list of timed weights per mesh and target, with frame numbers divided by the frame rate to give
 * seconds. In the legacy route one CustomTextParser is passed down by reference, so each read goes
 * on where the last one stopped and the order of the calls has to match the layout of the text. A
 * read that reports failure gives up the whole animation, so no partly filled one is returned.
 */
#include "chara/animation/MorphAnimationLoader.h"

#include <nlohmann/json.hpp>

#include "chara/animation/LegacyAnimationLoading.h"
#include "chara/dynamics/CustomTextParser.h"

namespace Corvel {

// The JSON reader has three outcomes. Data settles the result, even if its morph section is then
// refused; an error message ends the load with that error; neither of them means the text is not
// in this format, and only then is the legacy reader tried.
std::unique_ptr<MorphAnimation> MorphAnimationLoader::LoadFromTextDefinition(std::string_view name,
                                                                             std::string_view text,
                                                                             AnimDataError* error) {
  AnimDataError jsonError;
  bool malformed = false;
  {
    // A local error is used because its message decides the route below, and the caller may have
    // passed no error object.
    AnimDataError* sink = &jsonError;
    std::optional<SerializedAnimationData> data = SerializedAnimationData::FromJson(text, sink);
    if (data) return LoadFromSerializedAnimation(name, *data);
    malformed = !jsonError.message.empty();
  }
  if (malformed) {
    if (error) *error = std::move(jsonError);
    return nullptr;
  }
  return LoadFromLegacyAnimData(name, text, error);
}

// accept answers false for invalid text instead of throwing.
bool MorphAnimationLoader::IsJsonDocument(std::string_view text) {
  // Parsed without building the document; nesting is bounded by the parser's own limits.
  return nlohmann::json::accept(text.begin(), text.end());
}

std::vector<MorphAnimation::MorphTargetWeightAnimation> MorphAnimationLoader::LoadTargetAnimationsFromSerializedData(
    std::string_view, float frameRate, const SerializedAnimationData::ShapeData& shape) {
  std::vector<MorphAnimation::MorphTargetWeightAnimation> targets;
  targets.reserve(shape.targetValues.size());
  for (const SerializedAnimationData::TargetValues& target : shape.targetValues) {
    const std::size_t n = target.values.size() / 2;
    std::vector<AnimationFrameSet::FrameValuePair> pairs;
    pairs.reserve(n);
    // The values lie flat as frame, weight, frame, weight. At 30 frames per second, 0, 0, 15, 1
    // becomes the pairs (0 s, 0) and (0.5 s, 1).
    for (std::size_t j = 0; j < n; ++j) pairs.emplace_back(target.values[2 * j] / frameRate, target.values[2 * j + 1]);
    targets.emplace_back(target.name, std::move(pairs));
  }
  return targets;
}

std::unique_ptr<MorphAnimation> MorphAnimationLoader::LoadFromSerializedAnimation(std::string_view animationName,
                                                                                  const SerializedAnimationData& data) {
  using Section = SerializedAnimationData::SerializedBlendShapeAnimation;
  const Section& section = data.blendShapeAnimation;
  // Both version bounds are inclusive. A wrong identifier or version gives null with no error
  // message, since this method has no error parameter.
  if (section.id != Section::Identifier || section.version < Section::MinSupportedVersion ||
      section.version > Section::MaxSupportedVersion)
    return nullptr;
  auto animation = std::make_unique<MorphAnimation>();
  animation->SetName(std::string(animationName));
  animation->SetFrameCountAndRate(section.length, section.frameRate);
  animation->morphObjectAnimations.reserve(section.shapes.size());
  for (const SerializedAnimationData::ShapeData& shape : section.shapes) {
    MorphAnimation::MorphObjectWeightAnimation object;
    object.morphTargetAnimations = LoadTargetAnimationsFromSerializedData(animationName, section.frameRate, shape);
    object.baseObjectName = shape.name;
    animation->morphObjectAnimations.push_back(std::move(object));
  }
  return animation;
}

std::unique_ptr<MorphAnimation> MorphAnimationLoader::LoadFromLegacyAnimData(std::string_view animationName,
                                                                             std::string_view text,
                                                                             AnimDataError* error) {
  AnimData container;
  AnimDataError splitError;
  CustomTextParser parser;
  // The same three outcomes as in LoadFromTextDefinition: a split container supplies its morph
  // part, a message is a real error, and a failure without a message means the text is the bare
  // morph text and is parsed whole.
  if (container.SplitAnimData(text, &splitError)) {
    parser.SetSource(container.MorphString());
  } else if (!splitError.message.empty()) {
    if (error) *error = std::move(splitError);
    return nullptr;
  } else {
    parser.SetSource(std::string(text));
  }
  return InternalLoadMorphAnimData(animationName, parser, error);
}

// Reads the header, then the mesh count, then for each mesh a quoted name and a braced body. The
// frame rate from the header is handed on, because the weight pairs further down need it to become
// seconds. Text after the last mesh is not examined.
std::unique_ptr<MorphAnimation> MorphAnimationLoader::InternalLoadMorphAnimData(std::string_view name,
                                                                                CustomTextParser& parser,
                                                                                AnimDataError* error) {
  std::int32_t frameCount = 0;
  float frameRate = 30;
  if (!parser.ReadAnimHeader("name", frameCount, frameRate)) return nullptr;
  std::int32_t objectCount = 0;
  if (!parser.ReadBlockCount("objs", objectCount)) return nullptr;
  auto animation = std::make_unique<MorphAnimation>();
  animation->SetName(std::string(name));
  animation->SetFrameCountAndRate(frameCount, frameRate);
  // Every mesh consumes words, so the text bounds the loop whatever the count says.
  for (std::int32_t i = 0; i < objectCount; ++i) {
    if (!parser.SkipWhitespace()) return nullptr;
    MorphAnimation::MorphObjectWeightAnimation object;
    object.baseObjectName = parser.GetNextQuotedWord();
    if (!parser.SkipNextOpenBrace()) return nullptr;
    if (!ParseObjectTargetAnimations(parser, object.baseObjectName, frameRate, object.morphTargetAnimations, error))
      return nullptr;
    if (!parser.SkipNextCloseBrace()) return nullptr;
    animation->morphObjectAnimations.push_back(std::move(object));
  }
  return animation;
}

// On failure `out` may already hold the targets read so far; InternalLoadMorphAnimData discards
// them together with the mesh.
bool MorphAnimationLoader::ParseObjectTargetAnimations(CustomTextParser& parser, std::string_view, float frameRate,
                                                       std::vector<MorphAnimation::MorphTargetWeightAnimation>& out,
                                                       AnimDataError* error) {
  std::int32_t targetCount = 0;
  if (!parser.ReadBlockCount("morphTargets", targetCount)) return false;
  for (std::int32_t t = 0; t < targetCount; ++t) {
    if (!parser.SkipWhitespace()) return false;
    std::string targetName = parser.GetNextQuotedWord();
    if (!parser.SkipNextOpenBrace()) return false;
    std::int32_t pairCount = 0;
    if (!parser.ReadBlockCount("weightAnimation", pairCount)) return false;
    std::vector<AnimationFrameSet::FrameValuePair> pairs;
    for (std::int32_t p = 0; p < pairCount; ++p) {
      // A count beyond what the text holds would otherwise read zeros for ever.
      if (!parser.SkipWhitespace()) return false;
      // The weight is read only if the frame was. Text that ends between the two returns false
      // without a report, while a number that cannot be read is reported with the target's name.
      const std::optional<float> frame = parser.GetNextFloat();
      if (frame && !parser.SkipWhitespace()) return false;
      const std::optional<float> weight = frame ? parser.GetNextFloat() : std::nullopt;
      if (!frame || !weight) {
        ReportAnimDataError(error, AnimDataError::Kind::MalformedNumber,
                            "malformed number in the weight pairs of target \"" + targetName + "\"");
        return false;
      }
      // Frame 45 at 30 frames per second is stored as 1.5 s.
      pairs.emplace_back(*frame / frameRate, *weight);
    }
    // The first brace closes the weightAnimation block, the second the target itself.
    if (!parser.SkipNextCloseBrace() || !parser.SkipNextCloseBrace()) return false;
    out.emplace_back(std::move(targetName), std::move(pairs));
  }
  // Closes the morphTargets block; the mesh's own closing brace is left to the caller.
  return parser.SkipNextCloseBrace();
}

}  // namespace Corvel
