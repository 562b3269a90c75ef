/*
 * Checks the row of buff, debuff and ailment icons on a detail panel. The tests fire an actor's
 * effect events and compare two views of the result: the panel's statusIcons list and the names of
 * the icon objects under its parent. An entry is tied to the schedule of its effect, so matching
 * add and remove calls pass the same one. A step runs before the row is checked for icons that
 * were removed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/actors/ActorEvents.h"
#include "battle/hud/ActorStatusUI.h"
#include "battle/hud/StatusIcon.h"
#include "battle/skill/SkillEffectSchedule.h"
#include "engine/SceneObject.h"
#include "tests/battle/actors/ActorFixture.h"

namespace Battle::Hud {
namespace {

using engine::SceneObject;

// A detail panel built in code: an icon parent and an icon template, the rest left out.
class ActorStatusIconsTest : public Battle::testing::ActorFixture {
 protected:
  void SetUp() override {
    ActorFixture::SetUp();
    panel = Panel("Panel");
    actor = Make(Data(ActorType::Player, "hero"));
    other = Make(Data(ActorType::Player, "second"));
    panel->Initialize(actor, -1);
  }
  void TearDown() override {
    schedules.clear();
    ActorFixture::TearDown();
  }

  static CharacterDetailStatusUI* Panel(const std::string& name) {
    auto* object = SceneObject::Create(name);
    auto* ui = object->AddComponent<CharacterDetailStatusUI>();
    ui->statusParent = engine::RectTransform::Create("Icons");
    auto* iconObject = SceneObject::Create("IconTemplate");
    iconObject->AddComponent<engine::Image>();
    ui->statusIconTemplate = iconObject->AddComponent<StatusIcon>();
    return ui;
  }
  // The vector keeps each schedule alive to the end of the test, even one passed as a temporary.
  // Without it a freed address could be handed out again, and two effects would look like one
  // schedule.
  std::shared_ptr<Skill::SkillEffectSchedule> Schedule() {
    schedules.push_back(std::make_shared<Skill::SkillEffectSchedule>());
    return schedules.back();
  }
  // The effect is only the address of an int cast to the interface type: enough to be non-null,
  // but never to be called through.
  StatusAilmentEffectInfo Ailment(StatusAilments status, const std::shared_ptr<Skill::SkillEffectSchedule>& schedule) {
    StatusAilmentEffectInfo info;
    info.status = status;
    info.effect = reinterpret_cast<Skill::ISkillEffect*>(&effectTag);
    info.schedule = schedule;
    return info;
  }
  // Unlike the ailment info, this one is given a plain pointer, so the fixture's list is what
  // keeps a temporary schedule alive.
  ParameterEffectInfo Parameter(ActorParameterType parameter, ParameterEffectType type,
                                const std::shared_ptr<Skill::SkillEffectSchedule>& schedule) {
    ParameterEffectInfo info;
    info.parameter = parameter;
    info.effectType = type;
    info.effect = &effectTag;
    info.schedule = schedule.get();
    return info;
  }
  // Reads the child objects in sibling order. An icon object still awaiting destruction could be
  // counted too, hence the steps before the row is read after a removal.
  std::vector<std::string> IconNames(ActorStatusUI* ui) const {
    std::vector<std::string> names;
    engine::Transform* parent = ui->statusParent.Get();
    for (int i = 0; i < parent->ChildCount(); ++i) names.push_back(parent->GetChild(i)->GetSceneObject()->Name());
    return names;
  }

  int effectTag = 0;
  CharacterDetailStatusUI* panel = nullptr;
  Actor* actor = nullptr;
  Actor* other = nullptr;
  std::vector<std::shared_ptr<Skill::SkillEffectSchedule>> schedules;
};

TEST_F(ActorStatusIconsTest, IconsAreNamedAfterWhatTheyShow) {
  auto* parent = engine::RectTransform::Create("Parent");
  const StatusIcon* icon = panel->statusIconTemplate.Get();
  EXPECT_EQ(StatusIcon::CreateIcon(nullptr, StatusAilments::Stun, icon, parent)->GetSceneObject()->Name(),
            "Status (Stun)");
  EXPECT_EQ(StatusIcon::CreateIcon(nullptr, ActorParameterType::Attack, false, icon, parent)->GetSceneObject()->Name(),
            "Debuff (Attack)");
  StatusIcon* buff = StatusIcon::CreateIcon(&effectTag, ActorParameterType::Attack, true, icon, parent);
  EXPECT_EQ(buff->GetSceneObject()->Name(), "Buff (Attack)");
  EXPECT_EQ(buff->effect(), &effectTag);
  EXPECT_EQ(buff->GetSceneObject()->GetTransform()->Parent(), parent);
  // Without a template there is nothing to build from, and the result is null.
  EXPECT_EQ(StatusIcon::CreateIcon(nullptr, StatusAilments::Stun, nullptr, parent), nullptr);
}

TEST_F(ActorStatusIconsTest, OneScheduleShowsOneAilmentIconOfItsLowestFlag) {
  auto schedule = Schedule();
  // One call carries two flags but yields one icon: Stun is the lower of the two, so the entry's
  // value holds Stun alone.
  actor->events()->onAddStatusAilment().Invoke(Ailment(StatusAilments::Sleep | StatusAilments::Stun, schedule));
  EXPECT_EQ(IconNames(panel), (std::vector<std::string>{"Status (Stun)"}));
  ASSERT_EQ(panel->statusIcons().size(), 1U);
  EXPECT_EQ(panel->statusIcons()[0].value, static_cast<int32_t>(StatusAilments::Stun));
  actor->events()->onAddStatusAilment().Invoke(Ailment(StatusAilments::Poison, schedule));  // same schedule: kept
  EXPECT_EQ(panel->statusIcons().size(), 1U);
  // The removal carries both flags while the entry stores one, so finding the entry must not
  // require equal values.
  actor->events()->onRemoveStatusAilment().Invoke(Ailment(StatusAilments::Sleep | StatusAilments::Stun, schedule));
  Step(1);
  EXPECT_TRUE(IconNames(panel).empty());
  EXPECT_TRUE(panel->statusIcons().empty());
}

TEST_F(ActorStatusIconsTest, BuffAndAilmentOfOneScheduleShowTwoIcons) {
  auto schedule = Schedule();
  actor->events()->onAddStatusAilment().Invoke(Ailment(StatusAilments::Poison, schedule));
  // Same schedule, different icon type. The type has to be part of what identifies an entry, or
  // the buff would be dropped as a repeat and its removal could take the ailment's icon.
  actor->events()->onAddParameterEffect().Invoke(Parameter(ActorParameterType::Attack, ParameterEffectType::Buff, schedule));
  EXPECT_EQ(IconNames(panel), (std::vector<std::string>{"Status (Poison)", "Buff (Attack)"}));
  // Removing the buff leaves the ailment.
  actor->events()->onRemoveParameterEffect().Invoke(Parameter(ActorParameterType::Attack, ParameterEffectType::Buff, schedule));
  Step(1);
  EXPECT_EQ(IconNames(panel), (std::vector<std::string>{"Status (Poison)"}));
  ASSERT_EQ(panel->statusIcons().size(), 1U);
  EXPECT_EQ(panel->statusIcons()[0].type, StatusIconType::StatusAilment);
}

TEST_F(ActorStatusIconsTest, ParameterEffectsWithoutIconAndRemovalsWithoutIcon) {
  auto schedule = Schedule();
  ParameterEffectInfo all = Parameter(ActorParameterType::Attack, ParameterEffectType::All, schedule);
  ParameterEffectInfo noEffect = Parameter(ActorParameterType::Attack, ParameterEffectType::Debuff, schedule);
  noEffect.effect = nullptr;
  // Neither an effect of type All nor one with a null effect gets an icon. The two removals after
  // them use fresh schedules that were never added, and must pass without effect.
  actor->events()->onAddParameterEffect().Invoke(all);
  actor->events()->onAddParameterEffect().Invoke(noEffect);
  actor->events()->onRemoveStatusAilment().Invoke(Ailment(StatusAilments::Stun, Schedule()));
  actor->events()->onRemoveParameterEffect().Invoke(Parameter(ActorParameterType::Hp, ParameterEffectType::Debuff, Schedule()));
  EXPECT_TRUE(panel->statusIcons().empty());
  EXPECT_TRUE(IconNames(panel).empty());
}

TEST_F(ActorStatusIconsTest, RebindingMovesTheListenersAndClearsTheIcons) {
  // The baseline includes the panel's own listener, so binding to the same actor again keeps the
  // count and moving to the other actor gives bound - 1.
  const size_t bound = actor->events()->onAddStatusAilment().Count();
  actor->events()->onAddStatusAilment().Invoke(Ailment(StatusAilments::Stun, Schedule()));
  panel->Initialize(actor, -1);  // again: no second listener
  EXPECT_TRUE(panel->statusIcons().empty());
  EXPECT_EQ(actor->events()->onAddStatusAilment().Count(), bound);
  panel->Initialize(other, -1);
  Step(1);
  EXPECT_TRUE(IconNames(panel).empty());
  EXPECT_EQ(actor->events()->onAddStatusAilment().Count(), bound - 1);
  // Fired on the actor the panel has left: a forgotten listener would add an icon here for the
  // wrong target.
  actor->events()->onAddStatusAilment().Invoke(Ailment(StatusAilments::Stun, Schedule()));
  EXPECT_TRUE(panel->statusIcons().empty());
  other->events()->onAddStatusAilment().Invoke(Ailment(StatusAilments::Seal, Schedule()));
  EXPECT_EQ(panel->statusIcons().size(), 1U);
}

TEST_F(ActorStatusIconsTest, CopyShowsTheOtherPanelsIconsInOrder) {
  auto first = Schedule();
  auto second = Schedule();
  actor->events()->onAddParameterEffect().Invoke(Parameter(ActorParameterType::Defense, ParameterEffectType::Debuff, first));
  actor->events()->onAddStatusAilment().Invoke(Ailment(StatusAilments::Blindness, second));
  CharacterDetailStatusUI* copy = Panel("Copy");
  // The copy is bound to another actor, so its icons come from CopyStatusIcons and not from the
  // first actor's events.
  copy->Initialize(other, -1);
  copy->CopyStatusIcons(*panel);
  EXPECT_EQ(IconNames(copy), (std::vector<std::string>{"Debuff (Defense)", "Status (Blindness)"}));
  ASSERT_EQ(copy->statusIcons().size(), 2U);
  // Copied entries point at the same schedules as the source, and a debuff is told apart by its
  // false buff flag.
  EXPECT_EQ(copy->statusIcons()[0].schedule, first.get());
  EXPECT_FALSE(copy->statusIcons()[0].buff);
}

}  // namespace
}  // namespace Battle::Hud
