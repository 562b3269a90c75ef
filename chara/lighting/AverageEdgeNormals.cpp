/*
 * Hides the seams between separate meshes by giving vertices at the same place a common normal.
 * The averaging pass groups coinciding vertices of the source meshes and writes the mean normal of
 * each group into those meshes; the copying pass then carries the source normals over to
 * coinciding vertices of the target meshes. Positions are compared as the meshes store them,
 * without their transforms, while normals are averaged and copied in world space. The resulting
 * list of normals per mesh is kept on the component, so that Start can apply it again without
 * repeating the search.
 */
#include "chara/lighting/AverageEdgeNormals.h"

#include <algorithm>
#include <cmath>

#include "chara/dynamics/SceneObjectUtil.h"
#include "engine/SceneObject.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/rendering/SkinnedMeshRenderer.h"

namespace Corvel {

ENGINE_REGISTER_TYPE(AverageEdgeNormals);

using engine::Vector3;

namespace {

// Every position of a mesh list sorted by x, so that a search looks only at the narrow band
// of x where a match can lie. It finds exactly what the full scan finds, in the same order.
class PositionIndex {
 public:
  explicit PositionIndex(const std::vector<AverageEdgeNormals::MeshInfo>& infos) : infos_(infos) {
    for (std::size_t m = 0; m < infos.size(); ++m)
      for (std::size_t i = 0; i < infos[m].vertices.size(); ++i) {
        const float x = infos[m].vertices[i].x;
        // NaN matches nothing, and would break the order.
        if (x == x) entries_.push_back({x, static_cast<std::int32_t>(m), static_cast<std::int32_t>(i)});
      }
    // Entries with equal x land in no fixed order here; the second sort in Find settles the order
    // of the results.
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return a.x < b.x; });
  }

  AverageEdgeNormals::VertexInfo Find(const Vector3& position, float threshold) const {
    AverageEdgeNormals::VertexInfo found{position, {}};
    // The distance is compared squared, so the sign of the threshold does not matter, and a
    // threshold of 0 still finds vertices at the exact position.
    const float limit = threshold * threshold;
    // Wide enough, in exact double arithmetic, to hold every x the float test can accept.
    const double band = 2.0 * std::fabs(static_cast<double>(threshold)) + 1e-30;
    const double low = static_cast<double>(position.x) - band;
    const double high = static_cast<double>(position.x) + band;
    // Jumps to the first entry inside the band. For x = 1 and a threshold of 0.01, only entries
    // from about 0.98 to 1.02 are looked at.
    auto it = std::lower_bound(entries_.begin(), entries_.end(), low,
                               [](const Entry& e, double x) { return static_cast<double>(e.x) < x; });
    for (; it != entries_.end() && static_cast<double>(it->x) <= high; ++it) {
      const Vector3& q = infos_[static_cast<std::size_t>(it->mesh)].vertices[static_cast<std::size_t>(it->vertex)];
      const float dx = q.x - position.x;
      const float dy = q.y - position.y;
      const float dz = q.z - position.z;
      // A NaN in y or z makes this comparison false, so such a vertex joins no group.
      if (dx * dx + dy * dy + dz * dz <= limit) found.meshVertexInfo.push_back({it->mesh, it->vertex});
    }
    // Hits arrive in x order. Sorting them by mesh and vertex gives the order of the full scan, so
    // the float sum in AverageNormal adds up in the same order and rounds the same way.
    std::sort(found.meshVertexInfo.begin(), found.meshVertexInfo.end(), [](const auto& a, const auto& b) {
      return a.meshIndex != b.meshIndex ? a.meshIndex < b.meshIndex : a.vertexIndex < b.vertexIndex;
    });
    return found;
  }

 private:
  struct Entry {
    float x;
    std::int32_t mesh;
    std::int32_t vertex;
  };
  // Held by reference: the list must outlive the index, and its vertices must not change
  // meanwhile, as the entries hold indices into them. Changing normals is fine.
  const std::vector<AverageEdgeNormals::MeshInfo>& infos_;
  std::vector<Entry> entries_;
};

}  // namespace

// Skinned meshes come before plain ones, and renderers or filters without a mesh are left out.
// This order, within the order of the patterns, decides the mesh indices used in the groups.
std::vector<AverageEdgeNormals::MeshWithTransform> AverageEdgeNormals::GetMeshesByPattern(const engine::SceneObject* root,
                                                                                         const std::string& pattern) {
  std::vector<MeshWithTransform> found;
  constexpr auto kIgnoreCase = platform::text::RegexOptions::IgnoreCase;
  for (auto* skinned : SceneObjectUtil::FindChildComponentsByRegularExpression<engine::SkinnedMeshRenderer>(
           root, pattern, kIgnoreCase, true))
    if (engine::Mesh* mesh = skinned->SharedMesh()) found.push_back({skinned->GetSceneObject()->GetTransform(), mesh});
  for (auto* filter :
       SceneObjectUtil::FindChildComponentsByRegularExpression<engine::MeshFilter>(root, pattern, kIgnoreCase, true))
    if (engine::Mesh* mesh = filter->SharedMesh()) found.push_back({filter->GetSceneObject()->GetTransform(), mesh});
  return found;
}

std::vector<AverageEdgeNormals::MeshInfo> AverageEdgeNormals::GetMeshInfos(const engine::SceneObject* root,
                                                                           const std::vector<std::string>& patterns) {
  std::vector<MeshInfo> infos;
  // Duplicates are kept: a mesh that two patterns match gets two entries with different mesh
  // indices.
  for (const std::string& pattern : patterns)
    for (const MeshWithTransform& m : GetMeshesByPattern(root, pattern)) {
      MeshInfo info{m.transform, m.mesh, m.mesh->Vertices(), m.mesh->Normals()};
      // A mesh without normals averages as if each were zero.
      info.normals.resize(info.vertices.size(), Vector3::zero);
      infos.push_back(std::move(info));
    }
  return infos;
}

// Visits each vertex on each call. The passes over whole meshes use PositionIndex instead, which
// returns the same entries in the same order.
AverageEdgeNormals::VertexInfo AverageEdgeNormals::FindVerticesWithPosition(const std::vector<MeshInfo>& meshInfos,
                                                                            const Vector3& position, float threshold) {
  VertexInfo found{position, {}};
  const float limit = threshold * threshold;
  for (std::size_t m = 0; m < meshInfos.size(); ++m) {
    const std::vector<Vector3>& vertices = meshInfos[m].vertices;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
      const float dx = vertices[i].x - position.x;
      const float dy = vertices[i].y - position.y;
      const float dz = vertices[i].z - position.z;
      if (dx * dx + dy * dy + dz * dz <= limit)
        found.meshVertexInfo.push_back({static_cast<std::int32_t>(m), static_cast<std::int32_t>(i)});
    }
  }
  return found;
}

bool AverageEdgeNormals::IsVertexSharedByMultipleMeshes(const VertexInfo& vertexInfo) {
  const auto& entries = vertexInfo.meshVertexInfo;
  if (entries.size() < 2) return false;
  // Comparing with the first entry is enough, since if any two meshes differ, one of them differs
  // from the first. Several vertices of one mesh at the same spot do not count as shared.
  for (const auto& entry : entries)
    if (entry.meshIndex != entries[0].meshIndex) return true;
  return false;
}

std::vector<AverageEdgeNormals::VertexInfo> AverageEdgeNormals::GetSharedPositionVertexInfo(
    const std::vector<MeshInfo>& meshInfos, float threshold) {
  std::vector<VertexInfo> shared;
  const PositionIndex index(meshInfos);
  // Makes a group per vertex, not per position, so a point shared by two meshes yields two groups.
  // With a threshold above 0 such groups may overlap without being equal.
  for (const MeshInfo& info : meshInfos)
    for (const Vector3& p : info.vertices) {
      VertexInfo group = index.Find(p, threshold);
      if (IsVertexSharedByMultipleMeshes(group)) shared.push_back(std::move(group));
    }
  return shared;
}

Vector3 AverageEdgeNormals::AverageNormal(const std::vector<MeshInfo>& meshInfos, const VertexInfo& vertexInfo) {
  Vector3 sum = Vector3::zero;
  for (const auto& entry : vertexInfo.meshVertexInfo) {
    const MeshInfo& info = meshInfos[static_cast<std::size_t>(entry.meshIndex)];
    // Each normal is brought to world space and to unit length first, so meshes with different
    // rotations can be mixed and each vertex weighs the same. Normals (1, 0, 0) and (0, 1, 0)
    // average to about (0.71, 0.71, 0). A mesh with two vertices in the group counts twice.
    sum += Vector3::Normalize(info.transform->TransformDirection(info.normals[static_cast<std::size_t>(entry.vertexIndex)]));
  }
  return Vector3::Normalize(sum);
}

void AverageEdgeNormals::AverageNormalsAndApplyToVertices(std::vector<MeshInfo>& meshInfos,
                                                          const std::vector<VertexInfo>& vertexInfos) {
  // Results go into copies because AverageNormal still reads the infos: each group then averages
  // the normals as first read, whatever the groups before it wrote. Where groups overlap, the last
  // one written wins.
  std::vector<std::vector<Vector3>> copies;
  copies.reserve(meshInfos.size());
  for (const MeshInfo& info : meshInfos) copies.push_back(info.normals);
  for (const VertexInfo& group : vertexInfos) {
    const Vector3 n = AverageNormal(meshInfos, group);
    for (const auto& entry : group.meshVertexInfo) {
      const MeshInfo& info = meshInfos[static_cast<std::size_t>(entry.meshIndex)];
      // The world-space mean is turned back into the space of the mesh that owns the vertex.
      copies[static_cast<std::size_t>(entry.meshIndex)][static_cast<std::size_t>(entry.vertexIndex)] =
          Vector3::Normalize(info.transform->InverseTransformDirection(n));
    }
  }
  // Into the meshes themselves; the infos keep the normals they were read with.
  for (std::size_t m = 0; m < meshInfos.size(); ++m) meshInfos[m].mesh->SetNormals(std::move(copies[m]));
}

// Changes only the normals held in targetInfos; the meshes get them later through
// ApplyNormalsToMeshes. If several source vertices reach the same target vertex, the last one
// wins, and target vertices without a match keep their own normals.
void AverageEdgeNormals::CopyNormalsToTargetMeshInfos(const MeshInfo& sourceInfo, std::vector<MeshInfo>& targetInfos,
                                                      float threshold) {
  const PositionIndex index(targetInfos);
  for (std::size_t i = 0; i < sourceInfo.vertices.size(); ++i) {
    const Vector3 n = Vector3::Normalize(sourceInfo.transform->TransformDirection(sourceInfo.normals[i]));
    for (const auto& entry : index.Find(sourceInfo.vertices[i], threshold).meshVertexInfo) {
      MeshInfo& target = targetInfos[static_cast<std::size_t>(entry.meshIndex)];
      target.normals[static_cast<std::size_t>(entry.vertexIndex)] =
          Vector3::Normalize(target.transform->InverseTransformDirection(n));
    }
  }
}

std::vector<AverageEdgeNormals::MeshNormals> AverageEdgeNormals::CopySharedNormals(std::vector<MeshInfo>& sourceInfos,
                                                                                   std::vector<MeshInfo>& targetInfos,
                                                                                   float threshold) {
  for (MeshInfo& source : sourceInfos) {
    // The infos still hold the normals from before the averaging, which went straight into the
    // meshes, so they are read again here. This step must therefore follow
    // AverageNormalsAndApplyToVertices.
    source.normals = source.mesh->Normals();
    source.normals.resize(source.vertices.size(), Vector3::zero);
  }
  for (const MeshInfo& source : sourceInfos) CopyNormalsToTargetMeshInfos(source, targetInfos, threshold);
  std::vector<MeshNormals> result;
  result.reserve(sourceInfos.size() + targetInfos.size());
  for (const MeshInfo& info : sourceInfos) result.push_back({info.transform, info.mesh, info.normals});
  // Targets follow the sources, so for a mesh in both lists the target's normals are applied last
  // and stay.
  for (const MeshInfo& info : targetInfos) result.push_back({info.transform, info.mesh, info.normals});
  return result;
}

void AverageEdgeNormals::ApplyNormalsToMeshes(const std::vector<MeshNormals>& meshNormals) {
  for (const MeshNormals& entry : meshNormals) {
    engine::Mesh* mesh = entry.mesh.Get();
    // An entry whose mesh is gone is skipped and the others are still applied.
    if (!mesh) continue;
    mesh->SetNormals(entry.normals);
    mesh->UploadMeshData(false);
  }
}

std::vector<AverageEdgeNormals::MeshNormals> AverageEdgeNormals::AverageEdgeVertexNormals(
    const engine::SceneObject* root, const std::vector<std::string>& averagePatterns,
    const std::vector<std::string>& copyPatterns, float positionThreshold) {
  std::vector<MeshInfo> sources = GetMeshInfos(root, averagePatterns);
  AverageNormalsAndApplyToVertices(sources, GetSharedPositionVertexInfo(sources, positionThreshold));
  // Read only after the averaging has reached the meshes, so a mesh chosen by both pattern lists
  // starts from its averaged normals.
  std::vector<MeshInfo> targets = GetMeshInfos(root, copyPatterns);
  std::vector<MeshNormals> result = CopySharedNormals(sources, targets, positionThreshold);
  ApplyNormalsToMeshes(result);
  return result;
}

void AverageEdgeNormals::AverageEdgeVertexNormals() {
  std::vector<MeshNormals> result =
      AverageEdgeVertexNormals(GetSceneObject(), objectsToAverage, copyTargets, positionThreshold);
  // Replaces the list of an earlier run as a whole, so Start applies only the latest result.
  averagedMeshNormals.assign(result.begin(), result.end());
  ApplyNormalsToMeshes(averagedMeshNormals);
}

void AverageEdgeNormals::Start() {
  // With no stored result the meshes keep the normals they have; the averaging is not started from
  // here.
  if (!averagedMeshNormals.empty()) ApplyNormalsToMeshes(averagedMeshNormals);
}

}  // namespace Corvel
