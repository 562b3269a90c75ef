#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogType { Log, Warning, Error, Exception };

struct LogMessage {
  LogType type;
  std::string text;
};

// The engine's log. Messages are kept (the last few thousand) so tests can read them;
// they are echoed to standard error when echo is on.
class Debug {
 public:
  static void Log(std::string_view text);
  static void LogWarning(std::string_view text);
  static void LogError(std::string_view text);
  static void LogException(std::string_view text);

  static const std::vector<LogMessage>& Messages();
  static void ClearMessages();
  static bool HasMessage(LogType type, std::string_view fragment);
  static void SetEcho(bool echo);
};

}  // namespace engine
