#pragma once
// The morph animation readers: the morph section of a JSON animation document, and the legacy
// morph text (alone or inside an "QRV_AnimData 1" container). Errors (see AnimDataError) come
// with an absent result; every other fault is a quiet absent.
#include <memory>
#include <string_view>
#include <vector>

#include "chara/animation/AnimDataError.h"
#include "chara/animation/MorphAnimation.h"
#include "chara/animation/SerializedAnimationData.h"

namespace Corvel {

class CustomTextParser;

class MorphAnimationLoader {
 public:
  // A JSON animation document gives its morph section, with no fall back when that is missing;
  // any other text is read as a legacy text. Absent when the text holds no morph animation;
  // named `name` otherwise.
  static std::unique_ptr<MorphAnimation> LoadFromTextDefinition(std::string_view name, std::string_view text,
                                                                AnimDataError* error = nullptr);

  // Whether the text is one JSON document at all, whatever it holds.
  static bool IsJsonDocument(std::string_view text);

  static std::unique_ptr<MorphAnimation> LoadFromSerializedAnimation(std::string_view animationName,
                                                                     const SerializedAnimationData& data);
  // Frame, weight pairs with the frame made seconds; a trailing odd value is ignored.
  static std::vector<MorphAnimation::MorphTargetWeightAnimation> LoadTargetAnimationsFromSerializedData(
      std::string_view animationName, float frameRate, const SerializedAnimationData::ShapeData& shape);

  static std::unique_ptr<MorphAnimation> LoadFromLegacyAnimData(std::string_view animationName, std::string_view text,
                                                                AnimDataError* error = nullptr);
  static std::unique_ptr<MorphAnimation> InternalLoadMorphAnimData(std::string_view name, CustomTextParser& parser,
                                                                   AnimDataError* error = nullptr);
  // "morphTargets n { ... }" of one mesh into `out`; false when the text does not hold it.
  static bool ParseObjectTargetAnimations(CustomTextParser& parser, std::string_view meshName, float frameRate,
                                          std::vector<MorphAnimation::MorphTargetWeightAnimation>& out,
                                          AnimDataError* error = nullptr);
};

}  // namespace Corvel
