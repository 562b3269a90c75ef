#pragma once
// A character's spring-bone rig as a line-based text file, and back: every bone's settings,
// pivot, angle and length limits and collider names, then the generated pivot nodes. Also the
// rig tools' helpers for pivot nodes and for choosing and ordering spring bones. Developer
// facilities: the game's screens never read or write these files.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "chara/dynamics/TextRecordParsing.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Corvel {

class SpringBone;
class SpringManager;
class SpringSphereCollider;
class SpringCapsuleCollider;
class SpringPanelCollider;

class SpringBoneSetup {
 public:
  using Record = TextRecordParsing::Record;
  template <class T>
  using NameMap = std::unordered_map<std::string, engine::Ref<T>>;

  enum class Version : std::int32_t { Legacy = 1, TwistValues = 2, AngularStiffness = 3 };

  static constexpr std::string_view kVersionLine = "version,3";
  static constexpr std::string_view kColumnComment =
      "// bone,radius,stiffnessForce,dragForce,springForce x,springForce y,springForce z,wind influence,"
      "pivot node,use y angle limit,y angle min,y angle max,use z angle limit,z angle min,z angle max,"
      "angle stiffness,length limit count,length limit target,length limit ratio x N,collider x N";
  static constexpr std::string_view kPivotHeader = "[Pivots]";
  static constexpr std::string_view kPivotComment = "//PivotName,ParentName,rot x,y,z";
  static constexpr std::string_view kAutoSaveFolder = "Dynamics/AutoSave";
  static constexpr std::string_view kAutoSaveSuffix = "_springBoneAutoSave.csv";

  // The parsed file.
  class SpringBoneRecords {
   public:
    std::int32_t Version() const { return version_; }
    void SetVersion(std::int32_t version) { version_ = version; }
    const std::vector<Record>& BoneRecords() const { return boneRecords_; }
    void SetBoneRecords(std::vector<Record> records) { boneRecords_ = std::move(records); }
    const std::vector<Record>& PivotRecords() const { return pivotRecords_; }
    void SetPivotRecords(std::vector<Record> records) { pivotRecords_ = std::move(records); }

    static SpringBoneRecords ParseRecords(const std::vector<Record>& records);
    // Why the records cannot be read (a section header without its "]", a pivot record too
    // short to apply), or nothing when they can.
    static std::optional<std::string> FindProblem(const std::vector<Record>& records);
    // 1 without a version record or with a non-integer version; `versionRecord` is the
    // record's index, -1 without one.
    static std::int32_t GetVersion(const std::vector<Record>& records, int& versionRecord);
    // The empty name is the leading section. `skipRecord` (an index, or -1) is left out.
    static std::vector<Record> GetSectionRecords(const std::vector<Record>& records, std::string_view sectionName,
                                                 int skipRecord);

   private:
    std::int32_t version_ = 1;
    std::vector<Record> boneRecords_;
    std::vector<Record> pivotRecords_;
  };

  // Where the variable part of one bone record starts.
  struct RecordFieldIndices {
    int angleLimitStart = 0;
    int lengthLimitStart = 0;
    int lengthLimitCount = 0;
    int colliderStart = 0;
    int colliderCount = 0;
  };

  // Name look-ups built once per read; a later object of a shared name wins.
  struct SpringBoneSetupMaps {
    NameMap<engine::Transform> allChildren;
    NameMap<SpringSphereCollider> sphereColliders;
    NameMap<SpringCapsuleCollider> capsuleColliders;
    NameMap<SpringPanelCollider> panelColliders;

    static SpringBoneSetupMaps Build(engine::SceneObject* springBoneRoot, engine::SceneObject* colliderRoot);
  };

  // The settings of a spring manager that survive a rebuild.
  struct PersistentSpringManagerProperties {
    bool automaticUpdates = false;
    std::int32_t simulationFrameRate = 0;
    float dynamicRatio = 0;
    engine::Vector3 gravity;
    bool collideWithGround = false;
    float groundHeight = 0;

    static std::optional<PersistentSpringManagerProperties> Create(const SpringManager* manager);
    void ApplyTo(SpringManager& manager) const;
  };

  struct BoneDepthPair {
    SpringBone* bone = nullptr;
    std::int32_t depth = 0;
  };

  // One chain of spring bones, from its root bone down.
  struct ChainInfo {
    std::vector<SpringBone*> springBones;
    std::vector<engine::Transform*> transforms;
    engine::Vector2 baseVector;
    engine::Vector2 sideVector;

    explicit ChainInfo(SpringBone* rootBone);
    SpringBone* Root() const { return springBones.empty() ? nullptr : springBones.front(); }
  };

  // --- the file --------------------------------------------------------------------------------
  static std::string BuildSpringBoneSetupString(engine::SceneObject* rootObject);
  // No required bones: every record is applied. The whole text is checked first: one that
  // cannot be read changes nothing, says why in the log and gives false. A readable one
  // replaces the set-up, even when no record applies.
  static bool SetupFromRecordText(engine::SceneObject* springBoneRoot, engine::SceneObject* colliderRoot,
                                  std::string_view recordText,
                                  const std::optional<std::vector<std::string>>& requiredBones = std::nullopt);
  // Created when asked for.
  static std::string GetAutoSaveDirectory();
  // The name is made one file-name component, so an ordinary name keeps its file; none (and
  // logged) when the file would still lie outside the folder.
  static std::optional<std::string> GetAutoSavePath(std::string_view rootObjectName);
  // The same for any file of the folder: the name, then `suffix`.
  static std::optional<std::string> GetAutoSaveFilePath(std::string_view rootObjectName, std::string_view suffix);
  // False when the path is refused or the file not written.
  static bool AutoSave(const SpringManager* springManager);
  // False without a file, with a refused path or an unreadable text.
  static bool AutoLoad(SpringManager* springManager);

  // --- reading, step by step -------------------------------------------------------------------
  static void DestroySpringManagersAndBones(engine::SceneObject* rootObject);
  static RecordFieldIndices FindFieldIndices(std::int32_t version, const Record& record);
  static RecordFieldIndices FindLegacyFieldIndices(const Record& record);
  static bool SetupPivotFromRecord(std::int32_t version, const NameMap<engine::Transform>& nameMap,
                                   const Record& record);
  static bool SetupSpringBoneFromRecord(std::int32_t version, const SpringBoneSetupMaps& maps, const Record& record);
  static void SetupAngleLimitsFromRecord(SpringBone& springBone, const Record& record, std::int32_t version,
                                         const RecordFieldIndices& indices, const NameMap<engine::Transform>& allChildren);
  static void SetupLengthLimitsFromRecord(SpringBone& springBone, const Record& record,
                                          const RecordFieldIndices& indices,
                                          const NameMap<engine::Transform>& allChildren);
  static void AssignCollidersFromRecord(SpringBone& springBone, const SpringBoneSetupMaps& maps, const Record& record,
                                        const RecordFieldIndices& indices);
  template <class T>
  static bool TryToAddItem(const NameMap<T>& map, const std::string& name, std::vector<engine::Ref<T>>& list) {
    auto found = map.find(name);
    if (found == map.end() || !found->second) return false;
    list.push_back(found->second);
    return true;
  }
  // The first direct child of that name, case ignored.
  static engine::Transform* FindChildByName(const engine::Transform* parent, std::string_view name);

  // --- predicates for tools --------------------------------------------------------------------
  static bool StringIsProbablyAFloat(std::string_view text);
  static bool StringIsProbablyAnInt(std::string_view text);
  static bool RecordHasAngleLimits(const Record& record);
  static bool RecordHasLengthLimits(const Record& record);

  // --- writing steps ---------------------------------------------------------------------------
  static void AppendRecordItem(std::string& builder, std::string_view item, std::string_view separator = ",");
  static void AppendRecordItem(std::string& builder, float item, std::string_view separator = ",");
  static void AppendRecordItem(std::string& builder, std::int32_t item, std::string_view separator = ",");
  static void AppendRecordItem(std::string& builder, bool item, std::string_view separator = ",");
  static void AppendRecordVector3(std::string& builder, const engine::Vector3& vector, std::string_view separator = ",");
  static void AppendRecordTransform(std::string& builder, const engine::Transform* transform,
                                    std::string_view separator = ",");
  static void AppendLengthLimitTargets(std::string& builder, const SpringBone& springBone);
  template <class T>
  static void AppendComponentNames(std::string& builder, const std::vector<engine::Ref<T>>& components) {
    for (const engine::Ref<T>& component : components)
      if (component) AppendRecordItem(builder, std::string_view(component->Name()));
  }
  static void AppendPivots(std::string& builder, const std::vector<SpringBone*>& springBones);
  // The writer's number form: general, at most 7 significant digits.
  static std::string FormatNumber(float value);

  // --- pivot nodes -----------------------------------------------------------------------------
  static engine::SceneObject* CreateSpringPivotNode(SpringBone& springBone);
  static engine::Quaternion GetPivotRotation(const SpringBone& springBone);
  static bool TryToGetPivotSideDirection(const SpringBone& springBone, const engine::Vector3& lookDirection,
                                         engine::Vector3& sideDirection);
  static bool IsPivotSideDirectionValid(const engine::Vector3& lookDirection, const engine::Vector3& sideDirection);
  static engine::Vector3 FindClosestMeshNormalToPoint(const engine::SceneObject* rootObject,
                                                      const engine::Vector3& sourcePoint);
  // Only a pivot the set-up made (it carries SpringBonePivot) that holds nothing else: no
  // child, no other component, no skin bone.
  static bool IsPivotProbablySafeToDestroy(const engine::Transform* pivot,
                                           const std::vector<engine::Transform*>& skinBones);
  static void DestroyPivotObjects(engine::SceneObject* rootObject);
  // Pivots in order of first use.
  static std::vector<std::pair<engine::Transform*, std::vector<SpringBone*>>> GetPivotToSpringBoneMap(
      engine::SceneObject* rootObject);
  static void FixAllPivotNodePositions(engine::SceneObject* rootObject);

  // --- choosing and ordering bones -------------------------------------------------------------
  static std::vector<engine::SceneObject*> GetProbableSpringBones(engine::SceneObject* root);
  static void AssignSpringBonesRecursively(engine::Transform* rootObject);
  static void AutoAssignLengthLimitTargets(const std::vector<SpringBone*>& chainRoots);
  static const ChainInfo* FindClosestPolarNeighbor(const ChainInfo& baseInfo,
                                                   const std::vector<const ChainInfo*>& possibleNeighbors);
  static engine::Transform* FindClosestTransform(const engine::Vector3& basePosition,
                                                 const std::vector<engine::Transform*>& transforms);
  // Equal depths keep their depth-first order.
  static std::vector<BoneDepthPair> GetSortedSpringBonesWithDepth(engine::SceneObject* rootObject,
                                                                  bool includeInactive);
  static std::vector<SpringBone*> GetSpringBonesSortedByDepth(engine::SceneObject* rootObject, bool includeInactive);
  static void FindAndAssignSpringBones(SpringManager* springManager, bool includeInactive);
};

}  // namespace Corvel
