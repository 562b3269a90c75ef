/*
 * Answers readiness from the installed start-up service, treating a missing one as not ready, and
 * clears the error flag on a world reset.
 */
#include "app/GameApp.h"

#include "app/IStartupReadiness.h"
#include "app/ServiceSlot.h"
#include "engine/World.h"

namespace app {
namespace {

engine::ResetHookRegistration resetStatics([] { GameApp::isErrorOccured = false; });

}  // namespace

bool GameApp::isErrorOccured = false;

bool GameApp::isReady() {
  const IStartupReadiness* startup = ServiceSlot<IStartupReadiness>::Get();
  return startup && startup->IsStartupReady();
}

}  // namespace app
