/*
 * Looks up the resume action for the timed-out call's type and passes it to ConnectionRecovery
 * with the normal sound; Resume's result is returned unchanged.
 */
#include "net/gameserver/ResponseTimeoutExceptionHandler.h"

#include "net/gameserver/ConnectionRecovery.h"

namespace Ostrel::Network::ExceptionHandlers {

bool ResponseTimeoutExceptionHandler::HandleException(const Exceptions::ResponseTimeoutException& exception) {
  return ConnectionRecovery::Resume(exception.GetApiRef(), ConnectionRecovery::ActionFor(exception.ApiType()),
                                    Services::CommonDialogueSoundType::NORMAL);
}

}  // namespace Ostrel::Network::ExceptionHandlers
