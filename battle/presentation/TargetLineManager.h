#pragma once
// For each player-side character, a curved line from its neck to the head of the enemy it
// targets, coloured by the attack advantage when the end is chosen, and shown or hidden all
// together. The line objects are made once per character and kept for the battle.
#include "engine/Behaviour.h"
#include "engine/Transform.h"
#include "foundation/geometry/Bezier.h"

namespace Battle {

class Actor;

// What one character's line keeps: the line, its end and start nodes and the target the end was
// chosen for.
class ActorTargetLine : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Battle.ActorTargetLine";
  engine::Ref<engine::SceneObject> targetLine;
  engine::Ref<engine::Transform> lineTargetObject;
  engine::Ref<engine::Transform> lineOriginObject;
  engine::Ref<Actor> lastTargetForLine;

  static void DescribeFields(auto&) {}
};

class TargetLineManager {
 public:
  static constexpr const char* HEAD = "head";
  static constexpr const char* JOINT_HEAD = "joint_Head";
  static constexpr const char* NECK = "neck";
  static constexpr const char* JOINT_NECK = "joint_Neck";
  static constexpr const char* kColorProperty = "_Color";

  TargetLineManager() = delete;

  static void UpdateTargetLines();
  static void ShowTargetLines(bool visible);
  static void SetTargetLinesActive(bool active);
  static bool showLines();
  static bool linesAreVisible();

  // One character's line; made on first need.
  static void UpdateTargetLine(Actor& character);
  // The end node on a target's model: the first node containing one of the head and neck names,
  // in that order, else the model's head, else its root joint.
  static engine::Transform* FindLineEnd(Actor& target);
};

}  // namespace Battle
