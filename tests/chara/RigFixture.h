/*
 * Rigs are laid out node by node in local coordinates, each under a parent made earlier. The
 * comparisons return assertion results, so a failed check prints both values.
 */
#pragma once
// A fresh world with helpers to lay out a small rig and compare poses within rounding.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "tests/support/EngineTest.h"

namespace chara_testing {

class RigTest : public engine::testing::EngineTest {
 protected:
  // The parent is attached before the local pose is set, so position and rotation are relative to
  // it. Without a parent the node stays at the top level.
  static engine::SceneObject* Node(const std::string& name, engine::SceneObject* parent = nullptr,
                                   const engine::Vector3& localPosition = engine::Vector3::zero,
                                   const engine::Quaternion& localRotation = engine::Quaternion::identity) {
    engine::SceneObject* node = engine::SceneObject::Create(name);
    if (parent) node->GetTransform()->SetParent(parent->GetTransform(), false);
    node->GetTransform()->SetLocalPosition(localPosition);
    node->GetTransform()->SetLocalRotation(localRotation);
    return node;
  }
  static engine::Transform* T(engine::SceneObject* node) { return node->GetTransform(); }
};

// Same rotation (q and -q alike) within rounding.
inline ::testing::AssertionResult SameRotation(const engine::Quaternion& a, const engine::Quaternion& b,
                                               float tolerance = 1e-4f) {
  // For unit quaternions this is the cosine of half the angle between them, so the tolerance is no
  // angle: the default 1e-4 lets about 1.6 degrees pass.
  const float dot = std::fabs(engine::Quaternion::Dot(a, b));
  if (dot > 1 - tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << a << " differs from " << b << " (|dot| " << dot << ")";
}

// The tolerance bounds the distance between the two points, not each component.
inline ::testing::AssertionResult Near(const engine::Vector3& a, const engine::Vector3& b, float tolerance = 1e-4f) {
  if ((a - b).Magnitude() <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << a << " is not near " << b;
}

}  // namespace chara_testing
