/*
 * Keeps recent log messages in memory, where they can be searched, and copies them to stderr while
 * echo is on. The log calls all go through Write; a world reset clears the messages but leaves
 * echo as it was.
 */
#include "engine/Debug.h"

#include <cstdio>
#include <cstdlib>

#include "engine/World.h"

namespace engine {
namespace {

constexpr size_t kKeep = 4096;

struct LogState {
  std::vector<LogMessage> messages;
  // The variable only has to exist: even an empty value turns echo on.
  bool echo = std::getenv("GAME_LOG") != nullptr;
};

LogState& State() {
  static LogState state;
  static ResetHookRegistration reset([] { state.messages.clear(); });
  return state;
}

void Write(LogType type, std::string_view text) {
  LogState& s = State();
  // At 4096 messages the oldest 2048 go in one step, so the costly shift of the vector is rare.
  if (s.messages.size() >= kKeep) s.messages.erase(s.messages.begin(), s.messages.begin() + kKeep / 2);
  s.messages.push_back({type, std::string(text)});
  if (s.echo) {
    // Indexed by the numeric value of LogType, so the order must match that enum.
    static const char* prefix[] = {"", "warning: ", "error: ", "exception: "};
    std::fprintf(stderr, "%s%.*s\n", prefix[static_cast<int>(type)], static_cast<int>(text.size()), text.data());
  }
}

}  // namespace

void Debug::Log(std::string_view text) { Write(LogType::Log, text); }
void Debug::LogWarning(std::string_view text) { Write(LogType::Warning, text); }
void Debug::LogError(std::string_view text) { Write(LogType::Error, text); }
void Debug::LogException(std::string_view text) { Write(LogType::Exception, text); }
const std::vector<LogMessage>& Debug::Messages() { return State().messages; }
void Debug::ClearMessages() { State().messages.clear(); }
void Debug::SetEcho(bool echo) { State().echo = echo; }

bool Debug::HasMessage(LogType type, std::string_view fragment) {
  for (const auto& m : State().messages)
    if (m.type == type && m.text.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace engine
