#include "chara/animation/MorphAnimationLoader.h"

#include <nlohmann/json.hpp>

namespace Corvel {

std::unique_ptr<MorphAnimation> MorphAnimationLoader::LoadFromTextDefinition(std::string_view name,
                                                                             std::string_view text) {
  if (IsJsonDocument(text)) return LoadFromSerializedAnimation(name, text);
  return LoadFromLegacyAnimData(name, text);
}

bool MorphAnimationLoader::IsJsonDocument(std::string_view text) {
  // Parsed without building the document; nesting is bounded by the parser's own limits.
  return nlohmann::json::accept(text.begin(), text.end());
}

std::unique_ptr<MorphAnimation> MorphAnimationLoader::LoadFromSerializedAnimation(std::string_view, std::string_view) {
  return nullptr;  // the JSON animation document reader comes with the kit's file formats
}

std::unique_ptr<MorphAnimation> MorphAnimationLoader::LoadFromLegacyAnimData(std::string_view, std::string_view) {
  return nullptr;  // the legacy text reader comes with the kit's file formats
}

}  // namespace Corvel
