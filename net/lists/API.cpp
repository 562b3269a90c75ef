#include "net/lists/API.h"

#include <utility>

#include "app/InputStateHolder.h"
#include "net/gameserver/api/Friends.h"

namespace Ostrel::Network::Lists {
namespace {

// The holder is declared first so it goes last: the call is disposed of before input comes
// back, however the routine ends (a stopped routine destroys its frame too).
template <class TCall, class TRequest>
engine::Routine Follow(std::vector<std::string> ids, std::function<void()> callback) {
  app::InputStateHolder input(app::InputStateHolder::State::Disable);
  TRequest request;
  request.user_ids = std::move(ids);
  TCall call(std::move(request));
  co_await call;
  if (call.IsSuccess() && callback) callback();
}

}  // namespace

engine::Routine API::AddFriend(std::string id) {
  return Follow<Api::Friends::Add, Api::Friends::Requests::Add>({std::move(id)}, nullptr);
}
engine::Routine API::AddFriends(std::vector<std::string> ids, std::function<void()> callback) {
  return Follow<Api::Friends::Add, Api::Friends::Requests::Add>(std::move(ids), std::move(callback));
}
engine::Routine API::RemoveFriend(std::string id) {
  return Follow<Api::Friends::Remove, Api::Friends::Requests::Remove>({std::move(id)}, nullptr);
}
engine::Routine API::RemoveFriends(std::vector<std::string> ids, std::function<void()> callback) {
  return Follow<Api::Friends::Remove, Api::Friends::Requests::Remove>(std::move(ids), std::move(callback));
}

}  // namespace Ostrel::Network::Lists
