/*
 * Starts routines by a registered name instead of by calling the method, with at most one
 * argument. Registrations at namespace scope tie a name to a method of a type; a start looks the
 * name up for the host's type, then for its base, and checks the argument against the method. Bad
 * requests must log an error and start nothing. The last tests check how long such routines live
 * and that an end-of-frame loop runs once per frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/RoutineMethods.h"
#include "engine/SceneObject.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Routine;
using engine::SceneObject;

// Kept outside the singer so that it can still be read after the singer is destroyed.
int foreverTicks = 0;

class Singer : public engine::Behaviour {
 public:
  std::vector<std::string> log;

  // Logs the frame on both sides of its wait, which shows the first part running inside the start
  // and the rest one frame later.
  Routine Hum() {
    log.push_back("hum " + std::to_string(engine::Time::FrameCount()));
    co_await engine::WaitForNextFrame{};
    log.push_back("hum again " + std::to_string(engine::Time::FrameCount()));
  }
  Routine Sing(std::string song) {
    log.push_back("sing " + song);
    co_return;
  }
  Routine Forever() {
    while (true) {
      co_await engine::WaitForNextFrame{};
      ++foreverTicks;
    }
  }
};

class Tenor : public Singer {
 public:
  Routine HumHigher() {
    log.push_back("tenor hum");
    co_return;
  }
};

// The template argument names the type the method is looked up under, here the base of Tenor.
const engine::RoutineMethodRegistration<Singer> hum("Hum", &Singer::Hum);
const engine::RoutineMethodRegistration<Singer> sing("Sing", &Singer::Sing);
const engine::RoutineMethodRegistration<Singer> forever("Forever", &Singer::Forever);
// Same name as Singer's, but another method: a tenor asked for "Hum" gets HumHigher.
const engine::RoutineMethodRegistration<Tenor> tenorHum("Hum", &Tenor::HumHigher);

using RoutineMethodsTest = engine::testing::EngineTest;

TEST_F(RoutineMethodsTest, StartsARegisteredMethodWithoutOrWithOneArgument) {
  auto* singer = SceneObject::Create("s")->AddComponent<Singer>();
  EXPECT_TRUE(singer->StartRoutine("Hum"));
  EXPECT_EQ(singer->log, (std::vector<std::string>{"hum 0"})) << "runs at once up to its first wait";
  singer->StartRoutine("Sing", std::string("la"));
  Step();
  // Sing has no wait, so it logs during its start, before Hum resumes in frame 1.
  EXPECT_EQ(singer->log, (std::vector<std::string>{"hum 0", "sing la", "hum again 1"}));
}

TEST_F(RoutineMethodsTest, TheHostsOwnTypeWinsOverItsBaseAndTheBaseServesTheRest) {
  auto* tenor = SceneObject::Create("t")->AddComponent<Tenor>();
  tenor->StartRoutine("Hum");
  // Tenor registers no "Sing", so this one is found through Singer.
  tenor->StartRoutine("Sing", std::string("do"));
  EXPECT_EQ(tenor->log, (std::vector<std::string>{"tenor hum", "sing do"}));
}

TEST_F(RoutineMethodsTest, UnknownNamesWrongArgumentsAndWrongArityAreLoggedAndStartNothing) {
  auto* singer = SceneObject::Create("s")->AddComponent<Singer>();
  struct Case {
    const char* what;
    bool withArgument;
    // Held as std::any, so a value of the wrong type can be passed and must be caught at run time.
    std::any argument;
    const char* name;
  };
  const Case cases[] = {
      {"unknown name", false, {}, "Shout"},
      {"argument of the wrong type", true, 3, "Sing"},
      {"argument the method does not take", true, std::string("x"), "Hum"},
      {"missing argument", false, {}, "Sing"},
  };
  for (const Case& c : cases) {
    // Cleared for each case, or an error logged for an earlier "Sing" would satisfy the later one.
    engine::Debug::ClearMessages();
    auto handle = c.withArgument ? singer->StartRoutine(c.name, c.argument) : singer->StartRoutine(c.name);
    EXPECT_FALSE(handle) << c.what;
    EXPECT_TRUE(engine::Debug::HasMessage(engine::LogType::Error, c.name)) << c.what;
  }
  EXPECT_TRUE(singer->log.empty());
  EXPECT_EQ(singer->RunningRoutineCount(), 0u);
}

TEST_F(RoutineMethodsTest, NamedRoutinesKeepRunningWhileDisabledAndEndWithTheirObject) {
  auto* singer = SceneObject::Create("s")->AddComponent<Singer>();
  foreverTicks = 0;
  singer->StartRoutine("Forever");
  singer->SetEnabled(false);
  // Disabling the behaviour does not stop its routines: two steps still give two ticks.
  Step(2);
  EXPECT_EQ(foreverTicks, 2);
  engine::Ref<Singer> ref(singer);
  engine::Destroy(singer->GetSceneObject());
  Step();  // still ticks: the destruction waits for the end of this frame
  EXPECT_FALSE(ref);
  Step(2);
  // Two ticks while disabled and one in the frame of the destruction make 3; the two steps after
  // it add none.
  EXPECT_EQ(foreverTicks, 3);
}

// The battle clock hangs its end-of-frame work on one endless loop of this shape.
Routine EveryEndOfFrame(std::shared_ptr<std::vector<int64_t>> frames) {
  while (true) {
    co_await engine::WaitForEndOfFrame{};
    frames->push_back(engine::Time::FrameCount());
  }
}

TEST_F(RoutineMethodsTest, AnEndOfFrameLoopRunsOnceAtTheEndOfEveryFrame) {
  auto* host = SceneObject::Create("h")->AddComponent<Singer>();
  auto frames = std::make_shared<std::vector<int64_t>>();
  host->StartRoutine(EveryEndOfFrame(frames));
  Step(3);
  // The start comes before frame 1, and one pass at the end of each of three frames gives 1, 2, 3.
  EXPECT_EQ(*frames, (std::vector<int64_t>{1, 2, 3}));
}

}  // namespace
