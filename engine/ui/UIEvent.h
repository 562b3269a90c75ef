#pragma once
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/Debug.h"
#include "engine/Object.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/EventMethods.h"

namespace engine {

// A listener set in the template data: a target object and a registered method of it, with
// an optional fixed argument (a number, a flag or a text) instead of the event's own.
struct PersistentCall {
  Ref<Object> target;
  std::string method;
  nlohmann::json argument;  // null: the method takes the event's arguments, or none
};

// The UI's event kind: the listeners set in the template data (persistent calls), then those
// added by code, invoked synchronously in that order. Only the persistent calls are copied by
// Instantiate; assigning a whole event replaces both lists.
//
// In a template a field of this kind is a list of calls:
//   "onClick": [ { "target": { "object": "Body", "component": "Game.Dialog" }, "method": "OnOk" },
//                { "target": { "object": "" , "component": "Game.Pager" }, "method": "Show", "argument": 2 } ]
template <class... Args>
class UIEvent {
 public:
  using Listener = std::function<void(Args...)>;
  using Token = uint64_t;

  Token AddListener(Listener listener) {
    listeners_.emplace_back(++lastToken_, std::move(listener));
    return lastToken_;
  }
  bool RemoveListener(Token token) {
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
      if (it->first == token) {
        listeners_.erase(it);
        return true;
      }
    return false;
  }
  // Removes the listeners added by code; the persistent calls stay.
  void RemoveAllListeners() { listeners_.clear(); }
  size_t ListenerCount() const { return listeners_.size(); }

  void AddPersistentListener(Object* target, std::string method, nlohmann::json argument = nullptr) {
    persistent_.push_back({Ref<Object>(target), std::move(method), std::move(argument)});
  }
  int GetPersistentEventCount() const { return static_cast<int>(persistent_.size()); }
  const std::vector<PersistentCall>& PersistentCalls() const { return persistent_; }

  void Invoke(Args... args) const {
    auto calls = persistent_;
    for (const PersistentCall& call : calls) {
      Object* target = call.target.Get();
      if (!target) continue;
      if (!CallPersistent(*target, call, args...))
        Debug::LogWarning("event listener '" + call.method + "' has no registered method of that signature");
    }
    auto snapshot = listeners_;
    for (auto& [token, listener] : snapshot) listener(args...);
  }

  // --- serialized field -------------------------------------------------------------------------
  bool ReadField(const nlohmann::json& value, const ReferenceResolver& resolve) {
    if (!value.is_array()) return false;
    std::vector<PersistentCall> calls;
    bool allRead = true;
    for (const auto& entry : value) {
      if (!entry.is_object() || !entry.contains("method") || !entry["method"].is_string()) {
        allRead = false;
        continue;
      }
      PersistentCall call;
      call.method = entry["method"].get<std::string>();
      if (auto t = entry.find("target"); t != entry.end() && resolve) call.target = resolve(*t);
      if (!call.target) allRead = false;
      if (auto a = entry.find("argument"); a != entry.end()) {
        // A number, a flag or a text; a list or object fits no method (and one nested deep
        // would be copied by recursion): the call is not read.
        if (a->is_structured()) {
          allRead = false;
          continue;
        }
        call.argument = *a;
      }
      calls.push_back(std::move(call));
    }
    persistent_ = std::move(calls);
    return allRead;
  }
  void CopyField(const UIEvent& src) { persistent_ = src.persistent_; }
  void RemapField(const ReferenceRemap& remap) {
    for (auto& call : persistent_)
      if (Object* original = call.target.Get()) call.target = remap(original);
  }

 private:
  static bool CallPersistent(Object& target, const PersistentCall& call, const Args&... args) {
    const nlohmann::json& a = call.argument;
    if (a.is_null()) {
      if constexpr (sizeof...(Args) > 0)
        if (EventMethods::Call<std::decay_t<Args>...>(target, call.method, args...)) return true;
      return EventMethods::Call(target, call.method);
    }
    if (a.is_boolean()) return EventMethods::Call<bool>(target, call.method, a.get<bool>());
    if (a.is_number_integer() && EventMethods::Call<int>(target, call.method, a.get<int>())) return true;
    if (a.is_number()) return EventMethods::Call<float>(target, call.method, a.get<float>());
    if (a.is_string()) return EventMethods::Call<std::string>(target, call.method, a.get<std::string>());
    return false;
  }

  std::vector<PersistentCall> persistent_;
  std::vector<std::pair<Token, Listener>> listeners_;
  Token lastToken_ = 0;
};

}  // namespace engine
