// The mesh utilities' costs: merging a character of 6 skinned parts and 4 materials into one
// mesh against the bare copy of the same vertex arrays, and the edge-normal bake over four
// meshes against the bare all-pairs position test it rests on. Each reports the peak growth of
// the resident memory during its run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "chara/lighting/AverageEdgeNormals.h"
#include "chara/lighting/SkinnedMeshCombiner.h"
#include "engine/FrameDriver.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/rendering/SkinnedMeshRenderer.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

// Resident memory in kB from /proc/self/status.
long StatusKb(const char* field) {
  std::ifstream in("/proc/self/status");
  std::string line;
  const std::size_t length = std::strlen(field);
  // The field name includes its colon, and the number is parsed from one character past it. For
  // "VmRSS:" parsing starts at offset 7, atol skips the padding and stops at the space before
  // "kB".
  while (std::getline(in, line))
    if (line.compare(0, length, field) == 0) return std::atol(line.c_str() + length + 1);
  // Zero stands for both an unreadable status file and an absent field, so on a system without
  // /proc the reported growth is 0.
  return 0;
}

// Resets the high-water mark so that the peak of what follows can be read.
class PeakMemory {
 public:
  // The mark is reset first and the current size read second, so both start from the same moment.
  // If clear_refs can't be opened, the peak still includes whatever the process used earlier.
  PeakMemory() {
    if (std::FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
      std::fputs("5", f);
      std::fclose(f);
    }
    start_ = StatusKb("VmRSS:");
  }
  // Uses the high-water mark, not the present size, so buffers already freed still count. A start
  // of 102400 kB and a peak of 153600 kB give 50.
  double GrowthMb() const { return static_cast<double>(StatusKb("VmHWM:") - start_) / 1024.0; }

 private:
  long start_ = 0;
};

// Owns the meshes and materials, while the scene objects and renderers are plain pointers that it
// does not free. Renderers point into the owned meshes, so the benchmarks call World::Reset while
// the rig is still in scope.
struct CombineRig {
  SceneObject* root = SceneObject::Create("Chara");
  std::vector<std::unique_ptr<engine::Mesh>> meshes;
  std::vector<std::unique_ptr<engine::Material>> materials;
  std::vector<engine::SkinnedMeshRenderer*> parts;

  explicit CombineRig(int vertices) {
    std::vector<engine::Transform*> bones;
    for (int b = 0; b < 40; ++b) {
      SceneObject* bone = SceneObject::Create("joint_" + std::to_string(b));
      bone->GetTransform()->SetParent(root->GetTransform(), false);
      bone->GetTransform()->SetLocalPosition(Vector3(0, 0.05F * static_cast<float>(b), 0));
      bones.push_back(bone->GetTransform());
    }
    for (int m = 0; m < 4; ++m) materials.push_back(std::make_unique<engine::Material>());
    for (int p = 0; p < 6; ++p) {
      // Spreads the remainder over the first parts so the counts add up exactly: 50000 gives two
      // parts of 8334 and four of 8333.
      const int count = vertices / 6 + (p < vertices % 6 ? 1 : 0);
      SceneObject* object = SceneObject::Create("part" + std::to_string(p));
      object->GetTransform()->SetParent(root->GetTransform(), false);
      auto mesh = std::make_unique<engine::Mesh>();
      std::vector<Vector3> positions(static_cast<std::size_t>(count));
      std::vector<Vector3> normals(positions.size(), Vector3(0, 0, 1));
      std::vector<engine::Vector4> tangents(positions.size(), engine::Vector4(1, 0, 0, 1));
      std::vector<engine::Vector2> uv(positions.size());
      std::vector<engine::BoneWeight> weights(positions.size());
      std::vector<std::int32_t> triangles;
      for (int i = 0; i < count; ++i) {
        positions[static_cast<std::size_t>(i)] = Vector3(0.001F * static_cast<float>(i), 0.01F * static_cast<float>(p), 0);
        uv[static_cast<std::size_t>(i)] = engine::Vector2(0.0001F * static_cast<float>(i), 0);
        engine::BoneWeight& w = weights[static_cast<std::size_t>(i)];
        // Up to four influences a vertex, as character skins have.
        w.weight0 = 0.4F;
        w.weight1 = 0.3F;
        w.weight2 = 0.2F;
        w.weight3 = 0.1F;
        // Indices refer to the part's own list of 10 bones, not to the 40 joints, hence the
        // modulo. Vertex 8 gets bones 8, 9, 0 and 1.
        w.boneIndex0 = i % 10;
        w.boneIndex1 = (i + 1) % 10;
        w.boneIndex2 = (i + 2) % 10;
        w.boneIndex3 = (i + 3) % 10;
        // Each vertex with two successors starts a triangle, so 8334 vertices give 8332 triangles
        // and no index runs past the end.
        if (i + 2 < count) triangles.insert(triangles.end(), {i, i + 1, i + 2});
      }
      mesh->SetVertices(positions);
      mesh->SetNormals(normals);
      mesh->SetTangents(tangents);
      mesh->SetUv(uv);
      mesh->SetUv2(uv);
      mesh->SetBoneWeights(weights);
      // Windows of 10 joints move on by 5, so part 0 has joints 0 to 9 and part 1 has 5 to 14.
      // Neighbouring parts therefore share five bones, which a merge meets twice.
      std::vector<engine::Transform*> partBones(bones.begin() + p * 5, bones.begin() + p * 5 + 10);
      std::vector<engine::Matrix4x4> bindposes;
      // Bind poses are taken while the joints are still unrotated; the pose set at the end of the
      // constructor must come after this, or it would become the bind pose itself.
      for (engine::Transform* bone : partBones) bindposes.push_back(bone->WorldToLocalMatrix());
      mesh->SetBindposes(bindposes);
      mesh->SetIndexFormat(engine::IndexFormat::UInt32);
      mesh->SetSubMeshCount(1);
      mesh->SetTriangles(triangles, 0);
      auto* renderer = object->AddComponent<engine::SkinnedMeshRenderer>();
      renderer->SetSharedMesh(mesh.get());
      renderer->SetBones(partBones);
      // Six parts over four materials: parts 0 and 4 share the first, parts 1 and 5 the second,
      // and parts 2 and 3 have one each.
      renderer->SetSharedMaterials({materials[static_cast<std::size_t>(p % 4)].get()});
      parts.push_back(renderer);
      // Moving the unique_ptr leaves the mesh at its address, so the pointer given to the renderer
      // stays valid.
      meshes.push_back(std::move(mesh));
    }
    for (const auto& bone : bones) bone->SetLocalRotation(engine::Quaternion::Euler(0, 0, 10));  // a pose
  }

  // Back to not merged.
  void Reset() {
    if (auto* combiner = root->GetComponent<Chara::Lighting::SkinnedMeshCombiner>()) engine::DestroyImmediate(combiner);
    // The parts' renderers sit on child objects, so the one looked up on the root is the merged
    // one. Before the first merge neither lookup has anything to remove.
    if (auto* merged = root->GetComponent<engine::SkinnedMeshRenderer>()) engine::DestroyImmediate(merged);
    for (auto* part : parts) part->SetEnabled(true);
    // Destroyed objects (and the merged mesh the combiner owns) are freed at the end of a frame.
    engine::FrameDriver::Step(1.0F / 60.0F);
  }
};

// Only Execute is timed; undoing the previous merge and adding a new combiner happen while the
// clock is paused. Each round thus merges the same unmerged character.
void BM_CombineMeshes(benchmark::State& state) {
  engine::World::Reset();
  CombineRig rig(static_cast<int>(state.range(0)));
  // Built after the rig, so the source meshes belong to the starting size and only the merge's own
  // memory counts as growth.
  PeakMemory peak;
  for (auto _ : state) {
    state.PauseTiming();
    rig.Reset();
    auto* combiner = rig.root->AddComponent<Chara::Lighting::SkinnedMeshCombiner>();
    state.ResumeTiming();
    combiner->Execute();
    benchmark::DoNotOptimize(combiner->objRenderer.Get());
  }
  state.counters["peak_MB"] = peak.GrowthMb();
  // The last round leaves a merged character, which is taken apart while the rig's meshes still
  // exist.
  rig.Reset();
  engine::World::Reset();
}
BENCHMARK(BM_CombineMeshes)->Arg(50000)->Unit(benchmark::kMillisecond);

// The floor: every vertex stream of every part copied once into merged arrays.
void BM_CopyVertexArrays(benchmark::State& state) {
  engine::World::Reset();
  CombineRig rig(static_cast<int>(state.range(0)));
  PeakMemory peak;
  for (auto _ : state) {
    std::size_t total = 0;
    for (const auto& mesh : rig.meshes) total += mesh->VertexCount();
    // The arrays are allocated anew in each round, so allocation and zero filling are part of the
    // floor, as is the regrowth of the index array.
    std::vector<Vector3> positions(total);
    std::vector<Vector3> normals(total);
    std::vector<engine::Vector4> tangents(total);
    std::vector<engine::Vector2> uv(total);
    std::vector<engine::Vector2> uv2(total);
    std::vector<engine::BoneWeight> weights(total);
    std::vector<std::int32_t> indices;
    std::size_t offset = 0;
    for (const auto& mesh : rig.meshes) {
      std::copy(mesh->Vertices().begin(), mesh->Vertices().end(), positions.begin() + static_cast<std::ptrdiff_t>(offset));
      std::copy(mesh->Normals().begin(), mesh->Normals().end(), normals.begin() + static_cast<std::ptrdiff_t>(offset));
      std::copy(mesh->Tangents().begin(), mesh->Tangents().end(), tangents.begin() + static_cast<std::ptrdiff_t>(offset));
      std::copy(mesh->Uv().begin(), mesh->Uv().end(), uv.begin() + static_cast<std::ptrdiff_t>(offset));
      std::copy(mesh->Uv2().begin(), mesh->Uv2().end(), uv2.begin() + static_cast<std::ptrdiff_t>(offset));
      std::copy(mesh->BoneWeights().begin(), mesh->BoneWeights().end(), weights.begin() + static_cast<std::ptrdiff_t>(offset));
      // Part indices start at 0 and are shifted by the vertices already copied: index 0 of the
      // second part becomes 8334.
      for (const std::int32_t index : mesh->GetTriangles(0)) indices.push_back(index + static_cast<std::int32_t>(offset));
      offset += mesh->VertexCount();
    }
    benchmark::DoNotOptimize(positions.data());
    benchmark::DoNotOptimize(weights.data());
    benchmark::DoNotOptimize(indices.data());
  }
  state.counters["peak_MB"] = peak.GrowthMb();
  engine::World::Reset();
}
BENCHMARK(BM_CopyVertexArrays)->Arg(50000)->Unit(benchmark::kMillisecond);

// Four meshes side by side; each pair of neighbours shares a border column of positions.
std::vector<std::vector<Vector3>> EdgeMeshPositions(int vertices) {
  std::vector<std::vector<Vector3>> meshes(4);
  const int perMesh = vertices / 4;
  const int rows = 50;
  for (int m = 0; m < 4; ++m)
    for (int i = 0; i < perMesh; ++i) {
      // Points fill column by column, 50 to a column. A total of 20000 gives 5000 points and 100
      // columns a mesh; a share that is not a multiple of 50 leaves a partly filled extra column.
      const int column = i / rows;
      const int row = i % rows;
      // Mesh m spans columns from m * (columns - 1): its last column is the next one's first.
      const int columns = perMesh / rows;
      // Mesh 0 ends at column 99 and mesh 1 starts at 1 * 99 + 0 = 99. Both compute x from the
      // same integer, so the border positions are exactly equal.
      meshes[static_cast<std::size_t>(m)].push_back(
          Vector3(0.01F * static_cast<float>(m * (columns - 1) + column), 0.01F * static_cast<float>(row), 0));
    }
  return meshes;
}

void BM_EdgeNormals(benchmark::State& state) {
  engine::World::Reset();
  SceneObject* root = SceneObject::Create("Chara");
  std::vector<std::unique_ptr<engine::Mesh>> meshes;
  const auto positions = EdgeMeshPositions(static_cast<int>(state.range(0)));
  for (std::size_t m = 0; m < positions.size(); ++m) {
    SceneObject* object = SceneObject::Create("skin" + std::to_string(m));
    object->GetTransform()->SetParent(root->GetTransform(), false);
    meshes.push_back(std::make_unique<engine::Mesh>());
    meshes.back()->SetVertices(positions[m]);
    object->AddComponent<engine::MeshFilter>()->SetSharedMesh(meshes.back().get());
  }
  PeakMemory peak;
  std::size_t results = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // Normals are set again before each bake so that every round has the same input. Even meshes
    // get (0, 1, 0) and odd ones (1, 1, 0), so the two sides of each border differ.
    for (std::size_t m = 0; m < meshes.size(); ++m)
      meshes[m]->SetNormals(std::vector<Vector3>(positions[m].size(), Vector3(static_cast<float>(m % 2), 1, 0)));
    state.ResumeTiming();
    // The result sizes are summed and used after the loop, which keeps the calls from being
    // optimised away.
    results += Corvel::AverageEdgeNormals::AverageEdgeVertexNormals(root, {"skin"}, {}, 0.0001F).size();
  }
  benchmark::DoNotOptimize(results);
  state.counters["peak_MB"] = peak.GrowthMb();
  engine::World::Reset();
}
BENCHMARK(BM_EdgeNormals)->Arg(20000)->Unit(benchmark::kMillisecond);

// The floor: every position tested against every position.
void BM_PairScan(benchmark::State& state) {
  std::vector<Vector3> all;
  for (const auto& mesh : EdgeMeshPositions(static_cast<int>(state.range(0)))) all.insert(all.end(), mesh.begin(), mesh.end());
  // Squared to compare with squared distances without a square root. Grid points are 0.01 apart, a
  // hundred times the tolerance, so only coincident points match.
  const float limit = 0.0001F * 0.0001F;
  PeakMemory peak;
  for (auto _ : state) {
    std::size_t matches = 0;
    // Pairs are tested in both orders and each point against itself: 400 million tests for 20000
    // points. The matches are 20000 selves plus 2 * 150 border pairs, 20300 in all.
    for (const Vector3& p : all)
      for (const Vector3& q : all) {
        const float dx = q.x - p.x;
        const float dy = q.y - p.y;
        const float dz = q.z - p.z;
        matches += dx * dx + dy * dy + dz * dz <= limit ? 1 : 0;
      }
    benchmark::DoNotOptimize(matches);
  }
  state.counters["peak_MB"] = peak.GrowthMb();
}
BENCHMARK(BM_PairScan)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
