/*
 * Connects the components of one object to the script's events. Awake subscribes each receiver to
 * start, finish and cancel, then tries it against the known argument types and adds a handler for
 * those it implements. HandleEvent later picks the handlers by the record's own type.
 */
#include "battle/presentation/ActionEventDispatcher.h"

#include "engine/SceneObject.h"

namespace Battle {

ENGINE_REGISTER_TYPE(ActionEventDispatcher);

namespace {

template <class TArgs>
void RegisterTyped(ActionEventDispatcher& dispatcher, engine::Component& component) {
  auto* typed = dynamic_cast<IActionEventReceiverOf<TArgs>*>(&component);
  if (!typed) return;
  engine::Ref<engine::Component> alive(&component);
  dispatcher.AddHandler<TArgs>([alive, typed](ActionScript* s, TArgs& e, const IActionEvent& ae, float t) {
    // The typed pointer is raw and does not keep the component alive, so the reference is tested
    // before each call.
    if (alive) typed->OnReceiveEvent(s, e, ae, t);
  });
}

template <class... T>
void RegisterAll(ActionEventDispatcher& dispatcher, engine::Component& component, ActionEventArgTypes<T...>) {
  (RegisterTyped<T>(dispatcher, component), ...);
}

}  // namespace

void ActionEventDispatcher::Awake() {
  for (engine::Component* component : GetSceneObject()->Components()) {
    auto* receiver = dynamic_cast<IActionEventReceiver*>(component);
    if (!receiver) continue;
    engine::Ref<engine::Component> alive(component);
    onStartScript_.Add([alive, receiver](ActionScript* s) {
      if (alive) receiver->OnStartScript(s);
    });
    onFinishScript_.Add([alive, receiver](ActionScript* s) {
      if (alive) receiver->OnFinishScript(s);
    });
    onCancelScript_.Add([alive, receiver](ActionScript* s) {
      if (alive) receiver->OnCancelScript(s);
    });
    RegisterAll(*this, *component, KnownActionEventArgs{});
  }
}

void ActionEventDispatcher::HandleEvent(ActionScript* script, const IActionEvent& actionEvent, float time) const {
  // typeid on a reference to a polymorphic object yields its dynamic type, which matches the key
  // AddHandler stored.
  IActionEventArgs& args = actionEvent.args();
  auto it = handlers_.find(std::type_index(typeid(args)));
  if (it == handlers_.end()) return;
  it->second.Invoke(script, args, actionEvent, time);
}

}  // namespace Battle
