#pragma once
#include <functional>
#include <memory>
#include <string>

namespace Ostrel::Network::Models {
class EntityUserBuddy;
}

namespace OutGame {

// The asset picker of the deck screens, as the profile panel uses it to choose the support
// buddy. The deck screens install its maker on the lobby router; until they do, there is no
// picker and the change button does nothing.
class ICommonCoreAssetListDialog {
 public:
  virtual ~ICommonCoreAssetListDialog() = default;
  // Buddies, without `current` among the choices (none: no current buddy); `onDecision` gets
  // the chosen owned-buddy id, `onClose` runs when the picker has closed.
  virtual void SetParams(std::shared_ptr<Ostrel::Network::Models::EntityUserBuddy> current, bool isRemove,
                         std::function<void(const std::string&)> onDecision, std::function<void()> onClose) = 0;
  virtual void Open() = 0;
  virtual void Close() = 0;
};

}  // namespace OutGame
