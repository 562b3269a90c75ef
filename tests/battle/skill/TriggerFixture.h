#pragma once
// Skill-effect triggers on a hero, with a turn manager and the battle's events in place: each
// armed trigger counts its events in `fired`.
#include <memory>

#include "battle/flow/BattleEvents.h"
#include "engine/SceneObject.h"
#include "tests/battle/skill/SkillActorFixture.h"
#include "tests/battle/turn/FakeTurnManager.h"

namespace Battle::Skill::testing {

class TriggerFixture : public SkillActorFixture {
 protected:
  void SetUp() override {
    SkillActorFixture::SetUp();
    turns = &Battle::testing::FakeTurnManager::Install();
    engine::SceneObject::Create("BattleEvents")->AddComponent<BattleEvents>();
    hero = Hero();
  }

  // Binds the trigger to `owner` (the hero by default) as the builder does, counts its events
  // and enables it.
  template <class T>
  std::shared_ptr<T> Armed(std::shared_ptr<T> t, Actor* owner = nullptr, float rate = 0.0f) {
    t->actor = owner ? owner : hero;
    t->args.rate = rate;
    t->AddOnEvent([this] { ++fired; });
    t->SetEnabled(true);
    return t;
  }

  Battle::testing::FakeTurnManager* turns = nullptr;
  Actor* hero = nullptr;
  int fired = 0;
};

}  // namespace Battle::Skill::testing
