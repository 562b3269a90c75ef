#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorEvents.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/ActorStateMachine.h"
#include "battle/actors/ActorStatus.h"
#include "battle/turn/BurstGauge.h"
#include "battle/turn/BurstGaugeSettings.h"
#include "tests/battle/WholeBattleFixture.h"

namespace Battle::testing {
namespace {

constexpr int32_t kFirstSeed = 1;
constexpr int32_t kSeeds = 200;

// Watches one battle line by line: at every recorded line the whole battle is checked against
// the rules every course must keep, and every hit is checked as it lands.
class CourseWatch {
 public:
  explicit CourseWatch(std::string seed) : seed_(std::move(seed)) {}
  CourseWatch(const CourseWatch&) = delete;
  CourseWatch& operator=(const CourseWatch&) = delete;
  ~CourseWatch() { Unsubscribe(); }

  void OnLine(const std::string& line) {
    ++event_;
    current_ = line;
    CheckActors();
    CheckLine(line);
  }

  void Unsubscribe() {
    for (auto& [events, key] : subscribed_)
      if (events) events->onHitDamage().Remove(key);
    subscribed_.clear();
  }

  // The log's names, set once the battle is built.
  const ActorNames* names = nullptr;

  bool outcome() const { return outcome_; }
  int hits() const { return hits_; }
  const std::vector<std::string>& faults() const { return faults_; }

 private:
  static bool Fallen(Actor& actor) {
    ActorStateMachine* machine = actor.stateMachine();
    const ActorState state = machine ? machine->CurrentState() : ActorState::Init;
    ActorStatus* status = actor.status();
    return state == ActorState::Dead || state == ActorState::DeadWait || !status || status->hp() <= 0;
  }

  std::string Label(Actor* actor) const { return names ? NameOf(*names, actor) : actor->Name(); }

  void Fault(const std::string& what) {
    // The first few tell the story; the rest would only repeat it.
    if (faults_.size() < 8)
      faults_.push_back(seed_ + ", at or after event " + std::to_string(event_) + " (" + current_ + "): " + what);
  }

  // Hit points and gauges of every actor on the field, and a hit watch on each newcomer.
  void CheckActors() {
    ActorManager* manager = ActorManager::Instance();
    if (!manager) return;
    for (Actor* actor : manager->Actors()) {
      if (ActorStatus* status = actor->status()) {
        const int32_t hp = status->hp();
        if (hp < 0 || hp > status->maxHp())
          Fault(Label(actor) + " hp " + std::to_string(hp) + " outside [0, " + std::to_string(status->maxHp()) + "]");
      }
      // The plain battle's actors carry the harness's stand-in gauge, which holds no value; the
      // battle with skills has real ones, which must stay within their level's range.
      if (auto* gauge = dynamic_cast<Burst::BurstGauge*>(actor->BurstGauge())) {
        if (gauge->Level() < Burst::BurstGaugeSettings::MinLevel || gauge->Level() > Burst::BurstGaugeSettings::MaxLevel)
          Fault(Label(actor) + " burst level " + std::to_string(gauge->Level()));
        const Burst::BurstGaugeLevelState* level = gauge->LevelState();
        if (gauge->Value() < 0.0f || (level && gauge->Value() > level->nextLevelValue))
          Fault(Label(actor) + " burst value " + std::to_string(gauge->Value()));
      }
      Watch(*actor);
      if (ActorEvents* events = actor->events()) fallen_[events] = Fallen(*actor);
    }
  }

  void Watch(Actor& actor) {
    ActorEvents* events = actor.events();
    if (!events) return;
    std::erase_if(subscribed_, [](const auto& entry) { return !entry.first; });
    for (const auto& entry : subscribed_)
      if (entry.first.Get() == events) return;
    engine::Ref<Actor> self(&actor);
    // The hit's own damage is dealt by listeners that came first, so whether the target had
    // fallen is read from what it was at the last line or the last hit.
    const auto key = events->onHitDamage().Add([this, self, events](const AttackInfo&) {
      ++hits_;
      if (!self) return;
      if (outcome_) Fault("a hit on " + Label(self.Get()) + " after the outcome");
      if (fallen_[events]) Fault("a hit on the fallen " + Label(self.Get()));
      fallen_[events] = Fallen(*self);
    });
    subscribed_.emplace_back(engine::Ref<ActorEvents>(events), key);
  }

  static bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

  // The actor behind a name the log uses, among those on the field.
  static Actor* Named(const ActorNames& names, const std::string& name) {
    ActorManager* manager = ActorManager::Instance();
    if (!manager) return nullptr;
    for (Actor* actor : manager->Actors()) {
      auto it = names.find(actor);
      if ((it != names.end() ? it->second : actor->Name()) == name) return actor;
    }
    return nullptr;
  }

  void CheckLine(const std::string& line) {
    if (StartsWith(line, "win by ") || line == "mission failed") {
      if (outcome_) Fault("a second outcome");
      outcome_ = true;
      return;
    }
    if (StartsWith(line, "turn ") && !StartsWith(line, "turn banner")) {
      if (outcome_) Fault("a turn after the outcome");
      actionsThisTurn_.clear();
      return;
    }
    // "  action <kind> by <actor>": a turn action starts. Each actor plays each kind once a
    // turn at most: its single attack, its enemy skill, its ability, its burst, its call of
    // the battle's one link support.
    if (StartsWith(line, "  action ")) {
      byKind_ = true;
      const size_t by = line.rfind(" by ");
      const std::string kind = line.substr(9, by - 9);
      const std::string who = line.substr(by + 4);
      if (outcome_) Fault(who + " starts " + kind + " after the outcome");
      static const std::set<std::string> once = {"attack", "skill", "ability", "burst", "link support"};
      if (once.count(kind) && ++actionsThisTurn_[who + " " + kind] > 1)
        Fault(who + " plays " + kind + " " + std::to_string(actionsThisTurn_[who + " " + kind]) + " times in one turn");
      return;
    }
    // "  <actor> <from> -> <to>": an actor state change.
    if (StartsWith(line, "  ")) {
      const size_t arrow = line.rfind(" -> ");
      if (arrow == std::string::npos || line.substr(arrow + 4) != "Action") return;
      const size_t from = line.rfind(' ', arrow - 1);
      const std::string who = line.substr(2, from - 2);
      const std::string was = line.substr(from + 1, arrow - from - 1);
      if (outcome_) Fault(who + " acts after the outcome");
      if (was == "Dead" || was == "DeadWait") Fault(who + " acts from " + was);
      if (Actor* actor = names ? Named(*names, who) : nullptr; actor && actor->status() && actor->status()->hp() <= 0)
        Fault(who + " acts without hit points");
      return;
    }
    // "<actor> attacks <target>: ..." and "<actor> uses <skill> on <target>: ...": the actor's
    // own action of the turn, recorded once its hit has landed.
    size_t verb = line.find(" attacks ");
    if (verb == std::string::npos) verb = line.find(" uses ");
    if (verb == std::string::npos) return;
    const std::string who = line.substr(0, verb);
    if (outcome_) Fault(who + " acts after the outcome");
    if (Actor* actor = names ? Named(*names, who) : nullptr; actor && Fallen(*actor)) Fault("the fallen " + who + " acts");
    const size_t hp = line.rfind(", hp ");
    if (hp != std::string::npos && std::stoi(line.substr(hp + 5)) <= 0) Fault("a hit on a target without hit points");
    // One action per actor per turn: a character's turn plans one single attack, and each
    // enemy here has one skill of the Action trigger without repeats, so one skill use. A
    // battle that records its turn actions is counted by kind above instead.
    if (!byKind_ && ++actionsThisTurn_[who] > 1)
      Fault(who + " acts " + std::to_string(actionsThisTurn_[who]) + " times in one turn");
  }

  std::string seed_;
  std::string current_;
  int event_ = 0;
  bool outcome_ = false;
  bool byKind_ = false;
  int hits_ = 0;
  std::map<std::string, int> actionsThisTurn_;
  std::map<const ActorEvents*, bool> fallen_;
  std::vector<std::pair<engine::Ref<ActorEvents>, ActorEvents::AttackEvent::Key>> subscribed_;
  std::vector<std::string> faults_;
};

// The committed battles: the plain one and the one with skills, each with the frames a battle
// may take at instant presentations.
struct Committed {
  const char* name;
  const char* file;
  int frames;
};

class WholeBattleSeedsTest : public WholeBattleFixture, public ::testing::WithParamInterface<Committed> {};

// Each committed battle over many seeds: each course keeps the battle's rules at every event
// and is played again the same way from its seed.
TEST_P(WholeBattleSeedsTest, EverySeedKeepsTheBattleRulesAndReplaysTheSameCourse) {
  const nlohmann::json description =
      WholeBattle::LoadDescription(std::string(GAME_SOURCE_DIR) + "/tests/battle/data/" + GetParam().file);
  const int frames = GetParam().frames;
  int hits = 0;
  std::set<std::string> courses;
  for (int32_t seed = kFirstSeed; seed < kFirstSeed + kSeeds; ++seed) {
    const std::string label = "seed " + std::to_string(seed);
    std::string first;
    {
      CourseWatch watch(label);
      WholeBattle::Options options;
      options.presentationSeconds = 0;
      options.seed = seed;
      options.onRecord = [&watch](const std::string& line) { watch.OnLine(line); };
      WholeBattle battle(description, options);
      battle.Build();
      watch.names = battle.names();
      ASSERT_TRUE(battle.Run(frames)) << label << ": the battle never quit";
      watch.Unsubscribe();
      EXPECT_TRUE(watch.outcome()) << label << ": the battle quit without an outcome";
      for (const std::string& fault : watch.faults()) ADD_FAILURE() << fault;
      hits += watch.hits();
      first = battle.Log();
      courses.insert(first);
    }
    WholeBattle::Options replay;
    replay.presentationSeconds = 0;
    replay.seed = seed;
    WholeBattle again(description, replay);
    again.Build();
    ASSERT_TRUE(again.Run(frames)) << label << ": the replay never quit";
    EXPECT_EQ(again.Log(), first) << label << ": the replay took another course";
  }
  EXPECT_GT(hits, 0) << "the hit watch saw no hit at all";
  EXPECT_GT(courses.size(), kSeeds / 2) << "the seed hardly changes the course";
}

INSTANTIATE_TEST_SUITE_P(Committed, WholeBattleSeedsTest,
                         ::testing::Values(Committed{"Plain", "whole_battle.json", 20000},
                                           Committed{"WithSkills", "skills_battle.json", 40000}),
                         [](const ::testing::TestParamInfo<Committed>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Battle::testing
