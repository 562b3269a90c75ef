#pragma once
// Loads one summoned enemy over several frames, creates it, lays the enemy formation out again,
// gives it its status panel and turns the characters towards the summoner. Sits on a scene
// object of its own named "InvokeEnemyLoader" + slot, where the summon's load wait finds it.
#include <cstdint>
#include <string>

#include "battle/actors/Actor.h"
#include "battle/flow/ActorInfo.h"
#include "battle/turn/IInvokeEnemyLoader.h"
#include "engine/Behaviour.h"
#include "engine/Routine.h"

namespace Battle::Skill::Effects {

class InvokeEnemyLoader : public engine::Behaviour, public IInvokeEnemyLoader {
 public:
  static std::string ObjectName(int32_t enemyIndex) { return "InvokeEnemyLoader" + std::to_string(enemyIndex); }

  void LoadResources(ActorInfo actorInfo, int32_t enemyIndex, Actor* parent);
  engine::Routine LoadResourcesAsync(ActorInfo actorInfo, int32_t enemyIndex);
  // The transform of the enemy in this loader's slot, or null.
  engine::Transform* UpdateEnemyPositions() override;

  bool alreadyLoaded() const override { return alreadyLoaded_; }
  bool failed() const override { return failed_; }
  Actor* newActor() const override { return newActor_.Get(); }
  int32_t oldEnemyCount() const { return oldEnemyCount_; }
  int32_t enemyIndex() const { return enemyIndex_; }
  Actor* parent() const { return parent_.Get(); }
  bool updatedUI() const { return updatedUI_; }

  static bool busy() { return busy_; }
  static int32_t addToTheRightCounter() { return addToTheRightCounter_; }
  // What a fresh process starts with.
  static void ResetShared();

 protected:
  void OnDestroy() override;

 private:
  void Fail(const std::string& why);

  bool alreadyLoaded_ = false;
  bool failed_ = false;
  bool loading_ = false;
  engine::Ref<Actor> newActor_;
  int32_t oldEnemyCount_ = 0;
  int32_t enemyIndex_ = 0;
  engine::Ref<Actor> parent_;
  bool updatedUI_ = false;

  static bool busy_;
  static int32_t addToTheRightCounter_;
};

}  // namespace Battle::Skill::Effects
