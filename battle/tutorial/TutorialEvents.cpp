/*
 * Runs a battle tutorial as a chain of events built from settings data. TutorialEventController
 * turns the records into event objects and starts one. That event acts at once or when its trigger
 * fires, and its OnEnd hands the next id back to ChangeEvent, so one event can run straight into
 * the next inside a single call. UI events put up a copy of a HUD control through UISetter and
 * relay a tap on it to the real control, while window events share one static queue. Callbacks
 * hold events and controller weakly, so both must be owned by a shared_ptr.
 */
#include "battle/tutorial/TutorialEvents.h"

#include <set>
#include <string_view>

#include "battle/flow/BattleUtility.h"
#include "battle/flow/IRoundPresentation.h"
#include "battle/hud/BattleSinkButton.h"
#include "battle/hud/BattleUIManager.h"
#include "battle/hud/BurstSkillButton.h"
#include "battle/hud/SkillIcons.h"
#include "battle/hud/SystemButtons.h"
#include "engine/Debug.h"
#include "engine/JsonNumbers.h"
#include "engine/Resources.h"
#include "engine/TypeRegistry.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Toggle.h"
#include "foundation/transform/ExTransform.h"

namespace Battle::Tutorial {

using BaseSystem::EngineExtensions::ExTransform;

void from_json(const nlohmann::json& j, EventData& data) {
  // Starting from the defaults keeps a reused `data` from carrying over values of an earlier read.
  data = EventData{};
  if (!j.is_object()) throw nlohmann::json::type_error::create(302, "tutorial event is not an object", &j);
  // An absent key takes the fallback. For nextEventId that is -1, which equals EndTutorialEventId,
  // so a record without it ends the chain.
  auto integer = [&](const char* name, int32_t fallback) {
    return j.contains(name) ? engine::JsonInteger<int32_t>(j.at(name)) : fallback;
  };
  data.eventId = integer("eventId", 0);
  data.nextEventId = integer("nextEventId", -1);
  // The enum casts are unchecked, so a number outside the enum is kept here and sorted out later:
  // an unknown trigger means no trigger, an unknown event type makes no event, and an unknown
  // uiType leaves the event without a UI handler.
  data.triggerType = static_cast<TutorialEvent::TriggerType>(integer("triggerType", 0));
  data.eventType = static_cast<TutorialEvent::EventType>(integer("eventType", 0));
  data.uiType = static_cast<UIHandlingEvent::UIType>(integer("uiType", 0));
  // Its meaning depends on the event type: the description id for a window, the position within a
  // group, row or container for a UI event.
  data.index = integer("index", 0);
}

namespace {

Hud::BattleUIManager* Hud() { return Hud::BattleUIManager::Instance(); }

// Does nothing while the HUD or its turn UI is absent.
void SetTurnTouchGate(bool open) {
  if (Hud::BattleUIManager* ui = Hud())
    if (Hud::TurnBattleUI* turn = ui->turnUI.Get()) turn->SetTouchGate(open);
}

// The path of `object` below `root`, as Transform::Find reads it.
std::string PathBelow(engine::Transform* root, engine::Transform* object) {
  // Built from the object upwards, each parent's name going in front. For Panel/Root/Button below
  // Panel the path grows from "Button" to "Root/Button"; when `object` is `root` itself it stays
  // empty.
  std::string path;
  for (engine::Transform* t = object; t && t != root; t = t->Parent())
    path = path.empty() ? t->GetSceneObject()->Name() : t->GetSceneObject()->Name() + "/" + path;
  return path;
}

// The sink button of a HUD control and the same button in its copy: a tap on the copy ends
// the event first, then completes the control's own tap.
void RelaySinkButtonTap(engine::SceneObject* element, engine::SceneObject* copy, std::function<void()> onEnd) {
  auto* original = element->GetComponentInChildren<Hud::BattleSinkButton>(true);
  if (!original) return;
  const std::string path = PathBelow(element->GetTransform(), original->GetTransform());
  // An empty path means the button sits on the element itself, so the copy's own transform is
  // taken. The root's name is never part of the path, so the copy may be named differently from
  // the element.
  engine::Transform* copied = path.empty() ? copy->GetTransform() : copy->GetTransform()->Find(path);
  auto* copyButton = copied ? copied->GetSceneObject()->GetComponent<Hud::BattleSinkButton>() : nullptr;
  if (!copyButton) return;
  // The control is looked up again through this reference at tap time, because it may be gone by
  // then.
  engine::Ref<Hud::BattleSinkButton> target(original);
  copyButton->onAnimationDone().AddListener([onEnd = std::move(onEnd), target](engine::Object*) {
    if (onEnd) onEnd();
    if (Hud::BattleSinkButton* button = target.Get()) button->onAnimationDone().Invoke(button);
  });
}

engine::SceneObject* HudRoot() {
  Hud::BattleUIManager* ui = Hud();
  return ui ? ui->GetSceneObject() : nullptr;
}

// Shared by all window events: `opened` is true from the opening of a window until its event has
// ended, and `waiting` holds in arrival order those invoked meanwhile.
struct EventQueueState {
  std::deque<std::shared_ptr<DescriptionWindowOpenEvent>> waiting;
  bool opened = false;
};

EventQueueState& Queue() {
  static EventQueueState state;
  // Registered on the first use of the queue, after `state`, which the hook resets.
  static engine::ResetHookRegistration reset([] { state = EventQueueState{}; });
  return state;
}

}  // namespace

// ---- triggers ---------------------------------------------------------------------------------

StartTurnEndTrigger::~StartTurnEndTrigger() { Disarm(); }

// Can be called repeatedly, since armedOn_ is null once disarmed. The stored pointer is only
// compared with the current presentation's event, and is dereferenced only when the two match.
void StartTurnEndTrigger::Disarm() {
  if (!armedOn_) return;
  // The announcer's event lives on the round presentation; only touch it while that is current.
  if (IRoundPresentation* p = IRoundPresentation::Get(); p && &p->onEndPlayTurnAnnounce() == armedOn_)
    armedOn_->Remove(ListenerEvent<>::KeyOf(this, 0));
  armedOn_ = nullptr;
}

void StartTurnEndTrigger::ReserveEvent(std::function<void()> onInvoke) {
  EventTrigger::ReserveEvent(std::move(onInvoke));
  // Drops a listener left from an earlier reservation, so one trigger has at most one. Without a
  // presentation the callback stays stored but no listener is added.
  Disarm();
  IRoundPresentation* presentation = IRoundPresentation::Get();
  if (!presentation) return;
  armedOn_ = &presentation->onEndPlayTurnAnnounce();
  // Disarming comes before the action: if the action reserves this trigger again, the new listener
  // must not be the one that gets removed.
  armedOn_->Add(ListenerEvent<>::KeyOf(this, 0), [this] {
    Disarm();
    OnInvoke();
  });
}

// ---- events -----------------------------------------------------------------------------------

void TutorialEvent::Start(ChangeEvent changeEvent) {
  onChangeEvent = std::move(changeEvent);
  if (!invokeTrigger) {
    OnInvoke();
    return;
  }
  // The event owns its trigger and the trigger stores this callback, so a strong reference here
  // would form a cycle and neither would be freed.
  std::weak_ptr<TutorialEvent> weak = weak_from_this();
  invokeTrigger->ReserveEvent([weak] {
    if (auto self = weak.lock()) self->OnInvoke();
  });
}

// The callback leads into the controller's ChangeEvent, so the next event may already have
// started, or even ended, when this returns.
void TutorialEvent::OnEnd() {
  if (onChangeEvent) onChangeEvent(nextEventId);
}

std::deque<std::shared_ptr<DescriptionWindowOpenEvent>>& DescriptionWindowOpenEvent::waitOpenDescriptionEvents() {
  return Queue().waiting;
}

bool DescriptionWindowOpenEvent::opendWindow() { return Queue().opened; }

// Assigns into the same static object, so a reference taken from waitOpenDescriptionEvents stays
// valid and sees the emptied queue.
void DescriptionWindowOpenEvent::ResetStatic() { Queue() = EventQueueState{}; }

void DescriptionWindowOpenEvent::OnInvoke() {
  if (Queue().opened) {
    Queue().waiting.push_back(std::static_pointer_cast<DescriptionWindowOpenEvent>(shared_from_this()));
    return;
  }
  OpenDescriptionWindow(descriptionId);
}

void DescriptionWindowOpenEvent::OpenDescriptionWindow(int32_t descId) {
  // Must be set before the window is requested: without a HUD, onClose runs within this call and
  // clears the flag, and setting it afterwards would leave it true with no window open.
  Queue().opened = true;
  SetTurnTouchGate(false);
  std::weak_ptr<TutorialEvent> weak = weak_from_this();
  auto onClose = [weak] {
    if (auto self = weak.lock()) self->OnEnd();
  };
  // With no HUD to show the window, the event ends at once so that the chain still moves on.
  if (Hud::BattleUIManager* ui = Hud())
    ui->OpenDescriptionWindow(descId, onClose);
  else
    onClose();
}

void DescriptionWindowOpenEvent::OnEnd() {
  // Held: the next event may drop the last other reference to this one.
  auto keep = shared_from_this();
  // Runs while `opened` is still true. If window 1 leads straight to window 2, event 2 therefore
  // queues itself here and is opened below, with the touch gate closed throughout. Clearing the
  // flag first would let 2 open inside this call, and the line after it would then mark 2 as
  // closed.
  TutorialEvent::OnEnd();
  EventQueueState& queue = Queue();
  queue.opened = false;
  if (queue.waiting.empty()) {
    SetTurnTouchGate(true);
    return;
  }
  // Taken off the queue before it opens, because opening can end at once and re-enter this method,
  // which must then find the following entry in front.
  std::shared_ptr<DescriptionWindowOpenEvent> next = std::move(queue.waiting.front());
  queue.waiting.pop_front();
  next->OpenDescriptionWindow(next->descriptionId);
}

// Looks for the HUD's own button type first and falls back to a selectable under the object name.
// It does not call OnEnd, so nextEventId goes unused.
void AutoButtonHandlingEvent::OnInvoke() {
  engine::SceneObject* root = HudRoot();
  // The HUD's own auto button keeps its label's colour with its state.
  if (auto* autoPlay = root ? root->GetComponentInChildren<Hud::AutoPlayButton>(true) : nullptr) {
    autoPlay->SetInteractable(true);
    return;
  }
  if (engine::Transform* button = ExTransform::FindFirstRecursive(root ? root->GetTransform() : nullptr, kAutoPlayButtonName))
    if (auto* selectable = button->GetComponentInChildren<engine::Selectable>(true)) selectable->SetInteractable(true);
}

// ---- the UI setter ----------------------------------------------------------------------------

void UISetter::Awake() {
  if (mask) mask->GetSceneObject()->SetActive(false);
}

// Relies on Generate having checked `mask`, which is used here without a test.
void UISetter::Place(engine::SceneObject* element, engine::SceneObject* copy, app::TutorialUIMarker::Mode mode) {
  auto* source = dynamic_cast<engine::RectTransform*>(element->GetTransform());
  auto* rect = dynamic_cast<engine::RectTransform*>(copy->GetTransform());
  if (source && rect) {
    // Takes the laid-out size, not the source's size delta: once both anchors meet at the centre,
    // the delta is the full size. A source stretched to 300 by 80 may have a delta of 0 by 0, yet
    // its copy must get 300 by 80.
    rect->SetSizeDelta(engine::Vector2(source->GetRect().width, source->GetRect().height));
    rect->SetAnchorMin(engine::Vector2(AnchorCenter[0], AnchorCenter[1]));
    rect->SetAnchorMax(engine::Vector2(AnchorCenter[0], AnchorCenter[1]));
  }
  // Set after the anchors, because changing those can move the copy.
  copy->GetTransform()->SetPosition(element->GetTransform()->Position());
  copy->GetTransform()->SetLocalScale(element->GetTransform()->LocalScale());
  mask->GetSceneObject()->SetActive(true);
  // First among the mask's children, so the marker is drawn over the copy and not beneath it.
  copy->GetTransform()->SetAsFirstSibling();
  if (app::TutorialUIMarker* marker = app::TutorialUIMarker::Create(mask->GetTransform(), mode)) {
    marker->GetTransform()->SetPosition(element->GetTransform()->Position());
    // The marker lies over the copy, so its graphics must let taps through to the button below.
    for (engine::Graphic* g : marker->GetSceneObject()->GetComponentsInChildren<engine::Graphic>(true))
      g->SetRaycastTarget(false);
    tutorialUIMarker = marker;
  }
  // Only one copy and one marker are remembered, so End has to run before the next Generate or the
  // earlier pair is no longer reachable from here.
  instanceObject = copy;
}

void UISetter::End() {
  // Hidden now and gone at the frame's end: the tap that ends the event is still being handled
  // by the copy's own button.
  if (app::TutorialUIMarker* marker = tutorialUIMarker.Get()) {
    marker->GetSceneObject()->SetActive(false);
    engine::Destroy(marker->GetSceneObject());
  }
  if (engine::SceneObject* copy = instanceObject.Get()) {
    copy->SetActive(false);
    engine::Destroy(copy);
  }
  // With both references emptied, a second End finds nothing more to destroy.
  tutorialUIMarker.Reset();
  instanceObject.Reset();
  if (mask) mask->GetSceneObject()->SetActive(false);
}

// ---- the UI kinds -----------------------------------------------------------------------------

namespace UIHandling {

using Mode = app::TutorialUIMarker::Mode;

// If the control is missing, this returns without calling onEnd, and the chain stays at this
// event.
void BattleStartButton::SetUI(UISetter* uiSetter, std::function<void()> onEnd) {
  Hud::BattleUIManager* ui = Hud();
  Hud::BattleStartButton* element = ui && ui->turnUI ? ui->turnUI->turnStartButton.Get() : nullptr;
  if (!element || !uiSetter) return;
  Hud::BattleStartButton* copy = uiSetter->Generate(element, Mode::LeftUp);
  if (!copy || !copy->turnStart) return;
  engine::Ref<Hud::BattleStartButton> target(element);
  // onEnd goes first, so the copy is hidden and the chain has moved on before the real button
  // reacts to the relayed click.
  copy->turnStart->onClick().AddListener([onEnd = std::move(onEnd), target] {
    if (onEnd) onEnd();
    if (Hud::BattleStartButton* button = target.Get())
      if (button->turnStart) button->turnStart->onClick().Invoke();
  });
}

namespace {

void SetStatusUI(Hud::ActorUIGroup* group, int32_t index, Mode mode, UISetter* uiSetter, std::function<void()> onEnd) {
  // The negative check must precede the cast, since -1 as size_t becomes a huge number. With three
  // panels, 0 to 2 pass and 3 is refused.
  if (!group || !uiSetter || index < 0 || static_cast<size_t>(index) >= group->size()) return;
  auto* element = dynamic_cast<Hud::ActorSimpleStatusUI*>((*group)[static_cast<size_t>(index)]);
  if (!element) return;
  Hud::ActorSimpleStatusUI* copy = uiSetter->Generate(element, mode);
  if (!copy) return;
  // The panel's touch area: "Root/HitRect" where the panel has one, else its own hit rect.
  engine::Transform* hit = copy->GetTransform()->Find("Root/HitRect");
  if (!hit && copy->hitRect) hit = copy->hitRect->GetTransform();
  if (!hit) return;
  // Generate has switched off the copy's own panel component, so the tap is caught by a plain
  // button, added if the touch area has none.
  auto* button = hit->GetSceneObject()->GetComponent<engine::Button>();
  if (!button) button = hit->GetSceneObject()->AddComponent<engine::Button>();
  engine::Ref<Hud::ActorSimpleStatusUI> target(element);
  button->onClick().AddListener([onEnd = std::move(onEnd), target] {
    if (onEnd) onEnd();
    if (Hud::ActorSimpleStatusUI* panel = target.Get()) {
      // The click callback brings no pointer data, so an empty one is made for the panel's
      // handler.
      engine::PointerEventData data(nullptr);
      panel->OnPointerClick(data);
    }
  });
}

}  // namespace

// Differs from PlayerStatus only in the group and the marker's mode. Without a HUD the group is
// null and SetStatusUI returns before making a copy.
void EnemyStatus::SetUI(UISetter* uiSetter, std::function<void()> onEnd) {
  Hud::BattleUIManager* ui = Hud();
  SetStatusUI(ui ? ui->enemyStatusGroup.Get() : nullptr, index(), Mode::RightDown, uiSetter, std::move(onEnd));
}

void PlayerStatus::SetUI(UISetter* uiSetter, std::function<void()> onEnd) {
  Hud::BattleUIManager* ui = Hud();
  SetStatusUI(ui ? ui->characterStatusGroup.Get() : nullptr, index(), Mode::LeftUp, uiSetter, std::move(onEnd));
}

void SkillIcon::SetUI(UISetter* uiSetter, std::function<void()> onEnd) {
  Hud::BattleUIManager* ui = Hud();
  Hud::CharacterDetailStatusUI* detail = ui ? ui->characterDetailStatusUI.Get() : nullptr;
  Hud::ActorSkills* row = detail ? detail->actorSkills.Get() : nullptr;
  Hud::ActorSkillIcon* element = row ? row->Item(index()) : nullptr;
  if (!element || !uiSetter) return;
  Hud::ActorSkillIcon* copy = uiSetter->Generate(element, Mode::LeftUp);
  if (!copy) return;
  // Refers to the row and a position, not to the icon, so a rebuilt icon is still found at tap
  // time.
  engine::Ref<Hud::ActorSkills> skills(row);
  const int32_t at = index();
  // Copied out before it is overwritten, so the copy's own handler still runs, ahead of onEnd.
  auto previous = copy->onClickEvent;
  copy->onClickEvent = [previous, onEnd = std::move(onEnd), skills, at] {
    if (previous) previous();
    if (onEnd) onEnd();
    // The row may have rebuilt its icons meanwhile.
    if (Hud::ActorSkills* r = skills.Get())
      if (Hud::ActorSkillIcon* icon = r->Item(at))
        if (icon->onClickEvent) icon->onClickEvent();
  };
}

void LinkSupportIcon::SetUI(UISetter* uiSetter, std::function<void()> onEnd) {
  Hud::BattleUIManager* ui = Hud();
  Hud::LinkSupportUIContainer* container = ui && ui->turnUI ? ui->turnUI->linkSupports.Get() : nullptr;
  if (!container || !uiSetter) return;
  // The container's buttons, in order: its children that carry one.
  std::vector<engine::SceneObject*> buttons;
  engine::Transform* root = container->GetTransform();
  for (int i = 0; i < root->ChildCount(); ++i)
    if (root->GetChild(i)->GetSceneObject()->GetComponentInChildren<Hud::BattleSinkButton>(true))
      buttons.push_back(root->GetChild(i)->GetSceneObject());
  // The index counts only children that carry a button: with button, spacer, button, index 1 is
  // the third child.
  if (index() < 0 || static_cast<size_t>(index()) >= buttons.size()) return;
  engine::SceneObject* element = buttons[static_cast<size_t>(index())];
  // Generate switches off only the component type it is asked for, so asking by Transform leaves
  // the sink button working, and the relay waits for that button's animation to finish.
  engine::Transform* copy = uiSetter->Generate(element->GetTransform(), Mode::LeftUp);
  if (copy) RelaySinkButtonTap(element, copy->GetSceneObject(), std::move(onEnd));
}

// The object name is tried first and the component type second. RelaySinkButtonTap copes with the
// button being on the element found or below it.
void BurstSkillIcon::SetUI(UISetter* uiSetter, std::function<void()> onEnd) {
  engine::SceneObject* root = HudRoot();
  engine::Transform* named = ExTransform::FindFirstRecursive(root ? root->GetTransform() : nullptr, kBurstSkillButtonName);
  engine::SceneObject* element = named ? named->GetSceneObject() : nullptr;
  // The HUD's burst button sits in the character detail panel under its own object name.
  if (!element && root) {
    if (auto* button = root->GetComponentInChildren<Hud::BurstSkillButton>(true)) element = button->GetSceneObject();
  }
  if (!element || !uiSetter) return;
  engine::Transform* copy = uiSetter->Generate(element->GetTransform(), Mode::LeftUp);
  if (copy) RelaySinkButtonTap(element, copy->GetSceneObject(), std::move(onEnd));
}

}  // namespace UIHandling

UIHandlingEvent::UIHandlingEvent(int32_t nextEventId, std::shared_ptr<EventTrigger> trigger, UIType uiType,
                                 int32_t index)
    : TutorialEvent(nextEventId, std::move(trigger)) {
  // There is no default case: an unlisted uiType leaves uiBase null, and OnInvoke then returns
  // without showing anything.
  switch (uiType) {
    case UIType::BattleStartButton: uiBase = std::make_unique<UIHandling::BattleStartButton>(index); break;
    case UIType::EnemyStatus: uiBase = std::make_unique<UIHandling::EnemyStatus>(index); break;
    case UIType::PlayerStatus: uiBase = std::make_unique<UIHandling::PlayerStatus>(index); break;
    case UIType::SkillIcon: uiBase = std::make_unique<UIHandling::SkillIcon>(index); break;
    case UIType::LinkSupportIcon: uiBase = std::make_unique<UIHandling::LinkSupportIcon>(index); break;
    case UIType::BurstSkillIcon: uiBase = std::make_unique<UIHandling::BurstSkillIcon>(index); break;
  }
}

void UIHandlingEvent::OnInvoke() {
  // Looked up when the event runs, not when it is built, and kept so that OnEnd closes the same
  // setter.
  uiSetter = engine::FindObjectOfType<UISetter>();
  if (!uiSetter || !uiBase) return;
  std::weak_ptr<TutorialEvent> weak = weak_from_this();
  uiBase->SetUI(uiSetter.Get(), [weak] {
    if (auto self = weak.lock()) self->OnEnd();
  });
}

void UIHandlingEvent::OnEnd() {
  // Must come before the base OnEnd, which may start another UI event on the same setter; closing
  // afterwards would destroy that event's new copy.
  if (UISetter* setter = uiSetter.Get()) setter->End();
  TutorialEvent::OnEnd();
}

// ---- the chain --------------------------------------------------------------------------------

std::string EventSettings::ResourcePath(int32_t tutorialMissionId) {
  // The constant is a plain prefix, not a format pattern: id 12 gives
  // "DataAssets/Battle/TutorialEventSettings_12".
  return std::string(kResourcePathFormat) + std::to_string(tutorialMissionId);
}

void TutorialEventController::Initialize(std::function<void()> onEnd) {
  onEndTutorialEvent = std::move(onEnd);
  const auto id = static_cast<int32_t>(BattleUtility::tutorialMissionId());
  engine::Ref<EventSettings> settings = engine::Resources::Load<EventSettings>(EventSettings::ResourcePath(id));
  if (!settings) return;
  // The callback moves from the member into the by-value parameter, and the other overload moves
  // it back into the member.
  Initialize(*settings, std::move(onEndTutorialEvent));
}

void TutorialEventController::Initialize(const EventSettings& settings, std::function<void()> onEnd) {
  onEndTutorialEvent = std::move(onEnd);
  startTutorialEventId = settings.startTutorialEventId;
  events.clear();
  for (const EventData& data : settings.events) {
    std::shared_ptr<EventTrigger> trigger;
    // Each event gets its own trigger, because a trigger stores a single callback and a single
    // armed listener.
    if (data.triggerType == TutorialEvent::TriggerType::StartTurnEnd) trigger = std::make_shared<StartTurnEndTrigger>();
    std::shared_ptr<TutorialEvent> made;
    switch (data.eventType) {
      case TutorialEvent::EventType::AutoButtonHandlingEvent:
        made = std::make_shared<AutoButtonHandlingEvent>(data.nextEventId, trigger);
        break;
      case TutorialEvent::EventType::DescriptionWindow:
        made = std::make_shared<DescriptionWindowOpenEvent>(data.nextEventId, trigger, data.index);
        break;
      case TutorialEvent::EventType::UIHandling:
        made = std::make_shared<UIHandlingEvent>(data.nextEventId, trigger, data.uiType, data.index);
        break;
    }
    // An unknown kind makes nothing; of duplicate ids the first stays.
    if (made) events.emplace(data.eventId, std::move(made));
  }
  // A start id of -1 calls the end action right away.
  ChangeEvent(startTutorialEventId);
}

void TutorialEventController::ChangeEvent(int32_t eventId) {
  if (eventId == EndTutorialEventId) {
    if (onEndTutorialEvent) onEndTutorialEvent();
    return;
  }
  auto it = events.find(eventId);
  // An id with no event stops the chain without calling the end action.
  if (it == events.end()) return;
  // An event that ends while it starts (a window without a dialog to show) moves the chain on
  // from inside its own start: a cycle of such events would never return, so the second start
  // of one event within one such run stops the chain.
  static thread_local std::set<const TutorialEvent*>* running = nullptr;
  // Example: events 1 and 2 point at each other and both end while starting. The set grows to {1},
  // then {1, 2}, and the second insert of 1 fails, which stops the chain. After a real wait
  // `running` is null again, so an event may be repeated later.
  const bool outermost = running == nullptr;
  std::set<const TutorialEvent*> started;
  if (outermost) running = &started;
  if (!running->insert(it->second.get()).second) {
    engine::Debug::LogWarning("tutorial chain stopped: event " + std::to_string(eventId) + " started again at once");
    if (outermost) running = nullptr;
    return;
  }
  // Empty if the controller is not held by a shared_ptr, in which case no next event would be
  // started.
  std::weak_ptr<TutorialEventController> weak = weak_from_this();
  // Keeps the event alive through Start even if a callback initializes the controller again and
  // clears the map.
  std::shared_ptr<TutorialEvent> event = it->second;
  event->Start([weak](int32_t next) {
    if (auto self = weak.lock()) self->ChangeEvent(next);
  });
  // Only the outermost call clears the pointer, since it refers to that call's local set; nested
  // calls still need it.
  if (outermost) running = nullptr;
}

ENGINE_REGISTER_TYPE(EventSettings);
ENGINE_REGISTER_TYPE(UISetter);

}  // namespace Battle::Tutorial
