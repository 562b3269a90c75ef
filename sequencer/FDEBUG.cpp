#include "sequencer/FDEBUG.h"

#include "engine/Debug.h"
#include "engine/World.h"

namespace sequencer {

namespace {

// "void ns::Class::Method(args) const [T = ...]": the identifier before the parameter list.
std::string_view MethodOf(std::string_view signature) {
  // A lambda reports "ret outer(args)::(anonymous class)::operator()() const": the method is
  // the function the lambda sits in.
  if (size_t lambda = signature.find("::(anonymous class)"); lambda != std::string_view::npos)
    signature = signature.substr(0, lambda);
  if (!signature.empty() && signature.back() == ']') {
    if (size_t open = signature.rfind(" ["); open != std::string_view::npos) signature = signature.substr(0, open);
  }
  // The parameter list is the last balanced pair of parentheses.
  size_t close = signature.rfind(')');
  if (close == std::string_view::npos) return signature;
  int depth = 0;
  size_t open = close;
  for (size_t i = close + 1; i-- > 0;) {
    if (signature[i] == ')') ++depth;
    if (signature[i] == '(' && --depth == 0) {
      open = i;
      break;
    }
  }
  const std::string_view name = signature.substr(0, open);
  // Past the last scope or space at template depth 0: past the return type and the class
  // ("ns::Box<a::B>::Get" gives "Get").
  size_t start = 0;
  int angle = 0;
  for (size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    if (c == '<') ++angle;
    if (c == '>' && angle > 0) --angle;
    if (angle != 0) continue;
    if (c == ':' && i + 1 < name.size() && name[i + 1] == ':') start = i + 2;
    if (c == ' ') start = i + 1;
  }
  return name.substr(start);
}

}  // namespace

std::string_view FDEBUG::CallSite::MethodName() const { return MethodOf(location.function_name()); }

FDEBUG::OnPopupErrorCallback& FDEBUG::popupErrorCallback() {
  static OnPopupErrorCallback callback;
  static engine::ResetHookRegistration reset([] { callback = nullptr; });
  return callback;
}

void FDEBUG::Log(const std::string& text) { engine::Debug::Log(text); }

void FDEBUG::Warning(const std::string& text) { engine::Debug::LogWarning(text); }

void FDEBUG::Report(const CallSite& site, const std::string& message, bool assert) {
  const std::string className(site.className);
  const std::string method(site.MethodName());
  // A copy: the pop-up may install another callback while it runs.
  if (OnPopupErrorCallback popup = popupErrorCallback()) popup(className + "\n" + method + "\n" + message, assert);
  const std::string where = className + "." + method;
  if (assert) throw AssertionFailed("ASSERT.......... / " + where + " / " + message);
  engine::Debug::LogError("ERROR.......... / " + where + " / " + message);
}

}  // namespace sequencer
