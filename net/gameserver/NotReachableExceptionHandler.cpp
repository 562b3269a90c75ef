/*
 * Looks up the resume action for the failed call's type and passes it to ConnectionRecovery with
 * the error sound; Resume's result is returned unchanged.
 */
#include "net/gameserver/NotReachableExceptionHandler.h"

#include "net/gameserver/ConnectionRecovery.h"

namespace Ostrel::Network::ExceptionHandlers {

bool NotReachableExceptionHandler::HandleException(const Exceptions::NotReachableException& exception) {
  return ConnectionRecovery::Resume(exception.GetApiRef(), ConnectionRecovery::ActionFor(exception.ApiType()),
                                    Services::CommonDialogueSoundType::ERROR);
}

}  // namespace Ostrel::Network::ExceptionHandlers
