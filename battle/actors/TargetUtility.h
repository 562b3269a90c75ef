#pragma once
// How an actor picks its target among the living opponents: characters keep a living target and
// otherwise take the leftmost; enemies draw among the opponents of the highest hate tier.
namespace Battle {

class Actor;

class TargetUtility {
 public:
  TargetUtility() = delete;

  static Actor* ChoiceTarget(Actor* self, Actor* beforeTarget);
  static Actor* CharacterChoiceTarget(Actor* self, Actor* beforeTarget);
  // The previous target plays no part.
  static Actor* EnemyChoiceTarget(Actor* self, Actor* beforeTarget);
};

}  // namespace Battle
