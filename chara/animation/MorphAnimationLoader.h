#pragma once
// The text entry point of the morph animation readers: a JSON animation document gives its morph
// section, any other text is read as the legacy morph text. The JSON document reader and the
// legacy text reader are not built yet: until they are, every text loads as absent.
#include <memory>
#include <string_view>

#include "chara/animation/MorphAnimation.h"

namespace Corvel {

class MorphAnimationLoader {
 public:
  // Absent when the text holds no morph animation; named `name` otherwise.
  static std::unique_ptr<MorphAnimation> LoadFromTextDefinition(std::string_view name, std::string_view text);

  // Whether the text is one JSON document, the form that decides between the two readers.
  static bool IsJsonDocument(std::string_view text);
  // The morph section of a JSON animation document; a document without a valid one gives none,
  // with no fall back to the legacy reader.
  static std::unique_ptr<MorphAnimation> LoadFromSerializedAnimation(std::string_view name, std::string_view json);
  static std::unique_ptr<MorphAnimation> LoadFromLegacyAnimData(std::string_view name, std::string_view text);
};

}  // namespace Corvel
