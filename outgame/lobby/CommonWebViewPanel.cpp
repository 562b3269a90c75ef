#include "outgame/lobby/CommonWebViewPanel.h"

namespace OutGame {

// The web view itself comes with the panel's template.
CommonWebViewPanel* CommonWebViewPanel::Create(const std::string&, const std::string&, bool) { return nullptr; }
void CommonWebViewPanel::Construct(const std::string&, const std::string&, bool, bool) {}

}  // namespace OutGame
