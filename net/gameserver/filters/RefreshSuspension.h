#pragma once
// Switches the single-model refresh of some model kinds off for the length of one call, so a
// filter can install a reply's whole lists itself. Kinds count their suspending calls: the
// switch comes back to what it was once the last of them is resumed. A call that is completed,
// disposed or destroyed without reaching its reply hook is resumed by the next sweep (every
// call's first request hook and every reply run one).
#include <typeinfo>
#include <vector>

#include "net/apicore/IApi.h"

namespace Ostrel::Network::Filters {

class RefreshSuspension {
 public:
  using Kinds = std::vector<const std::type_info*>;

  // Suspends the kinds for the call; a call suspending again first resumes what it held.
  static void Suspend(ApiCore::IApi& call, const Kinds& kinds);
  // Resumes what the call holds; nothing when it holds nothing.
  static void Resume(ApiCore::IApi& call);
  // Resumes the calls that are gone or completed.
  static void Sweep();
  // Whether the call holds a suspension, and how many calls suspend a kind.
  static bool IsHeld(const ApiCore::IApi& call);
  static int Count(const std::type_info& kind);
};

}  // namespace Ostrel::Network::Filters
