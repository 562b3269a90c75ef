#pragma once
// The whole battle's camera and voices as the battle scene has them: a camera rig (follow
// controller, battle sequencer, cut-scene director, camera parent and lens), the presentation
// object's camera section with cut scenes in the battle's settings, and the sound service's
// voices. The stand-ins keep everything else; their camera and voice calls go to the real ones.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/flow/IBattleResourceLoader.h"
#include "battle/flow/IRoundResources.h"
#include "battle/presentation/BattleCamera.h"
#include "battle/presentation/BattlePresentation.h"
#include "battle/presentation/CameraController.h"
#include "battle/presentation/CameraSequencer.h"
#include "battle/presentation/IActorMotionServices.h"
#include "battle/presentation/PerformanceSettings.h"
#include "battle/resources/BattleAssets.h"
#include "battle/resources/BattleResources.h"
#include "battle/turn/IEnemySkillRecipes.h"
#include "engine/SceneObject.h"
#include "engine/rendering/Camera.h"
#include "sequencer/CutScene.h"
#include "sequencer/Director.h"
#include "tests/battle/turn/FakePerformancePresentation.h"
#include "tests/support/FakeActorServices.h"
#include "tests/support/FakeRoundServices.h"
#include "tests/support/WholeBattleFakes.h"

namespace Battle::testing {

class WholeBattleCamera {
 public:
  // What the camera did over the battle, in order.
  std::vector<std::string> course;
  Presentation::BattleCamera* rig = nullptr;
  Presentation::BattlePresentation* presentation = nullptr;

  // Before the stand-ins: the rig, the presentation object and the settings' cut scenes, their
  // lengths the stand-ins' own so the battle keeps its timing.
  void MakeScene(float presentationSeconds) {
    rig = Presentation::BattleCamera::MakeRig();
    presentation = engine::SceneObject::Create("BattlePresentation")->AddComponent<Presentation::BattlePresentation>();
    // Only its camera section and the screen vibrator serve: the seams it took are the
    // stand-ins' (or empty) again.
    ClearIfPresentation<IActorPresentation, IActorDeathPresentation, ITurnActionPresentation, IPerformancePresentation,
                        IActorCombatPresentation, IBattleFlowServices, IRoundPresentation, IActorActions,
                        IActorActionPresentation, IActionEventServices,
                        IBattleInterfacePanels, ITurnServices>();
    app::ServiceSlot<IActorMotionServices>::Clear();

    // A store of the battle's own, when it has none, only lends its battle-wide assets: the
    // stand-ins keep serving the rounds.
    if (!BattleResources::Instance()) {
      engine::SceneObject::Create("BattleResources")->AddComponent<BattleResources>();
      app::ServiceSlot<IBattleResourceLoader>::Clear();
      app::ServiceSlot<IEnemySkillRecipes>::Clear();
      app::ServiceSlot<IRoundResources>::Clear();
    }
    auto cut = [this](const std::string& name, float seconds) {
      cuts_.push_back(std::make_unique<sequencer::CutScene>());
      cuts_.back()->SetName(name);
      cuts_.back()->time = seconds;
      return cuts_.back().get();
    };
    settings_.battleStartCutScene = cut("battle start", 2.0f * presentationSeconds);
    settings_.waveStartCutScene = cut("wave start", 1.5f * presentationSeconds);
    settings_.continueCutScene = cut("continue", presentationSeconds);
    settings_.charaDowningCutScene = cut("chara down", presentationSeconds);
    settings_.statusAilmentCharacterCutScene = cut("ailment", presentationSeconds);
    settings_.poisonDamageCutScene = cut("poison", presentationSeconds);
    settings_.chooseActionPhaseCutScenes = {cut("action phase", presentationSeconds)};
    settings_.vorrakDowningCutScenes = {cut("enemy down", presentationSeconds)};
    settings_.allBurstChageCutScene = {cut("all burst", presentationSeconds)};
    auto assets = std::make_shared<BattleAssets>();
    assets->performanceSettings = &settings_;
    BattleResources::SetBattleAssets(assets);

    rig->onPlayCutScene().Add([this] {
      sequencer::Director* director = rig->animator();
      const std::string name = director->IsPlaying() && director->cutScene ? director->cutScene->Name() : "none";
      course.push_back("cut scene " + name + (rig->cutSceneTarget ? " for " + rig->cutSceneTarget->Name() : ""));
    });
  }

  // After the stand-ins: each one's camera calls, and with `voices` its voice calls, now reach
  // the presentation object. The voices draw from the battle's random stream, so they change
  // the course.
  void Decorate(bool voices) {
    voices_ = voices;
    Replace<IRoundPresentation, FakeRoundPresentation, Round>();
    Replace<IActorDeathPresentation, TimedDeathPresentation, Death>();
    Replace<IActorPresentation, FakeActorPresentation, Look>();
    Replace<ITurnActionPresentation, TimedTurnActionPresentation, TurnLook>();
    Replace<IPerformancePresentation, FakePerformancePresentation, Performance>();
  }

  // Who the camera follows, once per change.
  void Watch() {
    Actor* target = rig ? rig->cameraTarget.Get() : nullptr;
    if (target == followed_) return;
    followed_ = target;
    if (target) course.push_back("follow " + target->Name());
  }

 private:
  using P = Presentation::BattlePresentation;

  struct Round : FakeRoundPresentation {
    explicit Round(const FakeRoundPresentation& f) : FakeRoundPresentation(f) {}
    P* p = nullptr;
    engine::Transform* cameraParent() override { return p->cameraParent(); }
    void RefreshCameras() override { p->RefreshCameras(); }
    void PlayCutScene(const std::string& cutScene) override { p->PlayCutScene(cutScene); }
    float CutSceneLength(const std::string& cutScene) const override { return p->CutSceneLength(cutScene); }
    void SetKeepCamera(bool keep) override { p->SetKeepCamera(keep); }
    std::string battleStartCutScene() const override { return p->battleStartCutScene(); }
    std::string waveStartCutScene() const override { return p->waveStartCutScene(); }
  };
  struct Death : TimedDeathPresentation {
    explicit Death(const TimedDeathPresentation& f) : TimedDeathPresentation(f) {}
    P* p = nullptr;
    void PrepareToFitCharacters() override { p->PrepareToFitCharacters(); }
    void PlayActionPhaseCutScene(Actor& enemy) override { p->PlayActionPhaseCutScene(enemy); }
    void SetRefreshWhenPlayCutScene() override { p->SetRefreshWhenPlayCutScene(); }
  };
  struct Look : FakeActorPresentation {
    explicit Look(const FakeActorPresentation& f) : FakeActorPresentation(f) {}
    P* p = nullptr;
    engine::Event<>& onPlayCutScene() override { return p->onPlayCutScene(); }
  };
  struct TurnLook : TimedTurnActionPresentation {
    explicit TurnLook(const TimedTurnActionPresentation& f) : TimedTurnActionPresentation(f) {}
    P* p = nullptr;
    void PlayAllBurstChargeCutScene(Actor& monster, int32_t count) override { p->PlayAllBurstChargeCutScene(monster, count); }
    void ResetRefreshWhenPlayCutScene() override { p->ResetRefreshWhenPlayCutScene(); }
  };
  struct Performance : FakePerformancePresentation {
    explicit Performance(const FakePerformancePresentation& f) : FakePerformancePresentation(f) {}
    P* p = nullptr;
    const PerformanceSettings& settings() const override {
      named_ = s;
      named_.statusAilmentCharacterCutScene = p->settings().statusAilmentCharacterCutScene;
      named_.poisonDamageCutScene = p->settings().poisonDamageCutScene;
      return named_;
    }
    void PlayDowningCutScene(Actor* actor) override { p->PlayDowningCutScene(actor); }
    void PlayCutScene(const std::string& name, Actor* actor) override { p->PlayCutScene(name, actor); }
    bool IsPlayingCutScene(const std::string& name) const override { return p->IsPlayingCutScene(name); }
    void PlayPersonVoice(Actor* speaker, int32_t situation) override {
      if (!voices) return FakePerformancePresentation::PlayPersonVoice(speaker, situation);
      p->PlayPersonVoice(speaker, situation);
    }
    void RandomSituationVoice(const std::vector<Actor*>& candidates, int32_t situation) override {
      if (!voices) return FakePerformancePresentation::RandomSituationVoice(candidates, situation);
      p->RandomSituationVoice(candidates, situation);
    }
    bool voices = false;
    mutable PerformanceSettings named_;
  };

  template <class... I>
  void ClearIfPresentation() {
    auto clear = [this]<class S>() {
      if (app::ServiceSlot<S>::Get() == static_cast<S*>(presentation)) app::ServiceSlot<S>::Clear();
    };
    (clear.template operator()<I>(), ...);
  }

  // The installed stand-in copied into its camera form, which then takes the slot.
  template <class I, class Fake, class Camera>
  void Replace() {
    auto* installed = dynamic_cast<Fake*>(app::ServiceSlot<I>::Get());
    if (!installed) return;
    auto replacement = std::make_shared<Camera>(*installed);
    replacement->p = presentation;
    if constexpr (requires { replacement->voices; }) replacement->voices = voices_;
    app::ServiceSlot<I>::Set(std::shared_ptr<I>(replacement));
  }

  Presentation::PerformanceSettings settings_;
  std::vector<std::unique_ptr<sequencer::CutScene>> cuts_;
  Actor* followed_ = nullptr;
  bool voices_ = false;
};

}  // namespace Battle::testing
