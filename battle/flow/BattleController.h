#pragma once
// The common body of the four battle controllers: a component singleton that survives scene
// loads and hands its work to the installed backend.
#include <memory>
#include <string>

#include "app/ServiceSlot.h"
#include "battle/flow/IBattleControllerBackend.h"
#include "battle/flow/INetworkBattleController.h"
#include "foundation/behaviours/SingletonBehaviour.h"

namespace Battle {

namespace BattleControllerTexts {
inline constexpr const char* kCreateFailed = "バトルの読み込みに失敗しました";
inline constexpr const char* kStartFailed = "バトルの開始に失敗しました";
inline constexpr const char* kFinishFailed = "バトルの終了に失敗しました";
}  // namespace BattleControllerTexts

template <class T>
class BattleController : public foundation::SingletonBehaviour<T>, public INetworkBattleController {
 public:
  void CreateBattle(int64_t missionId, OnCreated onSuccess, OnError onError) override {
    if (auto* backend = app::ServiceSlot<IBattleControllerBackend>::Get()) {
      backend->CreateBattle(*this, missionId, std::move(onSuccess), std::move(onError));
    } else if (onError) {
      onError(BattleControllerTexts::kCreateFailed);
    }
  }
  void StartBattle(OnStarted onSuccess, OnError onError) override {
    if (auto* backend = app::ServiceSlot<IBattleControllerBackend>::Get()) {
      backend->StartBattle(*this, std::move(onSuccess), std::move(onError));
    } else if (onError) {
      onError(BattleControllerTexts::kStartFailed);
    }
  }
  void FinishBattle(OnFinished onSuccess, OnError onError) override {
    if (auto* backend = app::ServiceSlot<IBattleControllerBackend>::Get()) {
      backend->FinishBattle(*this, std::move(onSuccess), std::move(onError));
    } else if (onError) {
      onError(BattleControllerTexts::kFinishFailed);
    }
  }
  // What the backend keeps of the battle between its calls.
  int64_t battleId = 0;
  std::string error;
  std::shared_ptr<BattleInfo> battleInfo;
  std::shared_ptr<BattleRewardData> battleRewardData;

  // Forgets the singleton and destroys the controller's scene object.
  void Destroy() override {
    if (foundation::SingletonBehaviour<T>::Instance() == this) foundation::SingletonBehaviour<T>::Release();
    engine::Destroy(this->cachedSceneObject());
  }
};

}  // namespace Battle
