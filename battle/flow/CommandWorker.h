#pragma once
// Takes commands from anybody, queues them without duplicates, hands them over one at a time
// (or one at a time per sender), lets filters veto them and records how each ended. What
// processing a command means is up to the worker's kind.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "battle/flow/Command.h"
#include "battle/flow/CommandLooper.h"
#include "battle/flow/ICommandFilter.h"
#include "battle/flow/ICommandHandler.h"
#include "battle/flow/SerialCommandLooper.h"
#include "engine/Behaviour.h"

namespace Battle {

class CommandWorker : public engine::Behaviour, public ICommandHandler<Command> {
 public:
  enum class ProcessingMode : int32_t { Serial = 0, ParallelEachSender = 1 };

  // Ends one command: no text or an empty one is success, any other text an error. Bound to
  // its command; calling it once the command is gone does nothing.
  class CompletionHandler {
   public:
    CompletionHandler() = default;
    explicit CompletionHandler(const std::shared_ptr<Command>& command) : command_(command), target_(command.get()) {}
    void operator()(std::string_view error = {}) const;

   private:
    // Whether the command lives is read from its count, without taking a share of it to set
    // its status; a handler moved from or made empty counts as gone.
    std::weak_ptr<Command> command_;
    Command* target_ = nullptr;
  };

  // A veto. Two validators are equal when they call the same method on the same object (or
  // one is a copy of the other).
  class CommandValidator {
   public:
    explicit CommandValidator(std::function<bool(Command&)> call);
    template <class O>
    static CommandValidator Of(O* object, bool (O::*method)(Command&)) {
      CommandValidator v([object, method](Command& c) { return (object->*method)(c); });
      v.object_ = object;
      v.method_ = MethodKey(method);
      return v;
    }
    bool operator()(Command& command) const { return call_ ? call_(command) : true; }
    friend bool operator==(const CommandValidator& a, const CommandValidator& b) {
      return a.object_ == b.object_ && a.method_ == b.method_;
    }

   private:
    template <class M>
    static uint64_t MethodKey(M method) {
      // Member pointers have no order; their bytes identify the method well enough here.
      uint64_t key = 0;
      const auto* bytes = reinterpret_cast<const unsigned char*>(&method);
      for (size_t i = 0; i < sizeof(M); ++i) key = key * 1099511628211ull ^ bytes[i];
      return key | 1;
    }
    std::function<bool(Command&)> call_;
    const void* object_ = nullptr;
    uint64_t method_ = 0;  // 0 with a unique object_ for plain callbacks
  };

  // Configured on the component before it wakes.
  ProcessingMode queueMode = ProcessingMode::Serial;

  void Post(const std::shared_ptr<Command>& command);

  void AddFilter(ICommandFilter* filter);
  void AddFilter(const CommandValidator& filter);
  template <class T, class Pred>
    requires std::is_invocable_r_v<bool, Pred, T&>
  void AddFilter(Pred predicate) {
    AddFilter(CommandValidator([predicate = std::move(predicate)](Command& c) mutable {
      if constexpr (std::is_same_v<T, Command>) {
        return static_cast<bool>(predicate(c));
      } else {
        auto* typed = dynamic_cast<T*>(&c);
        return typed ? static_cast<bool>(predicate(*typed)) : true;
      }
    }));
  }
  bool RemoveFilter(ICommandFilter* filter);
  bool RemoveFilter(const CommandValidator& filter);

  // The head of the queue when every filter lets it through; null otherwise.
  std::shared_ptr<Command> NextCommand() const;
  template <class T = Command>
  bool ValidateNextCommand() const {
    std::shared_ptr<Command> next = NextCommand();
    return next && dynamic_cast<T*>(next.get());
  }
  template <class T = Command, class Pred>
  bool ValidateNextCommand(Pred predicate) const {
    std::shared_ptr<Command> next = NextCommand();
    auto* typed = next ? dynamic_cast<T*>(next.get()) : nullptr;
    return typed && predicate(*typed);
  }

  // Called by the looper.
  void HandleCommand(const std::shared_ptr<Command>& command) override;

  const CommandQueue& queue() const { return queue_; }
  CommandLooper* looper() const { return looper_; }

  static void DescribeFields(auto& f) { f.Field("queueMode", &CommandWorker::queueMode); }

 protected:
  // What processing a command is, for this kind of worker.
  virtual void HandleCommand(const std::shared_ptr<Command>& command, CompletionHandler completionHandler) = 0;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // Suspends itself while nothing waits (engine/UpdateHooks.h) until the next Post; a kind
  // that overrides it and needs frames meanwhile resumes the hook itself.
  void Update() override;

 private:
  bool Validate(Command& command) const;

  CommandQueue queue_;
  // Most workers are serial: theirs sits in place, with nothing to allocate when they wake.
  std::optional<SerialCommandLooper> serial_;
  std::unique_ptr<CommandLooper> parallel_;
  CommandLooper* looper_ = nullptr;  // one of the two, once woken
  std::vector<CommandValidator> filters_;
  CommandLooper::Token handlerToken_ = 0;
};

}  // namespace Battle
