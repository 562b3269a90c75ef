#pragma once
// Hides the bystanders of an actor's cut scene: at the first camera cut scene after the call, every
// actor with hp left other than the acting one is hidden, and the handler leaves.
namespace Battle {

class Actor;

class CutSceneBystanders {
 public:
  static void HideAtNextCutScene(Actor* acting);
};

}  // namespace Battle
