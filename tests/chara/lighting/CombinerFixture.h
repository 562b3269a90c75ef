/*
 * Assembles engine objects for tests to merge, and fetches the combiner and its merged mesh from
 * the same root. Bones and materials are made first, because a part takes pointers to them and
 * fixes its bind poses from where the bones stand at that moment. The rig owns meshes and
 * materials, so it must outlive any use of the renderers.
 */
#pragma once
// A character of skinned parts under one root for the mesh combiner: bones under the root,
// parts with their own meshes, materials and bone lists.
#include <memory>
#include <string>
#include <vector>

#include "chara/lighting/SkinnedMeshCombiner.h"
#include "engine/SceneObject.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/SkinnedMeshRenderer.h"

namespace chara_lighting_testing {

struct CombinerRig {
  // Created with the rig itself, so the engine must be ready before a rig is made.
  engine::SceneObject* root = engine::SceneObject::Create("Chara");
  std::vector<std::unique_ptr<engine::Mesh>> meshes;
  std::vector<std::unique_ptr<engine::Material>> materials;

  // A null parent puts the bone directly under the root.
  engine::Transform* Bone(const std::string& name, engine::Vector3 position, engine::Transform* parent = nullptr) {
    engine::SceneObject* bone = engine::SceneObject::Create(name);
    bone->GetTransform()->SetParent(parent ? parent : root->GetTransform(), false);
    bone->GetTransform()->SetPosition(position);
    return bone->GetTransform();
  }

  engine::Material* Material(const std::string& name) {
    // Held on the heap, so earlier pointers survive when the list grows.
    materials.push_back(std::make_unique<engine::Material>());
    materials.back()->SetName(name);
    return materials.back().get();
  }

  // A part whose vertex i sits at base + (i, 0.5 (i mod 2), 0) in its own space, bound wholly to bone
  // (i mod bone count); sub-mesh s is the triangle fan (0, s + 1, s + 2).
  engine::SkinnedMeshRenderer* Part(const std::string& name, int vertexCount, std::vector<engine::Material*> slots,
                                    std::vector<engine::Transform*> bones, engine::Vector3 base = engine::Vector3::zero) {
    engine::SceneObject* object = engine::SceneObject::Create(name);
    object->GetTransform()->SetParent(root->GetTransform(), false);
    auto mesh = std::make_unique<engine::Mesh>(name);
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector3> normals;
    std::vector<engine::Vector2> uv;
    std::vector<engine::BoneWeight> weights;
    for (int i = 0; i < vertexCount; ++i) {
      // Raising every other vertex keeps each fan triangle from collapsing into a line.
      vertices.push_back(base + engine::Vector3(static_cast<float>(i), 0.5F * static_cast<float>(i % 2), 0));
      normals.push_back({0, 0, -1});
      uv.push_back({static_cast<float>(i) / 10.0F, 0.5F});
      engine::BoneWeight w;
      w.weight0 = 1;
      // With two bones, vertices 0 to 3 bind to 0, 1, 0, 1.
      w.boneIndex0 = bones.empty() ? 0 : i % static_cast<int>(bones.size());
      weights.push_back(w);
    }
    mesh->SetVertices(vertices);
    mesh->SetNormals(normals);
    mesh->SetUv(uv);
    mesh->SetBoneWeights(weights);
    // Each takes part space through world space into the bone's space, so the part is undeformed
    // until a bone moves.
    std::vector<engine::Matrix4x4> bindposes;
    for (engine::Transform* bone : bones)
      bindposes.push_back(bone->WorldToLocalMatrix() * object->GetTransform()->LocalToWorldMatrix());
    mesh->SetBindposes(bindposes);
    mesh->SetSubMeshCount(static_cast<int>(slots.size()));
    // The fan stops when vertices run out: 4 vertices and 3 slots fill sub-meshes 0 and 1 and
    // leave 2 empty.
    for (int s = 0; s < static_cast<int>(slots.size()) && s + 2 < vertexCount; ++s) mesh->SetTriangles({0, s + 1, s + 2}, s);
    auto* renderer = object->AddComponent<engine::SkinnedMeshRenderer>();
    renderer->SetSharedMesh(mesh.get());
    renderer->SetBones(bones);
    renderer->SetSharedMaterials(slots);
    // Moving the owner leaves the mesh at the same address, so the renderer's pointer stays valid.
    meshes.push_back(std::move(mesh));
    return renderer;
  }

  // Reuses a combiner already on the root, so repeated calls reach the same one.
  Chara::Lighting::SkinnedMeshCombiner* Combiner() {
    auto* combiner = root->GetComponent<Chara::Lighting::SkinnedMeshCombiner>();
    return combiner ? combiner : root->AddComponent<Chara::Lighting::SkinnedMeshCombiner>();
  }
  // Parts have their renderers on child objects, so this finds only one on the root itself and is
  // null without it.
  engine::Mesh* Merged() {
    auto* renderer = root->GetComponent<engine::SkinnedMeshRenderer>();
    return renderer ? renderer->SharedMesh() : nullptr;
  }
};

}  // namespace chara_lighting_testing
