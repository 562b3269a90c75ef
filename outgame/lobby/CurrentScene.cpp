/*
 * Keeps one process-wide flag in a function-local static; a reset hook, registered on first
 * access, puts it back to false.
 */
#include "outgame/lobby/CurrentScene.h"

#include "engine/World.h"

namespace OutGame {

namespace {

bool& Flag() {
  static bool initialized = false;
  static engine::ResetHookRegistration reset([] { initialized = false; });
  return initialized;
}

}  // namespace

bool CurrentScene::isInisialized() { return Flag(); }
void CurrentScene::SetIsInisialized(bool value) { Flag() = value; }

}  // namespace OutGame
