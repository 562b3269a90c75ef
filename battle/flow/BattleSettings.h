#pragma once
// The battle settings providers. BattleSettingsHolder keeps the registered provider (the
// static holder); BattleSettings<T> is the provider base over the battle clock.
#include "app/ServiceSlot.h"
#include "battle/flow/BattleTime.h"
#include "battle/flow/IBattleManager.h"
#include "battle/flow/IBattleSettings.h"
#include "foundation/behaviours/SingletonBehaviour.h"

namespace Battle {

class BattleSettingsHolder {
 public:
  BattleSettingsHolder() = delete;
  // The registered provider; null until one registers and once it is destroyed.
  static IBattleSettings* Instance() { return app::ServiceSlot<IBattleSettings>::Get(); }
};

class BattleSettingsExtensions {
 public:
  BattleSettingsExtensions() = delete;
  // Replaces any earlier provider; it counts as absent once its component is destroyed.
  template <class T>
  static void Register(T* settings) {
    if (settings) app::ServiceSlot<IBattleSettings>::Set(settings, settings);
    else app::ServiceSlot<IBattleSettings>::Clear();
  }
};

template <class T>
class BattleSettings : public foundation::SingletonBehaviour<T>, public IBattleSettings {
 public:
  // Registers the singleton as the provider even when it existed already.
  static bool Create(bool dontDestroy, engine::SceneObject* go = nullptr) {
    const bool created = foundation::SingletonBehaviour<T>::Create(dontDestroy, go);
    BattleSettingsExtensions::Register(foundation::SingletonBehaviour<T>::Instance());
    return created;
  }

  bool isPausing() { return battleSpeed() <= 0.0f; }

  bool Pause() override {
    if (isPausing()) return false;
    SetBattleSpeed(0.0f);
    return true;
  }
  bool Resume() override {
    if (!isPausing()) return false;
    BattleTime::SetBattleSpeed(currentBattleSpeed);
    return true;
  }
  float battleSpeed() override { return IBattleManager::Current() ? BattleTime::battleSpeed() : 0.0f; }
  void SetBattleSpeed(float value) override {
    if (!IBattleManager::Current()) return;
    if (!isPausing()) {
      currentBattleSpeed = BattleTime::battleSpeed();
      BattleTime::SetBattleSpeed(value);
    } else {
      currentBattleSpeed = value;
    }
  }

 protected:
  float currentBattleSpeed = 1.0f;  // the speed Resume restores
};

class SingleBattleSettings final : public BattleSettings<SingleBattleSettings> {};

// Pausing and speed changes are not the player's to make in a shared battle.
class MultiBattleSettings final : public BattleSettings<MultiBattleSettings> {
 public:
  bool Pause() override { return false; }
  bool Resume() override { return false; }
  void SetBattleSpeed(float) override {}
};

}  // namespace Battle
