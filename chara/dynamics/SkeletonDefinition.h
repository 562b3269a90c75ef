/*
 * Holds the outcome of reading a skeleton file: one string per body role, a short list of spine
 * bones and a list of the bone names in the file. The static functions parse and load, and the
 * rest is plain access to the stored strings. An empty string means that the role has no bone. The
 * setters change single roles after a load and leave both lists as they are.
 */
#pragma once
// The bones of a humanoid rig by role, read from "SkeletonDefinition.txt": one role key and
// one bone name per line, separated by exactly one blank or tab.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/master/OrderedMap.h"

namespace Corvel {

// A value type that holds names, not scene nodes, so matching a name to a node is left to the
// caller. A default-constructed one has an empty spine list, whereas a loaded one has at least one
// spine entry, possibly an empty name.
class SkeletonDefinition {
 public:
  static constexpr std::string_view kFileName = "SkeletonDefinition.txt";
  using Dictionary = Master::OrderedMap<std::string, std::string>;

  // None for an empty text.
  static std::optional<SkeletonDefinition> LoadFromConfiguration(std::string_view configurationText);
  // The kit's own file in its script folder of the project.
  static std::optional<SkeletonDefinition> LoadDefaultSkeleton();
  // Keys in the order they first occur; a later line replaces the value.
  static Dictionary BuildDictionaryFromConfiguration(std::string_view configurationText);
  // Returns a copy, so the result stays valid after the dictionary is gone.
  static std::string GetDictionaryItem(const Dictionary& dictionary, const std::string& key, std::string defaultValue);

  // The getters return references into this object, so they last no longer than it does and show
  // the effect of later setter calls.
  const std::string& HipBone() const { return hipBone_; }
  // The setters take the name by value and move it in, so a temporary costs no extra copy.
  // AllBones keeps the old name.
  void SetHipBone(std::string name) { hipBone_ = std::move(name); }
  const std::string& LeftUpperLeg() const { return leftUpperLeg_; }
  void SetLeftUpperLeg(std::string name) { leftUpperLeg_ = std::move(name); }
  const std::string& LeftLowerLeg() const { return leftLowerLeg_; }
  void SetLeftLowerLeg(std::string name) { leftLowerLeg_ = std::move(name); }
  const std::string& LeftFoot() const { return leftFoot_; }
  void SetLeftFoot(std::string name) { leftFoot_ = std::move(name); }
  const std::string& RightUpperLeg() const { return rightUpperLeg_; }
  void SetRightUpperLeg(std::string name) { rightUpperLeg_ = std::move(name); }
  const std::string& RightLowerLeg() const { return rightLowerLeg_; }
  void SetRightLowerLeg(std::string name) { rightLowerLeg_ = std::move(name); }
  const std::string& RightFoot() const { return rightFoot_; }
  void SetRightFoot(std::string name) { rightFoot_ = std::move(name); }
  const std::string& LeftShoulder() const { return leftShoulder_; }
  void SetLeftShoulder(std::string name) { leftShoulder_ = std::move(name); }
  const std::string& LeftUpperArm() const { return leftUpperArm_; }
  void SetLeftUpperArm(std::string name) { leftUpperArm_ = std::move(name); }
  const std::string& LeftLowerArm() const { return leftLowerArm_; }
  void SetLeftLowerArm(std::string name) { leftLowerArm_ = std::move(name); }
  const std::string& LeftHand() const { return leftHand_; }
  void SetLeftHand(std::string name) { leftHand_ = std::move(name); }
  const std::string& RightShoulder() const { return rightShoulder_; }
  void SetRightShoulder(std::string name) { rightShoulder_ = std::move(name); }
  const std::string& RightUpperArm() const { return rightUpperArm_; }
  void SetRightUpperArm(std::string name) { rightUpperArm_ = std::move(name); }
  const std::string& RightLowerArm() const { return rightLowerArm_; }
  void SetRightLowerArm(std::string name) { rightLowerArm_ = std::move(name); }
  const std::string& RightHand() const { return rightHand_; }
  void SetRightHand(std::string name) { rightHand_ = std::move(name); }
  const std::string& Neck() const { return neck_; }
  void SetNeck(std::string name) { neck_ = std::move(name); }
  const std::string& Head() const { return head_; }
  void SetHead(std::string name) { head_ = std::move(name); }

  // Bottom to top; one empty name when the file names none.
  const std::vector<std::string>& SpineBones() const { return spineBones; }
  // Counts the placeholder too: a file without spine keys gives 1, not 0.
  int SpineBoneCount() const { return static_cast<int>(spineBones.size()); }
  // Returns by value because an empty list has no element to refer to. With a single entry, bottom
  // and top are the same name.
  std::string BottomSpine() const { return spineBones.empty() ? std::string() : spineBones.front(); }
  std::string TopSpine() const { return spineBones.empty() ? std::string() : spineBones.back(); }
  // Every non-empty bone name of the file, role or not.
  const std::vector<std::string>& AllBones() const { return allBones; }

 private:
  std::string hipBone_;
  std::string leftUpperLeg_;
  std::string leftLowerLeg_;
  std::string leftFoot_;
  std::string rightUpperLeg_;
  std::string rightLowerLeg_;
  std::string rightFoot_;
  std::string leftShoulder_;
  std::string leftUpperArm_;
  std::string leftLowerArm_;
  std::string leftHand_;
  std::string rightShoulder_;
  std::string rightUpperArm_;
  std::string rightLowerArm_;
  std::string rightHand_;
  std::string neck_;
  std::string head_;
  // Filled from at most three keys, in the order of the keys.
  std::vector<std::string> spineBones;
  // Follows the order of the dictionary; a bone named under two keys appears twice.
  std::vector<std::string> allBones;
};

}  // namespace Corvel
