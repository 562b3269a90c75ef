/*
 * Turns the text of a skeleton file into a table of role keys and bone names, then fills a
 * SkeletonDefinition by looking up fixed keys in it. LoadDefaultSkeleton builds the path and reads
 * the file, LoadFromConfiguration does the filling, and BuildDictionaryFromConfiguration splits
 * the lines. A role the text does not name ends up as an empty string, so callers test for
 * emptiness and not for failure.
 */
#include "chara/dynamics/SkeletonDefinition.h"

#include "chara/dynamics/FileUtil.h"
#include "chara/dynamics/GamePaths.h"
#include "chara/dynamics/PathUtil.h"
#include "platform/text/TextOps.h"

namespace Corvel {

std::optional<SkeletonDefinition> SkeletonDefinition::LoadFromConfiguration(std::string_view configurationText) {
  if (configurationText.empty()) return std::nullopt;
  const Dictionary dictionary = BuildDictionaryFromConfiguration(configurationText);
  SkeletonDefinition definition;
  definition.hipBone_ = GetDictionaryItem(dictionary, "Hips", "");
  definition.leftUpperLeg_ = GetDictionaryItem(dictionary, "LeftUpLeg", "");
  definition.leftLowerLeg_ = GetDictionaryItem(dictionary, "LeftLeg", "");
  definition.leftFoot_ = GetDictionaryItem(dictionary, "LeftFoot", "");
  definition.rightUpperLeg_ = GetDictionaryItem(dictionary, "RightUpLeg", "");
  definition.rightLowerLeg_ = GetDictionaryItem(dictionary, "RightLeg", "");
  definition.rightFoot_ = GetDictionaryItem(dictionary, "RightFoot", "");
  definition.leftShoulder_ = GetDictionaryItem(dictionary, "LeftShoulder", "");
  definition.leftUpperArm_ = GetDictionaryItem(dictionary, "LeftArm", "");
  definition.leftLowerArm_ = GetDictionaryItem(dictionary, "LeftForeArm", "");
  definition.leftHand_ = GetDictionaryItem(dictionary, "LeftHand", "");
  definition.rightShoulder_ = GetDictionaryItem(dictionary, "RightShoulder", "");
  definition.rightUpperArm_ = GetDictionaryItem(dictionary, "RightArm", "");
  definition.rightLowerArm_ = GetDictionaryItem(dictionary, "RightForeArm", "");
  definition.rightHand_ = GetDictionaryItem(dictionary, "RightHand", "");
  definition.neck_ = GetDictionaryItem(dictionary, "Neck", "");
  definition.head_ = GetDictionaryItem(dictionary, "Head", "");
  // Tries Spine, Spine1 and Spine2 in that order and stops at the first gap. A text with Spine and
  // Spine2 but no Spine1 yields one spine bone, while the bone of Spine2 still reaches allBones
  // below.
  for (int i = 0; i < 3; ++i) {
    const std::string key = i == 0 ? std::string("Spine") : "Spine" + std::to_string(i);
    const std::string bone = GetDictionaryItem(dictionary, key, "");
    if (bone.empty()) break;
    definition.spineBones.push_back(bone);
  }
  // Leaves one empty name in the list, so that it has a first and a last element after a load.
  if (definition.spineBones.empty()) definition.spineBones.emplace_back();
  for (const auto& [key, bone] : dictionary)
    if (!bone.empty()) definition.allBones.push_back(bone);
  return definition;
}

std::optional<SkeletonDefinition> SkeletonDefinition::LoadDefaultSkeleton() {
  const std::string assetPath = PathUtil::CombinePath(GamePaths::SkeletonConfigurationDirectory, kFileName);
  return LoadFromConfiguration(FileUtil::ReadAllText(PathUtil::AssetPathToSystemPath(assetPath)));
}

SkeletonDefinition::Dictionary SkeletonDefinition::BuildDictionaryFromConfiguration(std::string_view configurationText) {
  Dictionary dictionary;
  std::size_t start = 0;
  // Runs one position past the end, so a last line without a line break is still handled. A CR LF
  // pair gives an empty line between the two characters, which is dropped below for having no
  // separator.
  for (std::size_t i = 0; i <= configurationText.size(); ++i) {
    if (i < configurationText.size() && configurationText[i] != '\n' && configurationText[i] != '\r') continue;
    const std::string_view line = platform::text::Trim(configurationText.substr(start, i - start));
    start = i + 1;
    // Only the first two pieces count: the key and the bone name.
    const std::size_t first = line.find_first_of(" \t");
    if (first == std::string_view::npos) continue;
    const std::size_t second = line.find_first_of(" \t", first + 1);
    const std::string_view key = platform::text::Trim(line.substr(0, first));
    // For "Hips Pelvis old", first is 4 and second is 11, so the value is Pelvis. With two blanks
    // after Hips, second is 5 and the value is empty, which reads as a role without a bone.
    const std::string_view value = platform::text::Trim(
        line.substr(first + 1, second == std::string_view::npos ? std::string_view::npos : second - first - 1));
    dictionary.GetOrAdd(std::string(key)) = std::string(value);
  }
  return dictionary;
}

std::string SkeletonDefinition::GetDictionaryItem(const Dictionary& dictionary, const std::string& key,
                                                  std::string defaultValue) {
  // The default stands in for an absent key; a key stored with an empty value returns that empty
  // value.
  auto it = dictionary.find(key);
  return it == dictionary.end() ? defaultValue : it->second;
}

}  // namespace Corvel
