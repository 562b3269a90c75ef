#pragma once
// The whole battle's actions on the real actor components: every actor gets the action player
// (ActorActions with its director), the script receiver, the form changer and a weapon; enemies
// also their one skill. Fixture scripts last the stand-in's time and land their hit at their
// start through a skill event, as the stand-in's hit does, and play a clip there through the
// actor's animation. The stand-in's log lines come from the skill events' effect lock: the hit
// points changed while it was held, and the critical flag of the damage taken.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorAnimation.h"
#include "battle/actors/ActorEvents.h"
#include "battle/actors/AttackInfo.h"
#include "battle/actors/BattleCalculator.h"
#include "battle/actors/HitInfo.h"
#include "battle/actors/IActorActions.h"
#include "battle/actors/TargetUtility.h"
#include "battle/presentation/ActionEvents.h"
#include "battle/presentation/ActionHeaderEventReceiver.h"
#include "battle/presentation/ActorActions.h"
#include "battle/presentation/ActorFormChanger.h"
#include "battle/presentation/IActionEventServices.h"
#include "battle/presentation/IActorActionPresentation.h"
#include "battle/resources/ActorAssets.h"
#include "battle/resources/ActionHeader.h"
#include "battle/resources/ActorBuildUtility.h"
#include "battle/resources/ActorMotionLoadUtility.h"
#include "battle/resources/ActorWeapon.h"
#include "battle/resources/WeaponModel.h"
#include "battle/resources/WeaponModelRecipe.h"
#include "battle/resources/WeaponSettings.h"
#include "battle/skill/ISkillEffectInvoker.h"
#include "battle/skill/Skill.h"
#include "engine/SceneObject.h"
#include "engine/animation/AnimationClip.h"
#include "tests/support/WholeBattleFakes.h"

namespace Battle::testing {

// The scripts of the fixture: a normal attack and an enemy's skill, each one hit at its start,
// and a death without events.
class FixtureActionScripts {
 public:
  explicit FixtureActionScripts(float seconds) {
    swing.SetName("fixture_swing");
    swing.SetLength(seconds > 0 ? seconds : 1.0f);
    Build(attack, "fixture_attack", seconds);
    Build(skill, "fixture_skill", seconds);
    death.SetName("fixture_death");
    death.SetDuration(seconds);
    death.OnAfterRead();
    engine::SceneObject* weaponTemplate = engine::SceneObject::CreateTemplate("FixtureWeapon", nullptr);
    engine::SceneObject::CreateTemplate("joint_Root", weaponTemplate);
    weaponRecipe._WEAPON_NAME = "fixture_weapon";
    weaponRecipe._WEAPON_TEMPLATE = weaponTemplate;
  }
  // A character's weapon assets: the fixture's model, settings and attack. An actor builder
  // that makes weapons from the assets then makes the one weapon the scripts play with.
  void DressWeapon(ActorAssets& assets) {
    assets.weapon.baseRecipe = &weaponRecipe;
    assets.weapon.shortSettings = &shortSettings;
    assets.weapon.longSettings = &longSettings;
    assets.weapon.shortNormalAttack = &attack;
    assets.weapon.longNormalAttack = &attack;
  }
  ActionHeader attack;
  ActionHeader skill;
  ActionHeader death;
  engine::AnimationClip swing;
  WeaponSettings shortSettings;
  WeaponSettings longSettings;
  WeaponModelRecipe weaponRecipe;

 private:
  void Build(ActionHeader& header, const std::string& name, float seconds) {
    header.SetName(name);
    header.SetDuration(seconds);
    MotionEvent motion;
    motion._key = 0.0f;
    motion._args->charaMotion = &swing;
    header.motions.push_back(motion);
    SkillEvent hit;
    hit._key = 0.0f;
    header.skills.push_back(hit);
    header.OnAfterRead();
  }
};

// An enemy's plain strike, as the stand-in plays it: one hit of weight 1.2 on its target, or on
// a target chosen afresh when that one has fallen.
class FixtureStrike : public Skill::ISkillEffectInvoker {
 public:
  Skill::ISkillEffect* effect() const override { return nullptr; }
  bool Invoke(engine::Object* owner, float weight) override {
    auto* actor = dynamic_cast<Actor*>(owner);
    if (!actor) return false;
    Actor* target = actor->Target();
    if (!target || !target->IsAlive()) target = TargetUtility::ChoiceTarget(actor, nullptr);
    if (!target || !target->IsAlive()) return true;
    AttackInfo attack = BattleCalculator::Attack(*actor, *target, 1.2f * weight);
    HitInfo hit;
    target->Hit(attack, hit);
    return true;
  }
};

// The event services of the fixture: only the skill events' lock does anything, and that is to
// write the stand-in's line of the hit it held.
class HitLineRecorder : public IActionEventServices {
 public:
  HitLineRecorder(Recorder record, std::shared_ptr<ActorNames> names)
      : record_(std::move(record)), names_(std::move(names)) {}

  // The action that the next skill events belong to, and its verb in the log.
  void Begin(Actor& actor, std::string verb) {
    actor_ = &actor;
    verb_ = std::move(verb);
  }
  // Every actor reports the damage it takes while a skill event holds the lock.
  void Watch(Actor& actor) {
    ActorEvents* e = actor.events();
    if (!e) return;
    engine::Ref<Actor> self(&actor);
    e->onDamage().Add([this, self](const AttackInfo& info) {
      if (locked_ && self) damaged_.push_back({self, info.critical});
    });
  }

  void SetEffectsLocked(bool locked) override {
    if (locked) {
      locked_ = true;
      damaged_.clear();
      before_.emplace();
      return;
    }
    locked_ = false;
    if (record_ && actor_ && before_) Write();
    before_.reset();
  }
  void PlayCutScene(sequencer::CutScene*, Actor*) override {}
  Actor* cutSceneActor() override { return nullptr; }
  void MakeEffect(const EffectEventArgs&, ActionScript*, Actor*, Actor*, float) override {}
  void ActivateTrail(Actor*, const EffectEventArgs&, ActionScript*, float) override {}
  void CreateBullet(Actor*, Actor*, const BulletData&) override {}
  void ActivatePusher(Actor&, const engine::RecordList<TransformPushTrack>&, PlayScriptInfo&) override {}

 private:
  struct Damaged {
    engine::Ref<Actor> actor;
    bool critical = false;
  };
  void Write() {
    Actor* target = damaged_.empty() ? actor_->Target() : damaged_.front().actor.Get();
    const std::string who = NameOf(*names_, actor_.Get()) + " " + verb_ + " ";
    if (!target) return record_(who + "nobody");
    int32_t was = target->status() ? target->status()->hp() : 0;
    before_->ForEachChange([&](Actor* changed, int32_t then, int32_t) {
      if (changed == target) was = then;
    });
    const int32_t now = target->status() ? target->status()->hp() : 0;
    const std::string outcome = damaged_.empty() ? "miss"
                                                 : std::to_string(was - now) + " damage" +
                                                       (damaged_.front().critical ? " critical" : "");
    record_(who + NameOf(*names_, target) + ": " + outcome + ", hp " + std::to_string(was) + " -> " +
            std::to_string(now));
  }

  Recorder record_;
  std::shared_ptr<ActorNames> names_;
  engine::Ref<Actor> actor_;
  std::string verb_;
  bool locked_ = false;
  std::vector<Damaged> damaged_;
  std::optional<HitPointSnapshot> before_;
};

// The scripts every character shares: only the death is played in this battle.
class FixtureSharedScripts : public IActorActionPresentation {
 public:
  explicit FixtureSharedScripts(std::shared_ptr<FixtureActionScripts> scripts) : scripts_(std::move(scripts)) {}
  void GenerateMissText(Actor*) override {}
  void GenerateReflectText(Actor*) override {}
  ActionHeader* recieveLinkAidHeader() override { return nullptr; }
  ActionHeader* continueHeaderSecond() override { return nullptr; }
  ActionHeader* continueHeaderSecondMute() override { return nullptr; }
  ActionHeader* deathHeader() override { return &scripts_->death; }

 private:
  std::shared_ptr<FixtureActionScripts> scripts_;
};

// Deaths played as the actors' death scripts by their action players; an actor without one
// keeps the timed stand-in.
class RealDeathPresentation : public TimedDeathPresentation {
 public:
  explicit RealDeathPresentation(float seconds) : TimedDeathPresentation(seconds) {}
  void EnemyDead(Actor& actor, std::function<void()> onFinish, bool fast) override {
    auto* actions = actor.GetComponent<ActorActions>();
    const auto& assets = actor.Assets();
    if (!actions || !assets || !(fast ? assets->fastDeadEnemyActionHeader : assets->deadEnemyActionHeader))
      return TimedDeathPresentation::EnemyDead(actor, std::move(onFinish), fast);
    ++scriptedEnemies;
    actions->EnemyDead(Ended(std::move(onFinish)), fast);
  }
  void PlayerDead(Actor& actor, std::function<void()> onFinish) override {
    auto* actions = actor.GetComponent<ActorActions>();
    IActorActionPresentation* shared = IActorActionPresentation::Get();
    if (!actions || !shared || !shared->deathHeader()) return TimedDeathPresentation::PlayerDead(actor, std::move(onFinish));
    ++scriptedCharacters;
    actions->PlayerDead(Ended(std::move(onFinish)));
  }

  int scriptedEnemies = 0;
  int scriptedCharacters = 0;

 private:
  static ActorActions::OnFinishCallback Ended(std::function<void()> onFinish) {
    return [onFinish = std::move(onFinish)](bool) {
      if (onFinish) onFinish();
    };
  }
};

// The action seam over each actor's own action player.
class RealActorActions : public IActorActions {
 public:
  RealActorActions(float seconds, Recorder record, std::shared_ptr<ActorNames> names)
      : scripts(std::make_shared<FixtureActionScripts>(seconds)),
        recorder(std::make_shared<HitLineRecorder>(std::move(record), std::move(names))) {}

  void Attack(Actor& actor) override {
    recorder->Begin(actor, "attacks");
    if (ActorActions* actions = actor.GetComponent<ActorActions>()) actions->Attack();
  }
  void ActiveSkill(Actor& actor, int32_t index, bool force, bool allBurstChargeSkill) override {
    const auto& skills = actor.Skills();
    const std::string name =
        index >= 0 && static_cast<size_t>(index) < skills.size() ? skills[static_cast<size_t>(index)].name : "skill";
    if (onSkill) onSkill(actor, name);
    recorder->Begin(actor, "uses " + name + " on");
    if (ActorActions* actions = actor.GetComponent<ActorActions>()) actions->ActiveSkill(index, force, allBurstChargeSkill);
  }
  void LinkSupport(Actor& actor, int32_t index, bool force) override {
    if (ActorActions* actions = actor.GetComponent<ActorActions>()) actions->LinkSupport(index, force);
  }
  void PassiveSkill(Actor& actor, int32_t index, bool noDirection) override {
    if (ActorActions* actions = actor.GetComponent<ActorActions>()) actions->PassiveSkill(index, noDirection);
  }

  // The actor template's presentation parts, a character's weapon with the fixture's attack,
  // an enemy's empty weapon and its skills on the fixture's strike.
  void Equip(Actor& actor, const ActorInfo& info) {
    engine::SceneObject* object = actor.GetSceneObject();
    object->AddComponent<ActionHeaderEventReceiver>();
    auto* actions = object->AddComponent<ActorActions>();
    object->AddComponent<ActorFormChanger>();
    recorder->Watch(actor);
    if (const auto& assets = actor.Assets(); assets && actor.IsEnemy()) {
      assets->deadEnemyActionHeader = &scripts->death;
      assets->fastDeadEnemyActionHeader = &scripts->death;
    }
    // An actor builder may have made the weapon already: one weapon per actor.
    ActorWeapon* built = object->GetComponentInChildren<ActorWeapon>(true);
    if (actor.IsCharacter() && built) {
      ActorMotionLoadUtility::Load(&actor, &scripts->attack);
      return;
    }
    if (actor.IsCharacter()) {
      auto* holder = engine::SceneObject::Create("Weapon");
      holder->GetTransform()->SetParent(actor.GetTransform(), false);
      auto model = std::make_shared<WeaponModel>();
      model->_model = engine::SceneObject::Create("weapon model");
      model->_model->GetTransform()->SetParent(holder->GetTransform(), false);
      auto* weapon = model->_model->AddComponent<ActorWeapon>();
      weapon->Initialize(actor.anime(), model, &scripts->shortSettings, &scripts->longSettings, &scripts->attack,
                         &scripts->attack, nullptr, WeaponForm::Short);
      ActorMotionLoadUtility::Load(&actor, &scripts->attack);
      return;
    }
    if (!built) ActorBuildUtility::CreateEnemyWeapon(object, actor.anime());
    std::vector<std::pair<std::shared_ptr<Skill::Skill>, ActionHeader*>> skills;
    for (size_t i = 0; i < info.data.activeSkills.size(); ++i) {
      std::vector<std::shared_ptr<Skill::ISkillEffectInvoker>> strike{std::make_shared<FixtureStrike>()};
      skills.emplace_back(std::make_shared<Skill::Skill>(&actor, nullptr, std::move(strike), nullptr), &scripts->skill);
    }
    actions->SetSkills(skills);
  }

  std::function<void(Actor&, const std::string&)> onSkill;
  std::shared_ptr<FixtureActionScripts> scripts;
  std::shared_ptr<HitLineRecorder> recorder;
};

// The model step of the stand-in, then the real action components.
class RealActorModel : public BattleActorModel {
 public:
  RealActorModel(Recorder record, std::shared_ptr<ActorNames> names, std::shared_ptr<RealActorActions> actions)
      : BattleActorModel(std::move(record), std::move(names)), actions_(std::move(actions)) {}
  void BuildActions(Actor& actor, const ActorInfo& info) override {
    BattleActorModel::BuildActions(actor, info);
    actions_->Equip(actor, info);
  }

 private:
  std::shared_ptr<RealActorActions> actions_;
};

}  // namespace Battle::testing
