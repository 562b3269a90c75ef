// Tutorial event settings through the chain runner, with no battle interface to show them:
// every window closes as it opens, so the chain runs on by itself. Cycles, unknown kinds and
// ids and repeated ids must end, each event starts at most once per run of the chain, and the
// end action runs at most once per pass.
#include <map>

#include "app/ServiceSlot.h"
#include "battle/flow/IRoundPresentation.h"
#include "battle/tutorial/TutorialEvents.h"
#include "engine/TypeRegistry.h"
#include "fuzz/Assets.h"

namespace {

// Only the turn announcement's end is asked for.
class AnnouncementOnly : public Battle::IRoundPresentation {
 public:
  engine::Transform* cameraParent() override { return nullptr; }
  void RefreshCameras() override {}
  void PlayCutScene(const std::string&) override {}
  float CutSceneLength(const std::string&) const override { return 0; }
  void SetKeepCamera(bool) override {}
  std::string battleStartCutScene() const override { return {}; }
  std::string waveStartCutScene() const override { return {}; }
  void LookatImmediate(Battle::Actor*, const engine::Vector3&) override {}
  void CommonMove(Battle::Actor*, const engine::Vector3&, const engine::Vector3&, bool, std::function<void()>,
                  float) override {}
  void AllInvokePassiveSkill(Battle::Actor*) override {}
  void RefleshActors() override {}
  Battle::ListenerEvent<>& onEndPlayTurnAnnounce() override { return announce; }
  void CreateEnemyUI(Battle::Actor*, int32_t) override {}
  void InitializeEnemyDetailUI() override {}
  void ClearEnemyUI() override {}
  void CloseRetireConfirmWindow() override {}
  void CloseOptionWindow() override {}
  void OpenMessage(const std::string&) override {}
  void CloseCurrentDialog() override {}
  void StartLimitedTutorials() override {}
  Battle::ListenerEvent<> announce;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using Battle::Tutorial::EventSettings;
  using Battle::Tutorial::TutorialEventController;
  fuzz::AssetWorld world;
  fuzz::WriteFile(fuzz::AssetRoot() / "Fuzz" / "Data.asset", fuzz::AsText(data, size));
  auto* settings = dynamic_cast<EventSettings*>(engine::Resources::LoadAs(
      "Fuzz/Data", engine::Resources::Kind::Data, &engine::TypeRegistry::Of<EventSettings>()));
  if (!settings) return 0;
  auto presentation = std::make_shared<AnnouncementOnly>();
  app::ServiceSlot<Battle::IRoundPresentation>::Set(presentation);

  int ended = 0;
  auto chain = std::make_shared<TutorialEventController>();
  chain->Initialize(*settings, [&ended] { ++ended; });
  FUZZ_REQUIRE(chain->events.size() <= settings->events.size());
  FUZZ_REQUIRE(ended <= 1);
  // Each announcement moves every waiting event on once.
  for (int turn = 0; turn < 4; ++turn) {
    const int before = ended;
    presentation->announce.Invoke();
    fuzz::StepFrames(1);
    FUZZ_REQUIRE(ended - before <= 1);
  }
  chain.reset();
  presentation->announce.Invoke();  // nothing of the dropped chain is left listening
  FUZZ_REQUIRE(presentation->announce.Empty());
  app::ServiceSlot<Battle::IRoundPresentation>::Clear();
  return 0;
}
