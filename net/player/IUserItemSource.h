#pragma once
// The source interfaces through which replies hand items to the player state's refreshes: a
// refresh takes a source, not the model, so that one reply object can feed several kinds by
// implementing several of them. The player state takes them as User::IUserItemSource<T> and
// the like.
#include <memory>
#include <vector>

namespace Ostrel::Network {

// Hands over one item, which may be null; every refresh calls Update exactly once, first. A
// source may clear its own slot when it hands the item over.
template <class T>
class IUserItemSource {
 public:
  virtual ~IUserItemSource() = default;
  virtual void Update(std::shared_ptr<T>& item) = 0;
};

// A source of a sequence of items (null when there is none).
template <class T>
class IUserItemListSource : public IUserItemSource<std::vector<std::shared_ptr<T>>> {};

// A source of an array of items; no refresh takes one.
template <class T>
class IUserItemArraySource : public IUserItemSource<std::vector<std::shared_ptr<T>>> {};

}  // namespace Ostrel::Network
