#pragma once
// The tutorial battles' event chains: each event points at a HUD element until it is tapped,
// opens a description window, or unlocks the auto-play button, optionally after the next turn
// announcement; the chain follows each event's next id until the end id.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/actors/ListenerEvent.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/TutorialUIMarker.h"

namespace Battle::Tutorial {

class TutorialEvent;

// What an event waits for; the base runs its action when told to.
class EventTrigger {
 public:
  virtual ~EventTrigger() = default;
  virtual void ReserveEvent(std::function<void()> onInvoke) { onInvoke_ = std::move(onInvoke); }
  void OnInvoke() {
    if (onInvoke_) onInvoke_();
  }

 protected:
  std::function<void()> onInvoke_;
};

// Fires once, when the next turn announcement has ended.
class StartTurnEndTrigger : public EventTrigger {
 public:
  ~StartTurnEndTrigger() override;
  void ReserveEvent(std::function<void()> onInvoke) override;

 private:
  void Disarm();
  ListenerEvent<>* armedOn_ = nullptr;
};

class TutorialEvent : public std::enable_shared_from_this<TutorialEvent> {
 public:
  enum class TriggerType : int32_t { None = 0, StartTurnEnd = 1 };
  enum class EventType : int32_t { UIHandling = 0, DescriptionWindow = 1, AutoButtonHandlingEvent = 2 };
  using ChangeEvent = std::function<void(int32_t)>;

  TutorialEvent(int32_t nextEventId, std::shared_ptr<EventTrigger> trigger)
      : nextEventId(nextEventId), invokeTrigger(std::move(trigger)) {}
  virtual ~TutorialEvent() = default;

  // Runs now, or when the trigger fires.
  void Start(ChangeEvent changeEvent);
  virtual void OnInvoke() = 0;
  // Reports the next event.
  virtual void OnEnd();

  int32_t nextEventId = 0;
  ChangeEvent onChangeEvent;
  std::shared_ptr<EventTrigger> invokeTrigger;
};

// One help window at a time: events raised while one is open wait in order, and each closed
// window ends its own event.
class DescriptionWindowOpenEvent : public TutorialEvent {
 public:
  DescriptionWindowOpenEvent(int32_t nextEventId, std::shared_ptr<EventTrigger> trigger, int32_t descriptionId)
      : TutorialEvent(nextEventId, std::move(trigger)), descriptionId(descriptionId) {}

  void OnInvoke() override;
  void OnEnd() override;
  void OpenDescriptionWindow(int32_t descId);

  int32_t descriptionId = 0;

  static std::deque<std::shared_ptr<DescriptionWindowOpenEvent>>& waitOpenDescriptionEvents();
  static bool opendWindow();
  // A new battle starts with no window open and none waiting.
  static void ResetStatic();
};

// Unlocks the auto-play button; the chain stops here.
class AutoButtonHandlingEvent : public TutorialEvent {
 public:
  using TutorialEvent::TutorialEvent;
  void OnInvoke() override;
};

// The object the HUD's auto-play button carries; its toggle or selectable is what it drives.
inline constexpr const char* kAutoPlayButtonName = "AutoPlayButton";
inline constexpr const char* kBurstSkillButtonName = "BurstSkillButton";

// Shows copies of HUD elements above a full-screen dark mask, with the pointing marker.
class UISetter : public engine::Behaviour {
 public:
  float AnchorCenter[2] = {0.5F, 0.5F};
  engine::Ref<app::TutorialUIMarker> tutorialUIMarker;
  engine::Ref<engine::SceneObject> instanceObject;
  engine::Ref<engine::Image> mask;

  // A copy of `ui` above the mask, its own logic switched off, with a marker in `makerMode`.
  template <class T>
  T* Generate(T* ui, app::TutorialUIMarker::Mode makerMode) {
    if (!ui || !mask) return nullptr;
    engine::SceneObject* copy = engine::Instantiate(ui->GetSceneObject(), mask->GetTransform(), false);
    if (!copy) return nullptr;
    Place(ui->GetSceneObject(), copy, makerMode);
    T* component = copy->template GetComponent<T>();
    if constexpr (std::is_base_of_v<engine::Behaviour, T>)
      if (component) component->SetEnabled(false);
    return component;
  }
  void End();

  static void DescribeFields(auto& f) {
    f.Field("tutorialUIMarker", &UISetter::tutorialUIMarker);
    f.Field("instanceObject", &UISetter::instanceObject);
    f.Field("mask", &UISetter::mask);
  }

 protected:
  void Awake() override;

 private:
  void Place(engine::SceneObject* element, engine::SceneObject* copy, app::TutorialUIMarker::Mode mode);
};

class UIBase {
 public:
  explicit UIBase(int32_t index) : index_(index) {}
  virtual ~UIBase() = default;
  int32_t index() const { return index_; }
  void SetIndex(int32_t value) { index_ = value; }
  virtual void SetUI(UISetter* uiSetter, std::function<void()> onEnd) = 0;

 private:
  int32_t index_ = 0;
};

namespace UIHandling {

class BattleStartButton : public UIBase {
 public:
  using UIBase::UIBase;
  void SetUI(UISetter* uiSetter, std::function<void()> onEnd) override;
};
class EnemyStatus : public UIBase {
 public:
  using UIBase::UIBase;
  void SetUI(UISetter* uiSetter, std::function<void()> onEnd) override;
};
class PlayerStatus : public UIBase {
 public:
  using UIBase::UIBase;
  void SetUI(UISetter* uiSetter, std::function<void()> onEnd) override;
};
class SkillIcon : public UIBase {
 public:
  using UIBase::UIBase;
  void SetUI(UISetter* uiSetter, std::function<void()> onEnd) override;
};
class LinkSupportIcon : public UIBase {
 public:
  using UIBase::UIBase;
  void SetUI(UISetter* uiSetter, std::function<void()> onEnd) override;
};
class BurstSkillIcon : public UIBase {
 public:
  using UIBase::UIBase;
  void SetUI(UISetter* uiSetter, std::function<void()> onEnd) override;
};

}  // namespace UIHandling

class UIHandlingEvent : public TutorialEvent {
 public:
  enum class UIType : int32_t {
    BattleStartButton = 0,
    EnemyStatus = 1,
    PlayerStatus = 2,
    SkillIcon = 3,
    LinkSupportIcon = 4,
    BurstSkillIcon = 5,
  };

  UIHandlingEvent(int32_t nextEventId, std::shared_ptr<EventTrigger> trigger, UIType uiType, int32_t index);

  void OnInvoke() override;
  void OnEnd() override;

  engine::Ref<UISetter> uiSetter;
  std::unique_ptr<UIBase> uiBase;
};

struct EventData {
  int32_t eventId = 0;
  int32_t nextEventId = -1;
  TutorialEvent::TriggerType triggerType = TutorialEvent::TriggerType::None;
  TutorialEvent::EventType eventType = TutorialEvent::EventType::UIHandling;
  UIHandlingEvent::UIType uiType = UIHandlingEvent::UIType::BattleStartButton;
  int32_t index = 0;
};
void from_json(const nlohmann::json& j, EventData& data);

// "DataAssets/Battle/TutorialEventSettings_{id}".
class EventSettings : public engine::Object {
 public:
  static constexpr const char* kTypeName = "Battle.Tutorial.EventSettings";
  static constexpr const char* kResourcePathFormat = "DataAssets/Battle/TutorialEventSettings_";

  int32_t startTutorialEventId = 0;
  std::vector<EventData> events;

  static std::string ResourcePath(int32_t tutorialMissionId);
  static void DescribeFields(auto& f) {
    f.Field("startTutorialEventId", &EventSettings::startTutorialEventId);
    f.Field("events", &EventSettings::events);
  }
};

class TutorialEventController : public std::enable_shared_from_this<TutorialEventController> {
 public:
  static constexpr int32_t EndTutorialEventId = -1;

  // Loads the current tutorial mission's settings and starts the first event; without settings
  // nothing runs and the end action is never called.
  void Initialize(std::function<void()> onEndTutorialEvent);
  // As Initialize, with settings already read.
  void Initialize(const EventSettings& settings, std::function<void()> onEndTutorialEvent);
  void ChangeEvent(int32_t eventId);

  int32_t startTutorialEventId = 0;
  std::map<int32_t, std::shared_ptr<TutorialEvent>> events;
  std::function<void()> onEndTutorialEvent;
};

}  // namespace Battle::Tutorial
