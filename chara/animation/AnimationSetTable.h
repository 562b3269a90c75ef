#pragma once
// The animation sets of one character by animation-set id (a body clip and a facial morph clip
// each), its facial clips by facial id and its lip-sync sets. Filled by the content tools and
// read only at run time.
#include <cstdint>
#include <string>

#include "chara/animation/BlendShapeLipSyncher.h"
#include "chara/animation/MorphAnimation.h"
#include "engine/Object.h"
#include "engine/RecordList.h"
#include "engine/RefList.h"
#include "engine/animation/AnimationClip.h"

namespace CharacterModel {

// There is no 0: entry 0 of a table's list is never addressed by an id.
enum class AnimationSetId : int32_t {
  _01_Wait = 1, _02_Greeting = 2, _03_Joy = 3, _04_Anger1 = 4, _05_Anger2 = 5, _06_WaitAct1 = 6,
  _07_WaitAct2 = 7, _08_WaitActS1 = 8, _09_Gift = 9, _10_Anger3 = 10, _11_WaitAct3 = 11,
  _12_Surprised = 12, _13_Shy = 13, _14_WaitActS2 = 14, _15_WaitActS3 = 15, _16_Sad = 16, _17_Gasya = 17,
};
inline constexpr int32_t kAnimationSetIdCount = 17;
// The constant's own name ("_01_Wait" for 1); empty outside 1 to 17.
std::string AnimationSetIdName(int32_t id);

// The index into a facial table's list.
enum class FacialId : int32_t {
  _00_Default = 0, _01_Serious = 1, _02_Smile = 2, _03_Happy = 3, _04_Doubt = 4, _05_Anger = 5,
  _06_Surprised = 6, _07_Shy = 7, _08_Sad = 8, _09_Special = 9, _10_CloseEyes = 10, _11_WinkEyes = 11,
};

class FacialTable : public engine::Object {
 public:
  static constexpr const char* kTypeName = "CharacterModel.FacialTable";

  const std::string& DataFolder() const { return _dataFolder; }
  void SetDataFolder(std::string folder) { _dataFolder = std::move(folder); }
  engine::RefList<Corvel::MorphAnimation>& FacialList() { return _facialList; }
  const engine::RefList<Corvel::MorphAnimation>& FacialList() const { return _facialList; }

  // Grows with empty entries or cuts to max(0, capacity); false when the count already fits.
  bool SetCapacityOfFacials(int capacity);
  void Clear() { SetCapacityOfFacials(0); }

  static void DescribeFields(auto& f) {
    f.Field("_dataFolder", &FacialTable::_dataFolder);
    f.Field("_facialList", &FacialTable::_facialList);
  }

 private:
  std::string _dataFolder;
  engine::RefList<Corvel::MorphAnimation> _facialList;
};

class AnimationSetTable : public engine::Object {
 public:
  static constexpr const char* kTypeName = "CharacterModel.AnimationSetTable";

  struct AnimationSet {
    engine::Ref<engine::AnimationClip> animClip;
    engine::Ref<Corvel::MorphAnimation> facialClip;
    static void VisitFields(auto& self, auto&& field) {
      field("animClip", self.animClip);
      field("facialClip", self.facialClip);
    }
  };

  const std::string& DataFolder() const { return _dataFolder; }
  void SetDataFolder(std::string folder) { _dataFolder = std::move(folder); }
  // Indexed by the animation-set id's value.
  engine::RecordList<AnimationSet>& AnimationSetList() { return _animationSetList; }
  const engine::RecordList<AnimationSet>& AnimationSetList() const { return _animationSetList; }
  FacialTable* GetFacialTable() const { return _facialTable.Get(); }
  void SetFacialTable(FacialTable* table) { _facialTable = table; }
  Corvel::LipSyncAnimationSetsData* LipSyncTable() const { return _lipSyncTable.Get(); }
  void SetLipSyncTable(Corvel::LipSyncAnimationSetsData* table) { _lipSyncTable = table; }

  // Grows with new empty sets or cuts to max(0, capacity); false when the count already fits.
  bool SetCapacityOfCombinations(int capacity);

  static void DescribeFields(auto& f) {
    f.Field("_dataFolder", &AnimationSetTable::_dataFolder);
    f.Field("_animationSetList", &AnimationSetTable::_animationSetList);
    f.Field("_facialTable", &AnimationSetTable::_facialTable);
    f.Field("_lipSyncTable", &AnimationSetTable::_lipSyncTable);
  }

 private:
  std::string _dataFolder;
  engine::RecordList<AnimationSet> _animationSetList;
  engine::Ref<FacialTable> _facialTable;
  engine::Ref<Corvel::LipSyncAnimationSetsData> _lipSyncTable;
};

namespace CorvelProxy {

// The same shape as the kit's lip-sync data asset; nothing reads it.
class FacialLipSyncTable_Proxy : public engine::Object {
 public:
  static constexpr const char* kTypeName = "CharacterModel.CorvelProxy.FacialLipSyncTable_Proxy";
  engine::RecordList<Corvel::BlendShapeLipSyncher::LipSyncAnimationSet> data;
  static void DescribeFields(auto& f) { f.Field("data", &FacialLipSyncTable_Proxy::data); }
};

}  // namespace CorvelProxy

}  // namespace CharacterModel
