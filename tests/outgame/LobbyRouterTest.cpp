/*
 * Checks the router through which lobby code reaches screens without knowing them. A screen sets a
 * handler on a route together with an owner object, and callers run it either on the router or
 * through the IDisplayRouteTargets slot. The router is one shared instance, so a handler's life is
 * tied to its owner: destroying the owner or clearing with it empties the route.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ServiceSlot.h"
#include "engine/SceneObject.h"
#include "outgame/lobby/LobbyRouter.h"
#include "outgame/lobby/OutGameManager.h"
#include "tests/support/EngineTest.h"

namespace {

using OutGame::LobbyRouter;

class LobbyRouterTest : public engine::testing::EngineTest {};

TEST_F(LobbyRouterTest, UnsetRoutesDoNothingAndAnswerNullOrFalse) {
  LobbyRouter& router = LobbyRouter::Instance();
  app::IDisplayRouteTargets* targets = app::ServiceSlot<app::IDisplayRouteTargets>::Get();
  // No lobby manager has been made in this test, yet the slot already holds the router.
  ASSERT_EQ(targets, &router);
  EXPECT_FALSE(targets->JumpToMissionSelect(3));
  EXPECT_EQ(targets->CreateOtherMenuDialog(nullptr, nullptr), nullptr);
  EXPECT_EQ(targets->CreateCommonListPanel(nullptr, 1), nullptr);
  EXPECT_FALSE(router.baseCampMainMenu("SceneDataBase"));
  // These two calls return nothing to compare; getting past them with no handler set is the check.
  targets->RefreshBadgeIcons(1001);
  router.openSPRecoveryDialogue();
}

TEST_F(LobbyRouterTest, EachScreenSetsItsOwnRoutesWithoutReplacingAnothers) {
  std::vector<std::string> calls;
  engine::SceneObject* shop = engine::SceneObject::Create("Shop");
  engine::SceneObject* badges = engine::SceneObject::Create("Badges");
  LobbyRouter& router = LobbyRouter::Instance();
  router.initShopMenu.Set([&](BaseSystem::UI::QoWindow*, int type, int id) {
    calls.push_back("shop " + std::to_string(type) + " " + std::to_string(id));
  }, shop);
  router.refreshBadgeIcons.Set([&](int kind) { calls.push_back("badge " + std::to_string(kind)); }, badges);
  app::IDisplayRouteTargets& targets = *app::ServiceSlot<app::IDisplayRouteTargets>::Get();
  targets.InitShopMenu(nullptr, 2, 1);
  targets.RefreshBadgeIcons(1001);
  EXPECT_EQ(calls, (std::vector<std::string>{"shop 2 1", "badge 1001"}));

  // A route goes with its owner; the others stay.
  engine::DestroyImmediate(shop);
  EXPECT_FALSE(router.initShopMenu.IsSet());
  // The route is empty again, so this adds nothing: the two earlier calls plus the badge call
  // below make 3.
  targets.InitShopMenu(nullptr, 2, 1);
  targets.RefreshBadgeIcons(1002);
  EXPECT_EQ(calls.back(), "badge 1002");
  EXPECT_EQ(calls.size(), 3u);
}

TEST_F(LobbyRouterTest, ClearingOnlyClearsTheOwnersOwnHandler) {
  engine::SceneObject* first = engine::SceneObject::Create("First");
  engine::SceneObject* second = engine::SceneObject::Create("Second");
  LobbyRouter& router = LobbyRouter::Instance();
  int answer = 0;
  router.baseCampMainMenu.Set([&](const std::string&) { return ++answer > 0; }, first);
  // A route holds one handler, so the later Set wins even with a different owner.
  router.baseCampMainMenu.Set([&](const std::string&) { answer = 100; return true; }, second);
  // Has no effect because the route now belongs to second. A screen that closes late therefore
  // cannot remove its successor's handler.
  router.baseCampMainMenu.Clear(first);
  EXPECT_TRUE(router.baseCampMainMenu("SceneDataBase"));
  // Both handlers return true, so the value tells them apart: the first would have left 1.
  EXPECT_EQ(answer, 100);
  router.baseCampMainMenu.Clear(second);
  EXPECT_FALSE(router.baseCampMainMenu.IsSet());
}

TEST_F(LobbyRouterTest, TheLobbyManagerInstallsTheRouterUnlessTargetsAreThere) {
  engine::SceneObject* startup = engine::SceneObject::Create("GameApp");
  OutGame::OutGameManager::CreateOnStartup(startup->GetTransform());
  EXPECT_EQ(app::ServiceSlot<app::IDisplayRouteTargets>::Get(), &LobbyRouter::Instance());

  engine::World::Reset();
  auto own = std::make_shared<app::IDisplayRouteTargets>();
  // The slot must be filled before CreateOnStartup, which installs the router only when no targets
  // are there.
  app::ServiceSlot<app::IDisplayRouteTargets>::Set(own);
  startup = engine::SceneObject::Create("GameApp");
  OutGame::OutGameManager::CreateOnStartup(startup->GetTransform());
  EXPECT_EQ(app::ServiceSlot<app::IDisplayRouteTargets>::Get(), own.get());
}

}  // namespace
