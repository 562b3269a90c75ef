/*
 * Checks the logging and assertion helpers: what reaches the engine log, what reaches the optional
 * pop-up callback, and in which order. The macros are called from a small struct in a named
 * namespace, so the class and method names they report can be compared as text. The callback is
 * global, and the fixture records each call together with the size of the log at that time.
 */
#include "sequencer/FDEBUG.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Debug.h"
#include "tests/support/EngineTest.h"

namespace probe {

// Reports from a class of a named namespace, so the call site's names are known.
struct BattleLog {
  BattleLog() { FDEBUG_ERROR(BattleLog, "made"); }
  static void Fail(const std::string& message) { FDEBUG_ERROR(BattleLog, message); }
  static void Check(bool ok) { FDEBUG_ASSERT(BattleLog, ok); }
  static void Check(bool ok, int value) { FDEBUG_ASSERT(BattleLog, ok, value); }
  static void FromALambda() {
    // Inside a lambda the current function is the lambda's call operator; the tests expect the
    // enclosing method's name instead.
    auto report = [] { FDEBUG_ERROR(BattleLog, "inside"); };
    report();
  }
  template <class T>
  static void Typed(T value) {
    FDEBUG_ERROR(BattleLog, value);
  }
};

}  // namespace probe

namespace {

using sequencer::FDEBUG;

class FDEBUGTest : public engine::testing::EngineTest {
 protected:
  struct Popup {
    std::string message;
    bool assert;
    size_t logsBefore;  // engine log lines when the pop-up ran
  };
  void SetUp() override {
    EngineTest::SetUp();
    // The tests compare whole lists of lines, so whatever the set-up logged is removed first.
    engine::Debug::ClearMessages();
  }
  void InstallPopup() {
    // The callback captures the fixture, so it must be gone before the fixture is; a world reset
    // removes it.
    FDEBUG::popupErrorCallback() = [this](const std::string& message, bool assert) {
      popups.push_back({message, assert, engine::Debug::Messages().size()});
    };
  }
  static std::vector<std::string> Logged(engine::LogType type) {
    std::vector<std::string> texts;
    for (const engine::LogMessage& m : engine::Debug::Messages())
      if (m.type == type) texts.push_back(m.text);
    return texts;
  }
  std::vector<Popup> popups;
};

TEST_F(FDEBUGTest, InformationAndWarningsGoToTheLogAsTheirOwnText) {
  InstallPopup();
  FDEBUG::LOG("ready");
  FDEBUG::LOG(nullptr);
  FDEBUG::LOG(static_cast<const char*>(nullptr));
  FDEBUG::LOG(1.5F);
  FDEBUG::LOG(true);
  FDEBUG::WARNING(std::string("slow frame"));
  FDEBUG::WARNING(-42);
  // Null pointers log as empty text and a true bool as "True".
  EXPECT_EQ(Logged(engine::LogType::Log), (std::vector<std::string>{"ready", "", "", "1.5", "True"}));
  EXPECT_EQ(Logged(engine::LogType::Warning), (std::vector<std::string>{"slow frame", "-42"}));
  EXPECT_TRUE(popups.empty());
}

TEST_F(FDEBUGTest, AnErrorShowsThePopupWithItsCallSiteThenLogs) {
  InstallPopup();
  probe::BattleLog::Fail("no target");
  ASSERT_EQ(popups.size(), 1U);
  EXPECT_EQ(popups[0].message, "probe::BattleLog\nFail\nno target");
  EXPECT_FALSE(popups[0].assert);
  // Zero lines at the time of the call prove that the pop-up runs before the log is written.
  EXPECT_EQ(popups[0].logsBefore, 0U);
  EXPECT_EQ(Logged(engine::LogType::Error),
            std::vector<std::string>{"ERROR.......... / probe::BattleLog.Fail / no target"});
}

TEST_F(FDEBUGTest, AnErrorWithoutAPopupOnlyLogs) {
  probe::BattleLog::Fail("early");
  EXPECT_EQ(Logged(engine::LogType::Error), std::vector<std::string>{"ERROR.......... / probe::BattleLog.Fail / early"});
}

TEST_F(FDEBUGTest, AFailedAssertionShowsThePopupAndThenRaises) {
  InstallPopup();
  probe::BattleLog::Check(true);
  probe::BattleLog::Check(true, 7);
  EXPECT_TRUE(popups.empty());
  // Caught by hand, not with EXPECT_THROW, so that the text of the exception can be read.
  try {
    probe::BattleLog::Check(false);
    FAIL() << "a failed assertion must raise";
  } catch (const FDEBUG::AssertionFailed& failed) {
    EXPECT_STREQ(failed.what(), "ASSERT.......... / probe::BattleLog.Check / ");
  }
  ASSERT_EQ(popups.size(), 1U);
  EXPECT_EQ(popups[0].message, "probe::BattleLog\nCheck\n");
  EXPECT_TRUE(popups[0].assert);
  EXPECT_THROW(probe::BattleLog::Check(false, 12), FDEBUG::AssertionFailed);
  EXPECT_EQ(popups.back().message, "probe::BattleLog\nCheck\n12");
  // A failed assertion carries its text in the exception and adds no error line to the log.
  EXPECT_TRUE(Logged(engine::LogType::Error).empty());
  // Without a pop-up it raises all the same.
  FDEBUG::popupErrorCallback() = nullptr;
  // Expecting the standard base type shows that a caller can catch the failure without naming the
  // nested type.
  EXPECT_THROW(probe::BattleLog::Check(false), std::logic_error);
}

TEST_F(FDEBUGTest, TheMethodIsTheCallersOwnName) {
  InstallPopup();
  // Constructing the object is the first report; its method name is the constructor's, BattleLog.
  probe::BattleLog made;
  probe::BattleLog::FromALambda();
  probe::BattleLog::Typed(2.25);
  ASSERT_EQ(popups.size(), 3U);
  EXPECT_EQ(popups[0].message, "probe::BattleLog\nBattleLog\nmade");
  EXPECT_EQ(popups[1].message, "probe::BattleLog\nFromALambda\ninside");
  EXPECT_EQ(popups[2].message, "probe::BattleLog\nTyped\n2.25");
}

TEST_F(FDEBUGTest, AWorldResetRemovesThePopup) {
  InstallPopup();
  engine::World::Reset();
  EXPECT_FALSE(static_cast<bool>(FDEBUG::popupErrorCallback()));
}

}  // namespace
