/*
 * Lets tests play real turn actions and whole turns frame by frame while fakes stand in for what
 * would be shown. The fake presentation logs the plays it is asked for with their frame number,
 * and ends a script either after battle time, through a routine on the actor, or when the test
 * calls EndScript. The fixture installs the fakes in SetUp, then builds heroes and monsters ready
 * to take commands. Skills come from maps that a test has to fill first, and their target
 * selectors record how they were used.
 */
#pragma once
// The turn engine over the real turn action kinds: actors with command holders, the battle's
// command worker, and recording stand-ins for the action player, the presentation queue's
// presentation and the turn actions' presentation. Scripts end after battle time.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/flow/BattleCommandHolder.h"
#include "battle/flow/BattleCommandManager.h"
#include "battle/flow/WaitBattleTime.h"
#include "battle/skill/ISkill.h"
#include "battle/skill/ISkillTarget.h"
#include "battle/turn/ITurnActionPresentation.h"
#include "battle/turn/TurnActionFactory.h"
#include "engine/Time.h"
#include "tests/battle/turn/FakePerformancePresentation.h"
#include "tests/battle/turn/TurnFixture.h"
#include "tests/support/FakeActorActions.h"

namespace Battle::testing {

// A target selector that picks `chosen` when asked to choose.
class FakeSkillTarget : public Skill::ISkillTarget {
 public:
  // Returns one entry per stored reference, whatever Get() yields, so the result is as long as the
  // stored list.
  std::vector<engine::Object*> objects() const override {
    std::vector<engine::Object*> live;
    for (const auto& o : objects_) live.push_back(o.Get());
    return live;
  }
  // Replaces the earlier selection and counts the call; Update also replaces it but leaves `sets`
  // alone, so a test can tell the two ways apart.
  void SetObjects(const std::vector<engine::Object*>& objects) override {
    ++sets;
    objects_.clear();
    for (engine::Object* o : objects) objects_.emplace_back(o);
  }
  // Overwrites whatever SetObjects stored with `chosen`, and keeps the owner so that tests can see
  // who asked and how often.
  void Update(engine::Object* owner) override {
    updates.push_back(owner);
    objects_.clear();
    for (Actor* a : chosen) objects_.emplace_back(a);
  }
  // Answers from `chosen` without touching the stored objects or the records, so asking for
  // targets leaves no trace.
  std::optional<std::vector<Actor*>> Targets(engine::Object*) override { return chosen; }

  std::vector<Actor*> chosen;
  std::vector<engine::Object*> updates;
  int sets = 0;

 private:
  std::vector<engine::Ref<engine::Object>> objects_;
};

class FakeSkill : public Skill::ISkill {
 public:
  Skill::ISkillTarget* target() const override { return selector.get(); }
  std::vector<Skill::ISkillEffect*> effects() const override { return {}; }
  int Invoke(float) override { return 0; }
  bool Invoke(int, float) override { return false; }
  // Held by shared pointer, so a copied FakeSkill shares its selector with the original; target()
  // hands out a plain pointer that lives only as long as a holder does.
  std::shared_ptr<FakeSkillTarget> selector = std::make_shared<FakeSkillTarget>();
};

class FakeTurnActionPresentation : public ITurnActionPresentation {
 public:
  void Activation(Actor& actor, std::function<void()> onFinish) override { Script("activation", actor, onFinish); }
  void Down(Actor& actor, std::function<void()> onFinish) override { Script("down", actor, onFinish); }
  void DownRecovery(Actor& actor, std::function<void()> onFinish) override {
    Script("down recovery", actor, onFinish);
  }
  // Gives null for a skill that no test has set up; the lookup itself never adds an entry.
  Skill::ISkill* GetActiveSkill(Actor& actor, int32_t index) override { return Find(active, actor, index); }
  Skill::ISkill* GetPassiveSkill(Actor& actor, int32_t index) override { return Find(passive, actor, index); }
  const AllBurstChargeDirectionConfig& allBurstChargeDirection() const override { return direction; }
  void PlayEatAllAtOnceCutin() override { Log("cut-in"); }
  void PlayAllBurstChargeCutScene(Actor& monster, int32_t count) override {
    Log("all-burst cut scene " + monster.Name() + " " + std::to_string(count));
    // Raises the cut-scene event as well as logging, so listeners waiting for a cut scene run
    // here, provided an actor presentation is installed.
    if (IActorPresentation* look = IActorPresentation::Get()) look->onPlayCutScene().Invoke();
  }
  void ResetRefreshWhenPlayCutScene() override { Log("keep placement"); }
  void PlayMonopoly(const engine::Color&, const engine::Color&, float keepTime, float) override {
    Log("darken " + std::to_string(keepTime));
  }
  void StopMonopoly() override { Log("lighten"); }
  engine::Transform* CharaOffset(Actor&) override { return charaOffset; }
  float BodyRadius(Actor&) override { return 8.0f; }
  float AllPladationDistance(Actor&) override { return 5.0f; }

  static FakeTurnActionPresentation& Install() {
    auto fake = std::make_shared<FakeTurnActionPresentation>();
    app::ServiceSlot<ITurnActionPresentation>::Set(fake);
    // The local pointer ends with this call, so the returned reference relies on the share handed
    // to the service slot.
    return *fake;
  }

  // Creates the skill on first use, which is what makes GetActiveSkill find it afterwards.
  // References stay valid while more skills are added, since map entries do not move.
  FakeSkill& ActiveSkillOf(Actor* actor, int32_t index) { return active[{actor, index}]; }
  FakeSkill& PassiveSkillOf(Actor* actor, int32_t index) { return passive[{actor, index}]; }

  // Battle seconds a script plays; below 0 its end waits for `EndScript`.
  float scriptSeconds = 0.5f;
  AllBurstChargeDirectionConfig direction;
  engine::Transform* charaOffset = nullptr;
  // What was asked, with the frame it was asked in.
  std::vector<std::pair<std::string, int64_t>> log;
  // End callbacks of scripts started while `scriptSeconds` was below 0, in the order they were
  // started.
  std::vector<std::function<void()>> pending;

  void EndScript() {
    // The list is moved out before any callback runs: one that starts another script adds to the
    // emptied `pending`, neither disturbing this loop nor being ended by it.
    auto ends = std::move(pending);
    pending.clear();
    for (auto& end : ends) end();
  }
  std::vector<std::string> Said() const {
    std::vector<std::string> said;
    for (auto& [what, frame] : log) said.push_back(what);
    return said;
  }

 private:
  void Log(std::string what) { log.emplace_back(std::move(what), engine::Time::FrameCount()); }
  // Logs the request before choosing how it ends. With -1 the callback is parked for EndScript;
  // with 0.5 a routine on the actor calls it after half a battle second, and 0 takes the routine
  // too.
  void Script(const std::string& what, Actor& actor, std::function<void()> onFinish) {
    Log(what + " " + actor.Name());
    if (scriptSeconds < 0) {
      pending.push_back(std::move(onFinish));
      return;
    }
    actor.StartRoutine(EndAfter(scriptSeconds, std::move(onFinish)));
  }
  // The callback is taken by value so that the coroutine owns it while suspended; a reference
  // could outlive the caller's function object.
  static engine::Routine EndAfter(float seconds, std::function<void()> onFinish) {
    co_await WaitBattleTime(seconds);
    onFinish();
  }
  static Skill::ISkill* Find(std::map<std::pair<Actor*, int32_t>, FakeSkill>& skills, Actor& actor, int32_t index) {
    auto it = skills.find({&actor, index});
    return it == skills.end() ? nullptr : &it->second;
  }
  std::map<std::pair<Actor*, int32_t>, FakeSkill> active;
  std::map<std::pair<Actor*, int32_t>, FakeSkill> passive;
};

class ActionKindsFixture : public TurnFixture {
 protected:
  void SetUp() override {
    TurnFixture::SetUp();
    TurnActionFactory::Install();
    actions = &FakeActorActions::Install();
    look = &FakeTurnActionPresentation::Install();
    queueLook = &FakePerformancePresentation::Install();
    engine::SceneObject::Create("BattleCommandManager")->AddComponent<BattleCommandManager>();
  }

  static SkillData Named(std::string name, SkillDivision division) {
    SkillData skill;
    skill.name = std::move(name);
    skill.division = division;
    return skill;
  }
  // A character with a command holder, skills and a party member id.
  Actor* Hero(const std::string& name, int32_t memberId = 0, std::vector<SkillData> skills = {},
              std::vector<SkillData> passives = {}) {
    // Skills and member id are put in the data before the actor is made from it, while the
    // components need the made actor's scene object.
    ActorData data = Data(ActorType::Player, name);
    data.memberId = memberId;
    data.activeSkills = std::move(skills);
    data.passiveSkills = std::move(passives);
    Actor* a = Make(data);
    a->GetSceneObject()->AddComponent<CharacterTurnAction>();
    a->GetSceneObject()->AddComponent<BattleCommandHolder>();
    return a;
  }
  Actor* Monster(const std::string& name, int32_t memberIndex = 0, std::vector<SkillData> skills = {}) {
    ActorData data = Data(ActorType::Zako, name);
    data.activeSkills = std::move(skills);
    Actor* a = Make(data);
    // The member index is set on the finished actor, unlike a hero's member id, which travels in
    // the data.
    a->MemberIndex = memberIndex;
    a->GetSceneObject()->AddComponent<ScriptedEnemyPlanner>();
    a->GetSceneObject()->AddComponent<BattleCommandHolder>();
    return a;
  }

  // Steps frames until the action reports finished, as the sequence polls it; the frames it
  // took, or -1.
  int Play(TurnAction& action, int limit = 600) {
    // A frame is stepped before the first poll, so an action that is done at once still reports 1
    // and never 0.
    action.Start();
    for (int frame = 1; frame <= limit; ++frame) {
      Step(1);
      if (!action.Update()) return frame;
    }
    return -1;
  }
  // Plays the turn handed out by the turn manager to its end, one frame per poll.
  int PlayTurn(TurnSequence& turn, int limit = 2000) {
    // Polls before stepping, the reverse of Play: a result of 1 means the turn ended on its first
    // poll with no frame stepped, and a result of n means n - 1 frames.
    for (int frame = 1; frame <= limit; ++frame) {
      if (!turn.Process()) return frame;
      Step(1);
    }
    return -1;
  }

  FakeActorActions* actions = nullptr;
  FakeTurnActionPresentation* look = nullptr;
  FakePerformancePresentation* queueLook = nullptr;
};

}  // namespace Battle::testing
