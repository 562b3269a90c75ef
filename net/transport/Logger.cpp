/*
 * Collects log texts in one in-memory list shared by all callers, filtered by a level; a reset
 * hook restores both to their starting values.
 */
#include "net/transport/Logger.h"

#include "engine/World.h"

namespace VyWeb {

namespace {

struct LoggerState {
  Logger::Level level = Logger::Level::None;
  std::vector<std::pair<Logger::Level, std::string>> logList;
};

LoggerState& State() {
  static LoggerState state;
  static engine::ResetHookRegistration reset([] { state = LoggerState(); });
  return state;
}

}  // namespace

Logger::Level Logger::GetLevel() { return State().level; }
void Logger::SetLevel(Level level) { State().level = level; }
const std::vector<std::pair<Logger::Level, std::string>>& Logger::LogList() { return State().logList; }
void Logger::Clear() { State().logList.clear(); }

// The numbers rise with detail, so a text is kept when the set level is at least its own: at Warn
// (30), texts from e (20) and w (30) are stored, those from i (40) and d (50) dropped.
void Logger::Add(Level level, std::string_view text) {
  if (static_cast<int>(State().level) >= static_cast<int>(level)) State().logList.emplace_back(level, std::string(text));
}

void Logger::e(std::string_view text) { Add(Level::Error, text); }
void Logger::w(std::string_view text) { Add(Level::Warn, text); }
void Logger::i(std::string_view text) { Add(Level::Info, text); }
void Logger::d(std::string_view text) { Add(Level::Debug, text); }

}  // namespace VyWeb
