#pragma once
// The one-off battle tutorials: an enemy's activation, an enemy's charge attack and link aid
// becoming usable are each explained once per device, in a description window opened after
// the turn announcement that follows the first occurrence.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/actors/ListenerEvent.h"
#include "battle/turn/TurnManager.h"
#include "battle/tutorial/TutorialEvents.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "platform/reactive/Subscription.h"

namespace Battle {
class Actor;
}  // namespace Battle

namespace Battle::Tutorial::Limited {

// Flags.
enum class TutorialType : int32_t { None = 0, Activation = 1, ChargeAttack = 2, LinkAid = 4 };

struct EventData {
  TutorialType tutorialType = TutorialType::None;
  int32_t descriptionId = 0;
};
void from_json(const nlohmann::json& j, EventData& data);

// "DataAssets/Battle/TutorialLimitedEventSettings".
class EventSettings : public engine::Object {
 public:
  static constexpr const char* kTypeName = "Battle.Tutorial.Limited.EventSettings";
  static constexpr const char* kResourcePath = "DataAssets/Battle/TutorialLimitedEventSettings";
  std::vector<EventData> events;
  static void DescribeFields(auto& f) { f.Field("events", &EventSettings::events); }
};

// Arranges its window for the next turn start once the mechanic first shows; it does so at
// most once, however often the mechanic shows before the window opens.
class LimitedEventTrigger : public EventTrigger {
 public:
  ~LimitedEventTrigger() override;

  void ReserveInvoke();
  void ShowDialogEvent();
  void OnNextTurn(int32_t turnCount, bool instant);
  void Invoke();

 private:
  void StopWaiting();
  engine::Ref<TurnManager> turns_;
  ListenerEvent<>* announce_ = nullptr;
  bool reserved_ = false;
  bool waitingNextTurn_ = false;
  bool waitingAnnounce_ = false;
};

class Activation : public LimitedEventTrigger {
 public:
  ~Activation() override;
  void ReserveEvent(std::function<void()> onInvoke) override;
  static std::vector<Actor*> activatinableEnemis();

  std::vector<platform::reactive::Subscription> disposables;

 private:
  void DisposeAll();
  bool fired_ = false;
};

class ChargeAttack : public LimitedEventTrigger {
 public:
  ~ChargeAttack() override;
  void ReserveEvent(std::function<void()> onInvoke) override;
  static std::vector<Actor*> activeEnemis();

 private:
  void RemoveListeners();
  std::vector<engine::Ref<Actor>> listened_;
};

class LinkAid : public LimitedEventTrigger {
 public:
  ~LinkAid() override;
  void ReserveEvent(std::function<void()> onInvoke) override;
  void CheckReserveInvoke(bool linkAidEnabled);

 private:
  void RemoveListener();
  engine::Ref<engine::Object> button_;
  std::optional<ListenerEvent<bool>::Key> token_;
};

class TutorialEventController : public std::enable_shared_from_this<TutorialEventController> {
 public:
  // Arms one description event per kind not yet read; without settings nothing is armed.
  void Initialize();
  void Initialize(const EventSettings& settings);

  // The armed events by their entry's type.
  std::map<int32_t, std::shared_ptr<TutorialEvent>> events;
};

}  // namespace Battle::Tutorial::Limited
