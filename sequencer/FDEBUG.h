#pragma once
// The logging front end. Information and warnings go to the engine log. Errors and failed
// assertions go first to the error pop-up that the game manager installs, with the class and
// method that reported them, then to the engine log (an error) or up the stack as an
// FDEBUG::AssertionFailed (a failed assertion: a programming error).
//
// Everything handed to it is shown to the player in the pop-up and written to the log: never
// pass a credential, login or session token, transfer code, key or any other secret.
//
// Report through the macros, which name the call site:
//   FDEBUG_ERROR(SceneTitle, "no start button");
//   FDEBUG_ASSERT(SceneTitle, index >= 0, index);   // the message is any one value
//   FDEBUG_ASSERT(SceneTitle, ready);
#include <charconv>
#include <concepts>
#include <functional>
#include <sstream>
#include <source_location>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace sequencer {

class FDEBUG {
 public:
  using OnPopupErrorCallback = std::function<void(const std::string& message, bool assert)>;

  // Raised by a failed assertion, after the pop-up has been shown.
  class AssertionFailed : public std::logic_error {
   public:
    using std::logic_error::logic_error;
  };

  // Where a report comes from: the full name of the reporting class and the method.
  struct CallSite {
    std::string_view className;
    std::source_location location;
    // The method's own name out of the compiler's function signature (the enclosing function
    // for a lambda).
    std::string_view MethodName() const;

    template <class Class>
    static CallSite Of(std::source_location where = std::source_location::current()) {
      return {TypeName<Class>(), where};
    }
  };

  // Empty until the game manager installs its pop-up; a world reset empties it.
  static OnPopupErrorCallback& popupErrorCallback();

  template <class Message>
  static void LOG(const Message& message) {
    Log(Text(message));
  }
  template <class Message>
  static void WARNING(const Message& message) {
    Warning(Text(message));
  }
  // Pop-up with "Class\nMethod\nmessage", then the error log.
  template <class Message>
  static void ERROR(const CallSite& site, const Message& message) {
    Report(site, Text(message), false);
  }
  // Nothing when `flag` holds; else the pop-up, then AssertionFailed.
  static void ASSERT(const CallSite& site, bool flag) {
    if (!flag) Report(site, {}, true);
  }
  template <class Message>
  static void ASSERT(const CallSite& site, bool flag, const Message& message) {
    if (!flag) Report(site, Text(message), true);
  }

  // A value as its own text: texts as they are, none (a null pointer) as empty, booleans as
  // "True"/"False", numbers in their shortest round-trip form, anything else by its << form.
  template <class Message>
  static std::string Text(const Message& message) {
    if constexpr (std::is_same_v<Message, std::nullptr_t>) {
      return {};
    } else if constexpr (std::is_convertible_v<const Message&, const char*>) {
      const char* text = message;
      return text ? std::string(text) : std::string();
    } else if constexpr (std::is_convertible_v<const Message&, std::string_view>) {
      return std::string(std::string_view(message));
    } else if constexpr (std::is_same_v<Message, bool>) {
      return message ? "True" : "False";
    } else if constexpr (std::is_arithmetic_v<Message>) {
      char buffer[64];
      auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, message);
      return error == std::errc() ? std::string(buffer, end) : std::string();
    } else {
      std::ostringstream out;
      out << message;
      return out.str();
    }
  }

  template <class Class>
  static constexpr std::string_view TypeName() {
    // "... [Class = ns::Type]" in the compiler's signature of this very function.
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr std::string_view marker = "Class = ";
    constexpr size_t start = signature.find(marker) + marker.size();
    constexpr size_t end = signature.find_first_of("];", start);
    return signature.substr(start, end - start);
  }

 private:
  static void Log(const std::string& text);
  static void Warning(const std::string& text);
  [[gnu::cold]] static void Report(const CallSite& site, const std::string& message, bool assert);
};

}  // namespace sequencer

#define FDEBUG_CALL_SITE(Class) ::sequencer::FDEBUG::CallSite::Of<Class>(std::source_location::current())
// FDEBUG_ERROR(Class, message): the pop-up, then the error log.
#define FDEBUG_ERROR(Class, message) ::sequencer::FDEBUG::ERROR(FDEBUG_CALL_SITE(Class), message)
// FDEBUG_ASSERT(Class, flag) or FDEBUG_ASSERT(Class, flag, message): the pop-up, then a throw.
#define FDEBUG_ASSERT(Class, ...) ::sequencer::FDEBUG::ASSERT(FDEBUG_CALL_SITE(Class), __VA_ARGS__)
