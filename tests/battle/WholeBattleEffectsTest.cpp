// The seeded whole battle with the battle scene's effect manager and an effect observer on every
// actor: the actors' hits show their fly texts, and the course stays the recorded one.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "battle/presentation/EffectManager.h"
#include "battle/presentation/ValueEffect.h"
#include "engine/ui/Text.h"
#include "tests/battle/WholeBattleFixture.h"

namespace Battle::testing {
namespace {

const std::string kDescription = std::string(GAME_SOURCE_DIR) + "/tests/battle/data/whole_battle.json";
const std::string kGolden = std::string(GAME_SOURCE_DIR) + "/tests/battle/data/whole_battle.golden.txt";

TEST_F(WholeBattleFixture, WithRealEffectsTheSeededBattleShowsItsHitsAndKeepsItsCourse) {
  FixtureBundleStore store;
  WholeBattle::Options options;
  options.realEffects = true;
  StoreOf(options, store);
  WholeBattle battle(WholeBattle::LoadDescription(kDescription), options);
  battle.Build();
  Effect::EffectManager* effects = battle.effects();
  ASSERT_NE(effects, nullptr);
  // Every text that ever stood on the canvas, by instance; the numbers among them.
  std::set<int32_t> seen;
  int numbers = 0;
  bool quit = false;
  for (int frame = 0; frame < 200000 && !quit; ++frame) {
    quit = battle.Run(1);
    engine::RectTransform* canvas = effects->effectCanvas.Get();
    for (int i = 0; canvas && i < canvas->ChildCount(); ++i) {
      auto* text = canvas->GetChild(i)->GetSceneObject()->GetComponent<ValueEffect>();
      if (!text || !seen.insert(text->GetInstanceID()).second) continue;
      if (text->animationType() == ValueEffect::AnimationType::Damage && text->shownText() &&
          !text->shownText()->GetText().empty())
        ++numbers;
    }
  }
  ASSERT_TRUE(quit) << battle.Log();
  ExpectGoldenCourse(battle.Log(), kGolden);
  EXPECT_GT(numbers, 10) << "the battle's hits show as damage numbers";
}

}  // namespace
}  // namespace Battle::testing
