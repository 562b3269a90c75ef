#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace VyWeb {

// The transport's log: texts are kept only at or below the level, which starts at None, so
// nothing is recorded unless a developer raises it.
class Logger {
 public:
  enum class Level { None = 10, Error = 20, Warn = 30, Info = 40, Debug = 50 };

  static Level GetLevel();
  static void SetLevel(Level level);
  static const std::vector<std::pair<Level, std::string>>& LogList();
  static void Clear();

  static void e(std::string_view text);
  static void w(std::string_view text);
  static void i(std::string_view text);
  static void d(std::string_view text);

 private:
  static void Add(Level level, std::string_view text);
};

}  // namespace VyWeb
