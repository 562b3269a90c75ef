/*
 * Sorts client failures by type first and by message prefix second: some become a
 * NotReachableException thrown out of the handler, one kind leads to the title, and the rest
 * return false as unhandled.
 */
#include "net/gameserver/AnyClientExceptionHandler.h"

#include "net/apicore/ApiBase.h"
#include "net/apicore/exceptions/SerializationException.h"
#include "net/gameserver/ApiUtility.h"
#include "net/gameserver/GotoTitleByErrorException.h"
#include "net/gameserver/NotReachableException.h"

namespace Ostrel::Network::ExceptionHandlers {

bool AnyClientExceptionHandler::HandleException(const ApiCore::Exception::ClientException& exception) {
  ApiCore::ApiBase* call = exception.GetApi();
  // No call was attached, or it no longer exists; the exceptions thrown below need one to refer
  // to.
  if (!call) return false;
  if (const auto* unreadable = dynamic_cast<const ApiCore::Exceptions::SerializationException*>(&exception)) {
    // The original failure travels along as the inner exception.
    throw Exceptions::NotReachableException(*call, unreadable->what(), std::make_exception_ptr(*unreadable));
  }
  if (const auto* title = dynamic_cast<const Exceptions::GotoTitleByErrorException*>(&exception)) {
    ApiUtility::GotoTitleByError(title->error_code);
    return true;
  }
  const std::string_view message = exception.what();
  if (message.empty()) return false;
  // Prefix match with exact case; whatever follows the prefix is dropped for the fixed text.
  if (message.starts_with("Null Response")) throw Exceptions::NotReachableException(*call, "Null Response Data.");
  if (message.starts_with("Connection Error")) throw Exceptions::NotReachableException(*call, "Connection Error.");
  return false;
}

}  // namespace Ostrel::Network::ExceptionHandlers
