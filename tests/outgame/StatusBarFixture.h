/*
 * Ties a hand-driven device clock to the engine's frames and feeds player data to the bars through
 * the same refresh functions of User that take any item source. A test usually creates the bars,
 * sets values with the static helpers and then calls Frame, which moves game time and the engine
 * together. Calling Step directly runs frames while the device clock stands still.
 */
#pragma once
// A lobby with its status bars on a game clock that runs with the frames, and a signed-in
// player whose values a test sets.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/TimeManager.h"
#include "engine/SceneObject.h"
#include "net/models/EntityUser.h"
#include "net/models/EntityUserCoin.h"
#include "net/models/EntityUserCost.h"
#include "net/models/EntityUserCurrency.h"
#include "net/models/EntityUserPrivate.h"
#include "net/models/EntityUserRank.h"
#include "net/player/User.h"
#include "outgame/lobby/CommonFooter.h"
#include "outgame/lobby/CommonHeader.h"
#include "outgame/lobby/CommonStatusBar.h"
#include "outgame/lobby/OutGameManager.h"
#include "platform/DateTime.h"
#include "platform/DeviceClock.h"
#include "platform/ManualDeviceClock.h"
#include "platform/TimeSpan.h"
#include "tests/support/EngineTest.h"

namespace statusbar {

using Ostrel::Network::User;
using platform::DateTime;
using platform::TimeSpan;

// The day is fixed, so two results differ only by time of day: At(10, 5) is five minutes after
// At(10, 0). The parts must form a valid time, because the result is dereferenced unchecked.
inline DateTime At(int hour, int minute, int second = 0, int millisecond = 0) {
  return *DateTime::FromParts(2017, 3, 2, hour, minute, second, millisecond, platform::DateTimeKind::Utc);
}

// Wraps the item in a source that lives only for this call, so the refresh function has to take
// what it needs before it returns.
template <class T>
void Put(void (*refresh)(User::IUserItemSource<T>&), std::shared_ptr<T> item) {
  User::ItemSource<T> source(std::move(item));
  refresh(source);
}

class StatusBarTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Clock and server time both start at ten o'clock, so the offset between them is zero. The
    // clock is installed first, because relative mode measures against it.
    clock = std::make_shared<platform::ManualDeviceClock>(At(10, 0), 0);
    platform::DeviceClock::Install(clock);
    // The server's time is the device's: the game clock moves with the frames below.
    app::TimeManager::Initialize(app::TimeManager::Mode::Relative, At(10, 0));
  }
  // The base tear-down runs first, so objects going away can still read the manual clock.
  void TearDown() override {
    EngineTest::TearDown();
    platform::DeviceClock::Install(nullptr);
  }

  void StartLobby() {
    startup = engine::SceneObject::Create("GameApp");
    OutGame::OutGameManager::CreateOnStartup(startup->GetTransform());
  }
  void CreateBars() {
    StartLobby();
    OutGame::CommonStatusBar::Create();
    // Left null when the bar does not exist, so that Instance() is not asked for it.
    header = OutGame::CommonHeader::IsExist() ? OutGame::CommonHeader::Instance() : nullptr;
    footer = OutGame::CommonFooter::IsExist() ? OutGame::CommonFooter::Instance() : nullptr;
  }

  static void SignIn(bool tutorialDone = true) {
    auto user = std::make_shared<Ostrel::Network::Models::EntityUser>();
    user->id = "u1";
    Put(&User::RefreshUser, user);
    auto personal = std::make_shared<Ostrel::Network::Models::EntityUserPrivate>();
    personal->tutorial_done_flg = tutorialDone;
    Put(&User::RefreshUserPrivate, personal);
  }
  static void Rank(int rank, int rankLimit, int exp, int expLimit, int recovery = 0, int recoveryLimit = 0) {
    auto r = std::make_shared<Ostrel::Network::Models::EntityUserRank>();
    r->rank = rank;
    r->rank_limit = rankLimit;
    r->exp = exp;
    r->exp_limit = expLimit;
    r->recovery_exp = recovery;
    r->recovery_limit = recoveryLimit;
    Put(&User::RefreshUserRank, r);
  }
  // Paid and free coins share one entity while fc has its own, hence two refreshes.
  static void Money(int payCoin, int freeCoin, int fc) {
    auto coin = std::make_shared<Ostrel::Network::Models::EntityUserCoin>();
    coin->pay_coin = payCoin;
    coin->free_coin = freeCoin;
    Put(&User::RefreshCoin, coin);
    auto currency = std::make_shared<Ostrel::Network::Models::EntityUserCurrency>();
    currency->fc = fc;
    Put(&User::RefreshCurrency, currency);
  }
  // Builds a new entity at each call, so nothing carries over: Stamina(5, 10) after a call with a
  // rally time hands over one without it.
  static void Stamina(int amount, int limit, std::optional<DateTime> rallyAt = std::nullopt, int rallyTime = 0,
                      std::optional<DateTime> fulledAt = std::nullopt) {
    auto cost = std::make_shared<Ostrel::Network::Models::EntityUserCost>();
    cost->amount = amount;
    cost->amount_limit = limit;
    cost->rally_at = rallyAt;
    cost->rally_time = rallyTime;
    cost->fulled_at = fulledAt;
    Put(&User::RefreshCost, cost);
  }

  // One frame on both clocks.
  void Frame(float seconds = kFrame) {
    // The clock moves before the step, so code run in that frame already sees the new time.
    // Frame(1.0F) is a single frame lasting one second, not a second's worth of frames.
    clock->Advance(TimeSpan::FromSeconds(seconds));
    Step(1, seconds);
  }

  std::shared_ptr<platform::ManualDeviceClock> clock;
  engine::SceneObject* startup = nullptr;
  OutGame::CommonHeader* header = nullptr;
  OutGame::CommonFooter* footer = nullptr;
};

}  // namespace statusbar
