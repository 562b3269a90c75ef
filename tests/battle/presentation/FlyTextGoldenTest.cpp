// The fly texts of one scripted skill event, against a golden file: an attacker's event hits two
// enemies under the effect lock (a critical at advantage, a plain hit, a hit at disadvantage, a
// debuff, an ailment) and heals its ally twice; at the release every text appears, in its
// actor's order, stacked, with its kind, text, colours, size and place.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorEvents.h"
#include "battle/actors/ActorStatus.h"
#include "battle/flow/BattleTime.h"
#include "battle/hud/StatusIcon.h"
#include "battle/presentation/ActorEffectObserver.h"
#include "battle/presentation/EffectManager.h"
#include "battle/presentation/ValueEffect.h"
#include "battle/skill/effects/ISkillEffectPresentation.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/battle/presentation/PresentationFixture.h"
#include "tests/battle/presentation/FlyTextFixture.h"
#include "tests/support/EngineTest.h"
#include "tests/support/GoldenFile.h"
#include "ui/OutlineBurst.h"

namespace Battle::Effect {
namespace {

// Rounds to three decimals, which keeps float noise out of the golden text. snprintf cuts at the
// buffer's end instead of writing past it.
std::string Colour(const engine::Color& c) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "(%.3f %.3f %.3f %.3f)", c.r, c.g, c.b, c.a);
  return buffer;
}

std::string Point(const engine::Vector3& v) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "(%.2f %.2f %.2f)", v.x, v.y, v.z);
  return buffer;
}

// A type without a case here is written as "Default", so an enumerator added later is recorded
// under that word until it gets its own case.
const char* KindName(ValueEffect::AnimationType type) {
  switch (type) {
    case ValueEffect::AnimationType::Damage: return "Damage";
    case ValueEffect::AnimationType::GoodEffect: return "GoodEffect";
    case ValueEffect::AnimationType::BadEffect: return "BadEffect";
    default: return "Default";
  }
}

class FlyTextGoldenTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    BattleTime::Initialize();
    manager = engine::SceneObject::Create("EffectManager")->AddComponent<EffectManager>();
    GiveFlyTexts(*manager);
  }

  // The physics element matters as much as the type: hit() below passes no situation, so advantage
  // or disadvantage has to come from the elements of attacker and target. The actor is placed
  // last, and the recorded "at" follows from that place.
  Actor* Make(const char* name, ActorType type, GameDefine::PhysicsElementType category, const engine::Vector3& at) {
    engine::SceneObject* object = engine::SceneObject::Create(name);
    object->AddComponent<ActorEvents>();
    object->AddComponent<ActorStatus>();
    Actor* actor = object->AddComponent<Actor>();
    object->AddComponent<ActorEffectObserver>();
    ActorData data;
    data.type = type;
    data.name = name;
    data.physicsElementType = category;
    actor->Initialize(data, nullptr);
    object->GetTransform()->SetPosition(at);
    return actor;
  }

  // Writes one line per text in the order of the canvas children. The leading number is the child
  // index, so a child without a ValueEffect is left out but still counts. A part that is absent
  // prints as "-".
  std::string Record() const {
    std::string out;
    engine::RectTransform* canvas = manager->effectCanvas.Get();
    for (int i = 0; i < canvas->ChildCount(); ++i) {
      auto* text = canvas->GetChild(i)->GetSceneObject()->GetComponent<ValueEffect>();
      if (!text) continue;
      engine::Text* shown = text->shownText();
      out += std::to_string(i) + " " + (text->target() ? text->target()->Name() : std::string("-")) + " " +
             KindName(text->animationType()) + " \"" + (shown ? shown->GetText() : std::string()) + "\"";
      out += " inline " + (shown ? Colour(shown->GetColor()) : std::string("-"));
      const BaseSystem::UI::OutlineBurst* outline = text->shownOutline();
      out += " outline " + (outline && !outline->effectParam.empty() ? Colour(outline->effectParam.front().color)
                                                                       : std::string("-"));
      out += " size " + std::to_string(text->fontSize());
      // The backdrop is the damage texts' own; the others leave it as the template has it.
      const bool damage = text->animationType() == ValueEffect::AnimationType::Damage;
      if (damage && text->criticalBg && text->criticalBg->ActiveSelf()) out += " critical";
      if (text->situationText && text->situationText->GetSceneObject()->ActiveSelf())
        out += " line \"" + text->situationText->GetText() + "\" " +
               Colour(text->situationOutlineBurst->effectParam.front().color);
      // "at" is the world place of the whole text, which follows the actor. "node" is the local
      // place of the inner node, which carries the scatter and the stacking offset, so the two can
      // be told apart in a diff.
      out += " at " + Point(text->GetSceneObject()->GetTransform()->Position()) + " node " +
             Point(text->textParent()->LocalPosition()) + "\n";
    }
    return out;
  }

  EffectManager* manager = nullptr;
  std::unique_ptr<ObserverTemplates> templates;
};

TEST_F(FlyTextGoldenTest, TheTextsOfOneSkillEventAppearTogetherAtTheRelease) {
  using P = GameDefine::PhysicsElementType;
  // The elements give three situations: Slash against Crush is the advantage, Slash against
  // Penetration the disadvantage. The four actors stand at different points, so a text placed on
  // the wrong one changes its line.
  Actor* hero = Make("hero", ActorType::Player, P::Slash, {0, 0, 0});
  Actor* ally = Make("ally", ActorType::NonPlayer, P::Crush, {2, 0, 0});
  Actor* goblin = Make("goblin", ActorType::Zako, P::Crush, {0, 0, 10});
  Actor* orc = Make("orc", ActorType::Zako, P::Penetration, {3, 0, 10});
  // Made before the first Step, because that step starts the observers.
  templates = std::make_unique<ObserverTemplates>();
  Step();  // the observers bind when they start

  // Raises the target's own damage event instead of calling the manager, so the hit passes through
  // the observer on that actor. An actor whose observer has not started yet would show nothing.
  auto hit = [&](Actor* target, int32_t damage, bool critical) {
    AttackInfo info;
    info.attacker = hero;
    info.target = target;
    info.damage = damage;
    info.critical = critical;
    target->GetComponent<ActorEvents>()->onDamage().Invoke(info);
  };
  // Taken before the first event, since an unlocked event shows its text at once and would not
  // take part in the ordering and stacking.
  manager->SetLocked(true);
  hit(goblin, 1234, true);  // slash beats crush
  hit(orc, 480, false);     // penetration beats slash
  ParameterEffectInfo debuff;
  debuff.invoker = hero;
  debuff.parameter = static_cast<ActorParameterType>(2);
  debuff.effectType = ParameterEffectType::Debuff;
  goblin->GetComponent<ActorEvents>()->onAddParameterEffect().Invoke(debuff);
  // A damage of 0 still makes a text reading "0"; a negative one would not. It also gives the
  // goblin a second hit to stack on the first.
  hit(goblin, 0, false);
  StatusAilmentEffectInfo poison;
  poison.invoker = hero;
  poison.status = StatusAilments::Poison;
  orc->GetComponent<ActorEvents>()->onAddStatusAilmentAction().Invoke(poison);
  // Heals held for one actor are summed into one text at the release, so these two are meant to
  // end as a single 155.
  for (int32_t amount : {120, 35}) {
    HealInfo heal;
    heal.healer = hero;
    heal.heal = amount;
    ally->GetComponent<ActorEvents>()->onHeal().Invoke(heal);
  }
  // Stops the test here if something showed early, because the comparison below would then mix
  // early and released texts.
  ASSERT_EQ(Record(), "") << "nothing shows while the event holds the lock";
  manager->SetLocked(false);

  // Recorded straight after the release with no Step between, so the places are those before the
  // curves have moved. The damage lines contain their scatter, so the golden text also depends on
  // the scatter coming out the same on each run.
  engine::testing::ExpectGoldenFile(
      Record(), Battle::testing::PresentationData().string() + "/fly_texts_skill_event.golden.txt");
}

// The scatter has a stream of its own: however many texts show, the battle's rolls stay the same.
TEST_F(FlyTextGoldenTest, TheScatterLeavesTheBattlesRandomStreamAlone) {
  Actor* goblin = Make("goblin", ActorType::Zako, GameDefine::PhysicsElementType::Crush, {0, 0, 10});
  // The seed is set twice: once to learn the first number it gives, once to return to that point.
  // If making a text drew from this stream, the draw at the end would give a later number.
  engine::Random::InitState(5);
  const uint32_t untouched = engine::Random::NextUInt();
  engine::Random::InitState(5);
  // Damage texts are used because they scatter; a plain miss would take no scatter and prove
  // nothing here.
  for (int i = 0; i < 3; ++i) manager->GenerateDamageText(goblin, 10, false, AttackSituationType::Even, false, false);
  EXPECT_EQ(engine::Random::NextUInt(), untouched);
}

// Ailment and parameter texts carry their status icon, a square of the font size just left of the
// centred word; other texts carry none.
TEST_F(FlyTextGoldenTest, AilmentAndParameterTextsCarryTheirIconLeftOfTheWord) {
  Actor* goblin = Make("goblin", ActorType::Zako, GameDefine::PhysicsElementType::Crush, {0, 0, 10});
  engine::RectTransform* iconRect = engine::RectTransform::Create("IconTemplate");
  iconRect->GetSceneObject()->AddComponent<engine::Image>();
  manager->statusIconTemplate = iconRect->GetSceneObject()->AddComponent<Hud::StatusIcon>();
  ValueEffect* ailment = manager->GenerateStatusAilmentText(goblin, StatusAilments::Stun, 0);
  ValueEffect* debuff = manager->GenerateParameterEffectText(goblin, static_cast<ActorParameterType>(1), false, 0);
  ValueEffect* heal = manager->GenerateHealText(goblin, 5);
  for (ValueEffect* text : {ailment, debuff}) {
    auto* icon = text->textParent()->GetComponentInChildren<Hud::StatusIcon>(true);
    ASSERT_NE(icon, nullptr);
    // The size belongs to RectTransform, while GetTransform gives the base Transform, hence the
    // checked cast.
    auto* rect = dynamic_cast<engine::RectTransform*>(icon->GetSceneObject()->GetTransform());
    ASSERT_NE(rect, nullptr);
    const float size = static_cast<float>(text->fontSize());
    EXPECT_EQ(rect->SizeDelta(), engine::Vector2(size, size));
    // The node's origin is the middle of the word, so half its width plus one icon size lies to
    // the left. With font size 30 and a word 80 wide, x is -(30 + 40) = -70.
    EXPECT_FLOAT_EQ(rect->LocalPosition().x, -(size + text->textWidth() * 0.5f));
  }
  // The name of the icon's object tells which status it was made for, so this catches an icon of
  // the wrong ailment.
  EXPECT_EQ(ailment->textParent()->GetComponentInChildren<Hud::StatusIcon>(true)->GetSceneObject()->Name(),
            "Status (Stun)");
  EXPECT_EQ(heal->textParent()->GetComponentInChildren<Hud::StatusIcon>(true), nullptr);
}

// The skill effects' texts reach the same service while the manager lives, and go with it.
TEST_F(FlyTextGoldenTest, TheSkillEffectsTextsGoThroughTheManagerWhileItLives) {
  Actor* hero = Make("hero", ActorType::Player, GameDefine::PhysicsElementType::Slash, {0, 0, 0});
  Skill::Effects::ISkillEffectPresentation* skills = Skill::Effects::ISkillEffectPresentation::Get();
  ASSERT_NE(skills, nullptr);
  skills->GenerateNoEffectText(*hero);
  skills->GenerateApplyEffectText(*hero, "Guard", true, nullptr);
  skills->GenerateCoolTimeChargeText(*hero, -2);
  // One canvas child for each of the three calls above, which shows that they reached this manager
  // and not some other receiver.
  EXPECT_EQ(manager->effectCanvas->ChildCount(), 3);
  EXPECT_EQ(skills->performanceSettings(), nullptr) << "no battle assets loaded";
  EXPECT_TRUE(skills->GetPassiveSkills(*hero).empty());
  skills->MakeEffect("efc_charge", *hero, {}, {1, 1, 1}, false);  // no settings: nothing placed
  // Destroyed at once, so the check needs no further frame. Get() is asked again because the
  // pointer in skills may no longer be used from here on.
  engine::DestroyImmediate(manager->GetSceneObject());
  EXPECT_EQ(Skill::Effects::ISkillEffectPresentation::Get(), nullptr);
}

}  // namespace
}  // namespace Battle::Effect
