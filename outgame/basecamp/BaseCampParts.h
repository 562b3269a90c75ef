#pragma once
#include <functional>

#include "engine/Routine.h"

namespace engine {
class Transform;
}

namespace OutGame {

// The hub's pieces that other lobby screens own: the talking character, the home banners, the
// login bonus and the information pop-ups. Each is installed through app::ServiceSlot by its
// owner; while one is missing the hub skips that step (a routine ends at once).

class IBaseCampTalk {
 public:
  virtual ~IBaseCampTalk() = default;
  // Chooses the favourite character, builds the talk tables and starts building the model.
  virtual void Initialize() = 0;
  // Waits for the model, then raises the base-camp-open talk.
  virtual engine::Routine FirstTriggerChange(bool isInit) = 0;
  virtual void EndCharacterTalk() = 0;
};

class IBaseCampBanners {
 public:
  virtual ~IBaseCampBanners() = default;
  // Fetches the home banners and builds the banner view; `callback` gets whether it worked.
  virtual engine::Routine CastInformationList(std::function<void(bool)> callback) = 0;
};

class ILoginBonusDisplay {
 public:
  virtual ~ILoginBonusDisplay() = default;
  // Ends once every login-bonus dialog has closed.
  virtual engine::Routine Show(engine::Transform* dialogParent) = 0;
};

class IInformationDisplay {
 public:
  virtual ~IInformationDisplay() = default;
  virtual engine::Routine Show(engine::Transform* dialogParent) = 0;
};

}  // namespace OutGame
