#pragma once
// Ailment skills on real actors under a stand-in turn manager; the builder's regeneration kind
// makes `Tick`, the test's stand-in for an ailment's own work, until the test ends.
#include <memory>
#include <utility>
#include <vector>

#include "battle/skill/ActorSkillBuilder.h"
#include "tests/battle/skill/SkillActorFixture.h"
#include "tests/battle/turn/FakeTurnManager.h"

namespace Battle::Skill::testing {

template <class Tick>
class AilmentSkillFixture : public SkillActorFixture {
 protected:
  void SetUp() override {
    SkillActorFixture::SetUp();
    turns = &Battle::testing::FakeTurnManager::Install();
    savedEffects = ActorSkillBuilder::SkillEffectCreators().rows();
    ActorSkillBuilder::AddEffectCreator(SkillEffectType::Regenerate,
                                        [](const SkillEffectArgs&) { return std::make_shared<Tick>(); });
  }
  void TearDown() override {
    ActorSkillBuilder::SkillEffectCreators().mutableRows() = savedEffects;
    SkillActorFixture::TearDown();
  }

  Battle::testing::FakeTurnManager* turns = nullptr;
  std::vector<std::pair<SkillEffectType, ActorSkillBuilder::EffectTable::ObjectCreator>> savedEffects;
};

}  // namespace Battle::Skill::testing
