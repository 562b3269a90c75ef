#pragma once
#include <string>

#include "net/apicore/exception/ApiExceptionHandler.h"
#include "net/gameserver/VersionException.h"

namespace Ostrel::Network::ExceptionHandlers {

// An old application gets the update dialog that never goes away; an unsupported or unknown
// version a dialog without buttons; old assets the title dialog.
class VersionExceptionHandler : public ApiCore::Exception::ApiExceptionHandler<Exceptions::VersionException> {
 public:
  using ApiExceptionHandler::HandleException;
  bool HandleException(const Exceptions::VersionException& exception) override;

 private:
  // Each press opens the update address (when it may be opened) and shows the dialog again.
  static void ShowUpdateDialog(std::string url);
};

}  // namespace Ostrel::Network::ExceptionHandlers
