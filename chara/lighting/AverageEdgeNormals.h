#pragma once
// Removes the shading seams between a model's separate meshes: vertices of two or more selected
// meshes at one position (in each mesh's own space) get one normal, averaged in world space, and
// the result can be copied onto further meshes at the same positions. The content tools bake it
// once; at run time Start only writes the stored normals back.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/RecordList.h"
#include "engine/Transform.h"
#include "engine/math/MathJson.h"
#include "engine/math/Vector3.h"
#include "engine/rendering/Mesh.h"

namespace Corvel {

class AverageEdgeNormals : public engine::Behaviour {
 public:
  struct MeshNormals {
    engine::Ref<engine::Transform> transform;
    engine::Ref<engine::Mesh> mesh;
    std::vector<engine::Vector3> normals;
    static void VisitFields(auto& self, auto&& field) {
      field("transform", self.transform);
      field("mesh", self.mesh);
      field("normals", self.normals);
    }
  };
  struct MeshWithTransform {
    engine::Transform* transform = nullptr;
    engine::Mesh* mesh = nullptr;
  };
  struct MeshInfo {
    engine::Transform* transform = nullptr;
    engine::Mesh* mesh = nullptr;
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector3> normals;
  };
  struct VertexInfo {
    struct MeshVertexInfo {
      std::int32_t meshIndex = 0;
      std::int32_t vertexIndex = 0;
    };
    engine::Vector3 position;
    std::vector<MeshVertexInfo> meshVertexInfo;
  };

  std::vector<std::string> objectsToAverage;
  std::vector<std::string> copyTargets;
  float positionThreshold = 0.0001F;
  engine::RecordList<MeshNormals> averagedMeshNormals;

  // The whole bake; the result is also written into the meshes.
  static std::vector<MeshNormals> AverageEdgeVertexNormals(const engine::SceneObject* root,
                                                           const std::vector<std::string>& averagePatterns,
                                                           const std::vector<std::string>& copyPatterns,
                                                           float positionThreshold);
  // Skinned parts first, then plain mesh holders, each in hierarchy order (inactive ones too),
  // whose name the case-insensitive expression finds; parts without a mesh are passed over.
  static std::vector<MeshWithTransform> GetMeshesByPattern(const engine::SceneObject* root, const std::string& pattern);
  static std::vector<MeshInfo> GetMeshInfos(const engine::SceneObject* root, const std::vector<std::string>& patterns);
  static VertexInfo FindVerticesWithPosition(const std::vector<MeshInfo>& meshInfos, const engine::Vector3& position,
                                             float threshold);
  static bool IsVertexSharedByMultipleMeshes(const VertexInfo& vertexInfo);
  static std::vector<VertexInfo> GetSharedPositionVertexInfo(const std::vector<MeshInfo>& meshInfos, float threshold);
  // World-space direction; zero when the normals cancel.
  static engine::Vector3 AverageNormal(const std::vector<MeshInfo>& meshInfos, const VertexInfo& vertexInfo);
  // Writes the averaged normals into the meshes.
  static void AverageNormalsAndApplyToVertices(std::vector<MeshInfo>& meshInfos, const std::vector<VertexInfo>& vertexInfos);
  static std::vector<MeshNormals> CopySharedNormals(std::vector<MeshInfo>& sourceInfos, std::vector<MeshInfo>& targetInfos,
                                                    float threshold);
  static void CopyNormalsToTargetMeshInfos(const MeshInfo& sourceInfo, std::vector<MeshInfo>& targetInfos, float threshold);
  static void ApplyNormalsToMeshes(const std::vector<MeshNormals>& meshNormals);

  // The content tools' bake entry: stores the result and writes it into the meshes.
  void AverageEdgeVertexNormals();

  static void DescribeFields(auto& f) {
    f.Field("objectsToAverage", &AverageEdgeNormals::objectsToAverage);
    f.Field("copyTargets", &AverageEdgeNormals::copyTargets);
    f.Field("positionThreshold", &AverageEdgeNormals::positionThreshold);
    f.Field("averagedMeshNormals", &AverageEdgeNormals::averagedMeshNormals);
  }

 protected:
  void Start() override;
};

}  // namespace Corvel
