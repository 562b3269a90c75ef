#pragma once
#include <cstdint>
#include <functional>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "foundation/behaviours/ComponentSingleton.h"
#include "outgame/lobby/CurrentScene.h"

namespace OutGame {

// What every lobby scene shares, whatever its class; the template below only adds the typed
// singleton around it.
namespace SceneOutGame {

// Holds one input block until the application is ready, then runs `onReady`. Stopping the
// routine before that releases the block too.
engine::Routine WaitInitializing(engine::Ref<engine::Behaviour> scene, std::function<void()> onReady);
// Waits for the first lobby scene's set-up, then fades the header and footer in.
engine::Routine WaitAndFadeIn();
// The back button answers with `onPressBack` and the back key with `onEscape`, both for the
// scene's life; the back key's callback version is returned, so the scene clears only its own.
uint64_t BindBack(std::function<void()> onPressBack, std::function<void()> onEscape, engine::Object* scene);
void BindChangeScene(std::function<void()> onChangeScene, engine::Object* scene);
// Clears the back key, unless someone replaced the scene's callback since.
void ClearEscape(uint64_t version);
// The back key reaches the back button only while it exists and input is live.
void Escape();
// The base camp, once the tutorial is done.
void PressBack();
void Ready();
bool isReady();

}  // namespace SceneOutGame

// The root component of a lobby scene, one registered per scene class T. Its start-up order:
// at registration it waits (input blocked) for the application, then binds the global menu's
// scene hook and the back button to this scene; its start routine waits for the first lobby
// scene to be set up and fades the bars in.
//
// A scene's own start routine runs the base one to its end first:
//
//   engine::Routine StartAsync() override {
//     co_await SceneOutGameBase::StartAsync();
//     BuildScreen();
//     Ready();
//   }
template <class T>
class SceneOutGameBase : public foundation::ComponentSingleton<SceneOutGameBase<T>> {
  using Singleton = foundation::ComponentSingleton<SceneOutGameBase<T>>;

 public:
  // The registered scene as T; null when none is registered or it is not a T.
  static T* instance() { return Singleton::IsExist() ? dynamic_cast<T*>(Singleton::Instance()) : nullptr; }

  static bool isInitialized() { return CurrentScene::isInisialized(); }
  static void SetIsInitialized(bool value) { CurrentScene::SetIsInisialized(value); }

  // The scene reports itself built to the scene changer; each scene calls it itself.
  static void Ready() { SceneOutGame::Ready(); }
  static bool isReady() { return SceneOutGame::isReady(); }

  void SetBackButton() {
    engine::Ref<SceneOutGameBase> self(this);
    _escapeVersion = SceneOutGame::BindBack(
        [self] {
          if (self) self->OnPressBack();
        },
        [self] {
          if (self) self->OnEscape();
        },
        this);
  }

  // The back key's callback.
  void OnEscape() { SceneOutGame::Escape(); }
  virtual void OnPressBack() { SceneOutGame::PressBack(); }
  // Run by the global menu before it leaves this scene; a scene may hold or cancel the change.
  virtual void OnChangeScene() {}

  static void DescribeFields(auto&) {}

 protected:
  void OnInitialize() override {
    engine::Ref<SceneOutGameBase> self(this);
    this->StartRoutine(SceneOutGame::WaitInitializing(self, [self] {
      if (!self) return;
      SceneOutGame::BindChangeScene(
          [self] {
            if (self) self->OnChangeScene();
          },
          self.Get());
      self->SetBackButton();
      SetIsInitialized(true);
    }));
  }
  void OnFinalize() override { SceneOutGame::ClearEscape(_escapeVersion); }
  engine::Routine StartAsync() override { return SceneOutGame::WaitAndFadeIn(); }

 private:
  uint64_t _escapeVersion = 0;
};

}  // namespace OutGame
