#pragma once
// A recording stand-in for what the battle's own states ask of the application, the interface,
// the lobby, the presentation and the servers. Every wait lasts its real time: a fade of 0.4 s
// takes 0.4 s of engine time; presentations end after battle time. Dialogs wait for the test
// (or its policy) to answer them.
#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/actors/Actor.h"
#include "battle/flow/IBattleFlowServices.h"
#include "battle/flow/WaitBattleTime.h"
#include "engine/Routine.h"

namespace Battle::testing {

class FakeBattleFlowServices : public IBattleFlowServices {
 public:
  struct Dialog {
    std::string kind;  // "dialog", "retry", "continue", "retire"
    std::string text;
    std::function<void()> yes;
    std::function<void()> no;
  };

  // --- start-up ---------------------------------------------------------------------------
  bool IsAppReady() const override { return appReady; }
  void OpenLoading() override { Log("loading shown"); }
  void CloseLoading() override { Log("loading hidden"); }
  engine::Routine FadeIn(float time) override { return Wait("fade in", time * fadeScale); }
  engine::Routine ShowLoadTips() override { return Wait("tips", tipsSeconds); }
  void TakeBundleReferences() override { Log("bundles taken"); }
  engine::Routine ReleaseBattleStartBundles() override { return Wait("start bundles released", 0); }
  engine::Routine ReleaseDuringBattleBundles() override {
    ++duringBattleReleases;
    return Wait("during-battle bundles released", 0);
  }
  void UnloadAll() override { Log("unload all"); }
  engine::Routine LoadResources(BattleInfo& info, OnError onError) override {
    return Load(this, &info, std::move(onError));
  }
  void CreateMap(const BattleInfo&) override { Log("map"); }
  void SetUpCharacter(Actor& character, const ActorInfo&, int32_t index) override {
    Log([&] { return "character " + std::to_string(index) + " " + Named(&character); });
  }
  void CreateBuddiesAndInterface(const BattleInfo&) override { Log("buddies and interface"); }
  void SceneReady() override { Log("scene ready"); }
  void PlayTurnAnnouncement(int32_t turnCount) override {
    Log([&] { return "turn banner " + std::to_string(turnCount); });
  }
  void SetBackKeyCallback(std::function<void()> callback) override { backKey = std::move(callback); }
  bool IsTutorialDone() const override { return tutorialDone; }
  void SetConfirmSkipAll(bool skip) override { confirmSkipAll = skip; }
  void StartTutorialEvents(std::function<void()> onEnd) override {
    Log("tutorial events");
    tutorialEnd = std::move(onEnd);
  }
  bool CloseBackdropWindow() override {
    if (!backdropWindow) return false;
    backdropWindow = false;
    Log("backdrop window closed");
    return true;
  }

  // --- dialogs ----------------------------------------------------------------------------
  void ShowDialog(const std::string& text, std::function<void()> onClose) override {
    Open("dialog", [&] { return text; }, std::move(onClose), nullptr);
  }
  void ShowRetryDialog(const std::string& text, std::function<void()> onRetry,
                       std::function<void()> onGiveUp) override {
    Open("retry", [&] { return text; }, std::move(onRetry), std::move(onGiveUp));
  }
  void OpenContinuePrompt(int32_t currentCoins, int32_t coinsAfter, std::function<void()> onDecide,
                          std::function<void()> onCancel) override {
    Open("continue", [&] { return std::to_string(currentCoins) + "/" + std::to_string(coinsAfter); },
         std::move(onDecide), std::move(onCancel));
  }
  void OpenRetirePrompt(bool failure, std::function<void()> onDecide, std::function<void()> onCancel) override {
    Open("retire", [&] { return std::string(failure ? "failure" : "closable"); }, std::move(onDecide),
         std::move(onCancel));
  }
  void CloseBattleWindows(bool immediately) override { Log(immediately ? "windows closed at once" : "windows closed"); }

  // --- outcome presentation ---------------------------------------------------------------
  Actor* ChoiceWinPerformer() override { return nullptr; }
  void PlayWin(Actor* performer, std::function<void()> onFinish) override {
    Log([&] { return "win by " + (performer ? Named(performer) : std::string("nobody")); });
    winPlaying = true;
    After(presentationSeconds, [this, onFinish = std::move(onFinish)] {
      winPlaying = false;
      if (onFinish) onFinish();
    });
  }
  bool IsWinAnimationPlaying() const override { return winPlaying; }
  void PlayMissionFailed(std::function<void()> onFinish) override {
    Log("mission failed");
    After(presentationSeconds, std::move(onFinish));
  }
  void PlayDowning(Actor* character) override {
    Log([&] { return "downing " + Named(character); });
    if (fallen.capacity() == 0) fallen.reserve(8);  // room for a battle's downings, not a doubling at a time
    fallen.emplace_back(character);
  }
  void PlayContinue(Actor* character, bool isFirst, std::function<void()> onFinish) override {
    const bool marked = IsFallen(character);
    if (isFirst && !marked) return;  // an unmarked character hides and never calls back
    Log([&] { return std::string(isFirst ? "continue 1 " : "continue 2 ") + Named(character); });
    After(presentationSeconds, std::move(onFinish));
  }
  void PlayContinueCutScene() override {
    Log("continue cut scene");
  }

  // --- server -----------------------------------------------------------------------------
  void RefreshCoins(std::function<void(int32_t)> onCoins, OnError onError) override {
    ++coinReads;
    if (coinsError) return onError(*coinsError);
    onCoins(serverCoins);
  }
  void RequestContinue(int32_t cost, std::function<void()> onAccepted, OnError onRefused) override {
    if (continueRefusal) return onRefused(*continueRefusal);
    serverCoins -= cost;
    Log([&] { return "continue paid " + std::to_string(cost); });
    onAccepted();
  }

  // --- leaving ----------------------------------------------------------------------------
  void ChangeScene(const std::string& sceneName) override {
    Log([&] { return "scene " + sceneName; });
  }
  void LoadMissionScene() override { Log("mission scene"); }
  void ReturnToTitle() override { Log("title"); }
  bool IsMissionClearedBefore() const override { return missionCleared; }
  void PlayScenario(Scenario situation, int32_t optionId, bool skipEnable, std::function<void(bool)> onEnd) override {
    Log([&] {
      return std::string(situation == Scenario::MissionAfter ? "story after mission " : "story new character ") +
             std::to_string(optionId) + (skipEnable ? " skippable" : "");
    });
    const bool played = situation == Scenario::MissionAfter ? afterStory : newCharacterStory;
    onEnd(played);
  }
  void OpenResult() override { Log("result screen"); }

  static FakeBattleFlowServices& Install() {
    auto fake = std::make_shared<FakeBattleFlowServices>();
    app::ServiceSlot<IBattleFlowServices>::Set(fake);
    return *fake;
  }

  // --- answering dialogs ------------------------------------------------------------------
  std::optional<Dialog> TakeDialog() {
    if (dialogs.empty()) return std::nullopt;
    Dialog d = std::move(dialogs.front());
    dialogs.erase(dialogs.begin());
    return d;
  }
  // Answers the oldest open dialog; false when none is open.
  bool Answer(bool yes) {
    auto d = TakeDialog();
    if (!d) return false;
    auto& f = yes ? d->yes : d->no;
    if (f) f();
    return true;
  }

  // --- settings and records ---------------------------------------------------------------
  bool appReady = true;
  bool tutorialDone = true;
  bool backdropWindow = false;
  bool missionCleared = true;
  bool afterStory = false;
  bool newCharacterStory = false;
  float tipsSeconds = 0.1f;
  // 0 makes the fade end at once.
  float fadeScale = 1.0f;
  float presentationSeconds = 1.0f;
  // Names of the loaders that fail.
  std::vector<std::string> failingLoads;
  int32_t serverCoins = 0;
  std::optional<std::string> coinsError;
  std::optional<std::string> continueRefusal;
  // Answers every dialog as it opens (yes for `autoYes`) instead of waiting for the test.
  bool autoAnswer = false;
  bool autoYes = true;

  std::vector<std::string> log;
  // Off, with no sink either, no line is made: nobody reads them. Off, the dialog record is not
  // kept either; with no sink too, a dialog answered as it opens makes no text.
  bool keepLog = true;
  std::vector<Dialog> dialogs;
  std::vector<std::string> dialogLog;
  std::function<void()> backKey;
  std::function<void()> tutorialEnd;
  bool confirmSkipAll = false;
  bool winPlaying = false;
  int duringBattleReleases = 0;
  int coinReads = 0;
  std::vector<engine::Ref<Actor>> fallen;
  std::function<std::string(Actor*)> namer;
  // Where log lines also go, e.g. the battle's event log.
  std::function<void(const std::string&)> sink;

 private:
  std::string Named(Actor* a) const { return namer ? namer(a) : a->Name(); }
  bool logging() const { return keepLog || sink; }
  void Log(const char* line) {
    if (logging()) Keep(line);
  }
  // The line is made only when somebody reads it.
  template <class Make>
    requires std::invocable<Make&>
  void Log(Make make) {
    if (logging()) Keep(make());
  }
  void Keep(std::string line) {
    if (sink) sink(line);
    if (!keepLog) return;
    if (log.capacity() == 0) log.reserve(128);  // room for a whole battle's lines
    log.push_back(std::move(line));
  }
  // `text` makes the dialog's text, only for a reader: a log, a sink, or a test that answers it.
  template <class Text>
  void Open(const char* kind, Text text, std::function<void()> yes, std::function<void()> no) {
    if (autoAnswer && !logging()) {
      auto& f = autoYes ? yes : no;
      if (f) f();
      return;
    }
    Dialog d{kind, text(), std::move(yes), std::move(no)};
    if (keepLog) {
      if (dialogLog.capacity() == 0) dialogLog.reserve(16);  // room for a whole battle's dialogs
      dialogLog.push_back(d.kind + " " + d.text);
    }
    Log([&] { return d.kind + " " + d.text; });
    if (autoAnswer) {
      auto& f = autoYes ? d.yes : d.no;
      if (f) f();
      return;
    }
    dialogs.push_back(std::move(d));
  }
  bool IsFallen(Actor* a) const {
    for (const auto& f : fallen)
      if (f.Get() == a) return true;
    return false;
  }
  engine::Routine Wait(const char* what, float seconds) {
    Log(what);
    return WaitFor(seconds);
  }
  static engine::Routine WaitFor(float seconds) {
    if (seconds > 0) co_await engine::WaitForSeconds{seconds};
  }
  void After(float seconds, std::function<void()> f) {
    engine::Behaviour& host = afterHost();
    // A routine that does not wait runs to its end inside the call that starts it: on a host that
    // surely may run routines, an instant presentation ends in place, without a routine made for it.
    const engine::SceneObject* object = host.GetSceneObject();
    if (!(seconds > 0) && host.IsActiveAndEnabled() && object && !object->IsTemplate() && object->ActiveInHierarchy() &&
        !object->IsBeingDestroyed()) {
      if (f) f();
      return;
    }
    host.StartRoutine(CallAfter(seconds, std::move(f)));
  }
  static engine::Routine CallAfter(float seconds, std::function<void()> f) {
    if (seconds > 0) co_await WaitBattleTime(seconds);
    if (f) f();
  }
  static engine::Routine Load(FakeBattleFlowServices* self, BattleInfo* info, OnError onError) {
    // A frame a load; the loads' names are made only for a log or a load set to fail.
    if (!self->logging() && self->failingLoads.empty()) {
      for (size_t i = 0, count = info->maps.size() + info->characters.size(); i < count; ++i)
        co_await engine::WaitForNextFrame{};
      co_return;
    }
    std::vector<std::string> names;
    names.reserve(info->maps.size() + info->characters.size());
    for (auto& m : info->maps) names.push_back("map " + m.resourceID);
    for (auto& c : info->characters) names.push_back("character " + c.data.name);
    for (const std::string& name : names) {
      self->Log([&] { return "load " + name; });
      co_await engine::WaitForNextFrame{};
      for (const std::string& failing : self->failingLoads)
        if (failing == name && onError) onError("failed: " + name);
    }
  }
  engine::Behaviour& afterHost();
  engine::Ref<engine::Behaviour> host_;
};

// Hosts the fake's timed presentations; lives in the scene like the presentation would.
class FakeFlowHost : public engine::Behaviour {};

inline engine::Behaviour& FakeBattleFlowServices::afterHost() {
  if (!host_) host_ = engine::SceneObject::Create("FakePresentation")->AddComponent<FakeFlowHost>();
  return *host_.Get();
}

}  // namespace Battle::testing
