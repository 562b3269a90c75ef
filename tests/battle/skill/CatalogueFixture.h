#pragma once
// The status, parameter, gauge and action-control effects on real actors: effects come out of
// the builder's kind table, every draw is scripted, and the fly texts, voices, sounds and
// spawned effects are recorded.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/flow/SharedObject.h"
#include "battle/skill/ActorSkillBuilder.h"
#include "battle/skill/ActorSkillEffect.h"
#include "battle/skill/effects/ISkillEffectPresentation.h"
#include "tests/battle/actors/FakeCombatServices.h"
#include "tests/battle/skill/SkillActorFixture.h"
#include "tests/battle/turn/FakeTurnManager.h"

namespace Battle::Skill::testing {

class FakeSkillEffectPresentation : public Effects::ISkillEffectPresentation {
 public:
  struct Text {
    Actor* actor;
    std::string text;
    bool good;
  };
  struct Made {
    std::string templateName;
    Actor* actor;
    engine::Vector3 scale;
    bool useScale;
  };

  void GenerateNoEffectText(Actor& actor) override { noEffects.push_back(&actor); }
  void GenerateApplyEffectText(Actor& actor, const std::string& text, bool good, ISkillEffect*) override {
    texts.push_back({&actor, text, good});
  }
  void GenerateCoolTimeChargeText(Actor& actor, int32_t amount) override { coolTimes.emplace_back(&actor, amount); }
  const Effects::ChargeGaugeEffectSettings* performanceSettings() const override {
    return hasSettings ? &settings : nullptr;
  }
  std::string ModelRecipeName(Actor& actor) const override { return actor.Name(); }
  void MakeEffect(const std::string& name, Actor& actor, const engine::Vector3&, const engine::Vector3& scale,
                  bool useScale) override {
    made.push_back({name, &actor, scale, useScale});
  }
  std::vector<ISkill*> GetPassiveSkills(Actor&) override { return passiveSkills; }
  bool HasPassiveSkillActionHeader(Actor&, ISkill* skill) override {
    for (ISkill* s : withHeader)
      if (s == skill) return true;
    return false;
  }

  static FakeSkillEffectPresentation& Install() {
    auto fake = std::make_shared<FakeSkillEffectPresentation>();
    app::ServiceSlot<Effects::ISkillEffectPresentation>::Set(fake);
    return *fake;
  }

  std::vector<Actor*> noEffects;
  std::vector<Text> texts;
  std::vector<std::pair<Actor*, int32_t>> coolTimes;
  bool hasSettings = true;
  Effects::ChargeGaugeEffectSettings settings;
  std::vector<Made> made;
  std::vector<ISkill*> passiveSkills;
  std::vector<ISkill*> withHeader;
};

class CatalogueFixture : public SkillActorFixture {
 protected:
  void SetUp() override {
    SkillActorFixture::SetUp();
    random = &Battle::testing::ScriptedBattleRandom::Install();
    combat = &Battle::testing::FakeCombatPresentation::Install();
    effects = &FakeSkillEffectPresentation::Install();
  }

  // The effect the kind table makes for the record, as the actor's own class.
  template <class E>
  std::shared_ptr<E> Build(SkillEffectArgs args, Actor* owner = nullptr) {
    ActorSkillBuilder builder(owner);
    auto effect = std::dynamic_pointer_cast<E>(builder.CreateSkillEffect(args.type, args));
    made_.push_back(effect);
    return effect;
  }
  template <class E>
  std::shared_ptr<E> Build(SkillEffectType type, std::string text = "", float value = 0.0f) {
    SkillEffectArgs args;
    args.type = type;
    args.target = std::move(text);
    args.value = value;
    return Build<E>(args);
  }
  // The base's untyped entry, as an invoker calls it.
  static void ApplyTo(ISkillEffect& effect, Actor* owner, Actor* target, float weight = 1.0f) {
    effect.Apply(owner, target, weight);
  }

  Battle::testing::ScriptedBattleRandom* random = nullptr;
  Battle::testing::FakeCombatPresentation* combat = nullptr;
  FakeSkillEffectPresentation* effects = nullptr;

 private:
  std::vector<std::shared_ptr<void>> made_;
};

// The catalogue over a stand-in turn manager; the battle's shared objects go after each test.
class TurnCatalogueFixture : public CatalogueFixture {
 protected:
  void SetUp() override {
    CatalogueFixture::SetUp();
    turns = &Battle::testing::FakeTurnManager::Install();
  }
  void TearDown() override {
    SharedObject::ResetStatic();
    CatalogueFixture::TearDown();
  }

  // A registered actor with `slots` skill slots of `cost` CP each.
  Actor* WithSlots(ActorType type, int slots, int32_t cost, std::string name) {
    ActorData data = Data(type, std::move(name));
    for (int i = 0; i < slots; ++i) data.activeSkills.push_back(Skill(cost, 0));
    return ActorFixture::Make(data);
  }

  Battle::testing::FakeTurnManager* turns = nullptr;
};

}  // namespace Battle::Skill::testing
