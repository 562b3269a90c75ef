// The headless client: boots the application as the device would, against the given servers
// or the fixture servers it starts in its own process, and prints each start-up step. Then it
// plays the player's part up to the hub (or to the title, or only to ready): each scene reached
// and each press is printed, and the presses are touches at the buttons on the screen.
#include <charconv>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/ApplicationEnvironment.h"
#include "battle/presentation/BattleScene.h"
#include "apps/client/PlayerScript.h"
#include "flow/StartupInitializer.h"
#include "flow/StartupSteps.h"
#include "app/text/GameTextManager.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/FrameDriver.h"
#include "engine/Scene.h"
#include "engine/RuntimeInitialize.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "flow/ReturnToTitleScript.h"
#include "tests/support/BootFixtureServers.h"
#include "ui/CommonDialogue.h"

namespace {

// Where the built-in servers listen when the ports are free, so that a later run asks for the
// same bundle addresses and finds them in its cache.
constexpr int kFixtureGamePort = 18480;
constexpr int kFixtureAssetPort = 18481;

// How far the run goes: ready (start-up only), the title shown, the hub taking touches, or on
// from the hub through one mission battle back to the mission list.
enum class Until { Ready, Title, Hub, Mission };

struct Options {
  Until until = Until::Mission;
  // The battle's random seed: the same seed plays the same battle.
  int32_t seed = 1;
  int width = 1920;
  int height = 1080;
  long frames = 30;
  double timeout = 60;
  std::optional<std::string> server;
  std::optional<std::string> assets;
  std::optional<std::string> dataPath;
  // Take this account over on a device without one instead of starting a new game.
  std::optional<std::string> transferCode;
  bool verbose = false;
};

void PrintUsage(std::FILE* out) {
  std::fputs(
      "usage: client [--server URL] [--assets URL] [--screen WIDTHxHEIGHT] [--frames N] [--timeout SECONDS]\n"
      "              [--data FOLDER] [--until ready|title|hub|mission] [--seed N] [--transfer CODE] [--verbose]\n"
      "  --server   the game server (default: a fixture server started in this process on loopback)\n"
      "  --assets   where bundles come from, the platform folder appended (default: the address\n"
      "             the version check names)\n"
      "  --screen   native screen size of the device (default 1920x1080)\n"
      "  --frames   with --until ready: frames to run at the target frame rate once ready (default 30)\n"
      "  --timeout  seconds to wait for ready, and then for each scene and step of the road, before giving up\n"
      "             (default 60)\n"
      "  --data     folder for the files kept between runs (records, bundle cache)\n"
      "  --until    where the run ends: ready (start-up done, then --frames frames), title (the\n"
      "             title shown), hub (through the title, a new game when there is no account, and\n"
      "             the download scene, and a new player's tutorial, until the hub takes touches)\n"
      "             or mission (default: on from the hub through a mission battle on auto play, its\n"
      "             result and Next, to the mission list; a new player's run ends at the hub)\n"
      "  --seed     the battle's random seed (default 1)\n"
      "  --transfer take over the account of this transfer code when there is none, instead of a\n"
      "             new game\n"
      "  --verbose  echo the engine's log to standard error\n",
      out);
}

template <class T>
bool ParseNumber(std::string_view text, T& out) {
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

bool IsHttpUrl(std::string_view text) {
  for (std::string_view scheme : {"http://", "https://"})
    if (text.substr(0, scheme.size()) == scheme && text.size() > scheme.size()) return true;
  return false;
}

bool ParseScreen(std::string_view text, Options& options) {
  size_t x = text.find('x');
  if (x == std::string_view::npos) return false;
  int w = 0, h = 0;
  if (!ParseNumber(text.substr(0, x), w) || !ParseNumber(text.substr(x + 1), h)) return false;
  if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return false;
  options.width = w;
  options.height = h;
  return true;
}

std::optional<Options> ParseArguments(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    auto value = [&]() -> std::optional<std::string_view> {
      if (i + 1 >= argc) return std::nullopt;
      return std::string_view(argv[++i]);
    };
    if (arg == "--screen") {
      auto v = value();
      if (!v || !ParseScreen(*v, options)) return std::nullopt;
    } else if (arg == "--frames") {
      auto v = value();
      if (!v || !ParseNumber(*v, options.frames) || options.frames < 0) return std::nullopt;
    } else if (arg == "--timeout") {
      auto v = value();
      if (!v || !ParseNumber(*v, options.timeout) || !(options.timeout > 0)) return std::nullopt;
    } else if (arg == "--server" || arg == "--assets") {
      auto v = value();
      if (!v || !IsHttpUrl(*v)) return std::nullopt;
      std::string url(*v);
      // The calls' paths begin with "/"; the bundle address takes the platform folder.
      if (arg == "--server") {
        while (url.size() > 1 && url.back() == '/') url.pop_back();
        options.server = std::move(url);
      } else {
        if (url.back() != '/') url += '/';
        options.assets = std::move(url);
      }
    } else if (arg == "--data") {
      auto v = value();
      if (!v || v->empty()) return std::nullopt;
      options.dataPath = std::string(*v);
    } else if (arg == "--until") {
      auto v = value();
      if (!v) return std::nullopt;
      if (*v == "ready") options.until = Until::Ready;
      else if (*v == "title") options.until = Until::Title;
      else if (*v == "hub") options.until = Until::Hub;
      else if (*v == "mission") options.until = Until::Mission;
      else return std::nullopt;
    } else if (arg == "--seed") {
      auto v = value();
      if (!v || !ParseNumber(*v, options.seed)) return std::nullopt;
    } else if (arg == "--transfer") {
      auto v = value();
      if (!v || v->empty()) return std::nullopt;
      options.transferCode = std::string(*v);
    } else if (arg == "--verbose") {
      options.verbose = true;
    } else {
      return std::nullopt;
    }
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::string_view(argv[i]) == "--help" || std::string_view(argv[i]) == "-h") {
      PrintUsage(stdout);
      return 0;
    }
  std::optional<Options> options = ParseArguments(argc, argv);
  if (!options) {
    PrintUsage(stderr);
    return 2;
  }

  engine::Debug::SetEcho(options->verbose);
  if (options->dataPath) engine::Application::SetPersistentDataPath(*options->dataPath);
  engine::Screen::SetNativeSize(options->width, options->height);
  engine::Input::SetTouchSupported(true);  // a phone: the screen takes touches
  engine::Application::SetIsPlaying(true);

  // Without a server to talk to, the fixture servers of the project answer in this process.
  std::unique_ptr<test_support::BootFixtureServers> fixture;
  if (!options->server) {
    try {
      fixture = std::make_unique<test_support::BootFixtureServers>(test_support::BootFixtureServers::DefaultFixture(),
                                                                   kFixtureGamePort, kFixtureAssetPort);
    } catch (const std::exception& error) {
      std::fprintf(stderr, "client: cannot start the built-in servers: %s\n", error.what());
      return 1;
    }
    options->server = fixture->GameServerUrl();
    std::printf("built-in game server %s, asset server %s (%zu bundles, %llu bytes)\n", fixture->GameServerUrl().c_str(),
                fixture->AssetServerUrl().c_str(), fixture->BundleCount(),
                static_cast<unsigned long long>(fixture->BundleBytes()));
  }
  const app::ApplicationEnvironment* recipe = app::ApplicationEnvironment::Instance();
  if (!recipe) {
    std::fprintf(stderr, "client: the build environment cannot be read\n");
    return 1;
  }
  app::ApplicationEnvironment environment = *recipe;
  if (!environment.GameServer) environment.GameServer.emplace();
  environment.GameServer->ApiUrl = *options->server;
  app::ApplicationEnvironment::SetInstance(std::move(environment));
  std::printf("game server %s\n", options->server->c_str());

  std::shared_ptr<app::StartupSteps> steps = app::StartupSteps::Install(nullptr, options->assets);
  steps->SetListener([](const app::StartupSteps::Progress& progress) {
    std::printf("step %-24s downloads %d of %d bundles, %llu bytes%s\n", progress.step.c_str(), progress.downloads.done,
                progress.downloads.started, static_cast<unsigned long long>(progress.downloads.bytes),
                progress.downloads.failed ? (", " + std::to_string(progress.downloads.failed) + " failed").c_str() : "");
    std::fflush(stdout);
  });

  Battle::Presentation::BattleScene::SetSeed(options->seed);
  // What each battle took, on the frame clock and the process's CPU clock.
  struct BattleClock {
    int64_t frame = 0;
    std::clock_t cpu = 0;
  } battleStart;
  engine::SceneManager::SceneLoaded().Add([&battleStart](engine::Scene& scene, engine::LoadSceneMode) {
    if (scene.Name() == Battle::Presentation::BattleScene::SCENE_NAME)
      battleStart = {static_cast<int64_t>(engine::Time::FrameCount()), std::clock()};
  });
  Battle::Presentation::BattleScene::onFinished().Add([&battleStart](const Battle::Presentation::BattleSummary&) {
    std::printf("battle took %lld frames, %.0f ms CPU\n",
                static_cast<long long>(engine::Time::FrameCount()) - static_cast<long long>(battleStart.frame),
                1000.0 * static_cast<double>(std::clock() - battleStart.cpu) / CLOCKS_PER_SEC);
    std::fflush(stdout);
  });

  engine::RuntimeInitialize::Run(engine::RuntimeInitializeLoadType::BeforeSceneLoad);
  app::StartupInitializer::Startup();
  // The device's first scene is the title, which waits for start-up itself.
  if (options->until != Until::Ready) engine::SceneManager::LoadScene(app::ReturnToTitleScript::TITLE_SCENE_NAME);
  engine::RuntimeInitialize::Run(engine::RuntimeInitializeLoadType::AfterSceneLoad);
  app::StartupInitializer* startup = app::StartupInitializer::Instance();

  std::printf("resolution %dx%d\n", engine::Screen::Width(), engine::Screen::Height());
  std::printf("frame rate %d, fixed step %.7g s\n", engine::Application::TargetFrameRate(),
              static_cast<double>(engine::Time::FixedDeltaTime()));
  std::printf("start-up object %s\n", startup ? startup->GetSceneObject()->Name().c_str() : "(none)");

  // Up to ready (or a failed run), then the frames asked for.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(options->timeout);
  engine::FrameDriver::RunRealtime(INT64_MAX, [&] {
    if (app::GameApp::isReady()) return false;
    if (startup && startup->IsRunFinished() && startup->RunCount() > 0) return false;
    return std::chrono::steady_clock::now() < deadline;
  });
  const bool ready = app::GameApp::isReady();
  const app::CountingBundleDownloader::Counts downloads = steps->Downloads();
  std::printf("%s after %lld frames: downloaded %d of %d bundles, %llu bytes\n", ready ? "ready" : "not ready",
              static_cast<long long>(engine::Time::FrameCount()), downloads.done, downloads.started,
              static_cast<unsigned long long>(downloads.bytes));
  // What stopped the boot, as the player would read it.
  if (!ready)
    for (Utility::CommonDialogue* dialog : engine::FindObjectsOfType<Utility::CommonDialogue>())
      std::printf("dialog on screen: %s %s\n", dialog->textTitle() ? dialog->textTitle()->GetText().c_str() : "",
                  dialog->textMessage() ? dialog->textMessage()->GetText().c_str() : "");
  bool reached = ready;
  if (ready && options->until != Until::Ready) {
    // Each scene and each step of the road has the timeout again, counted from the last one.
    using Goal = client::PlayerScript::Goal;
    client::PlayerScript player(options->until == Until::Title ? Goal::Title
                                : options->until == Until::Hub ? Goal::Hub
                                                               : Goal::MissionList,
                                stdout, options->transferCode);
    const auto limit = std::chrono::duration<double>(options->timeout);
    auto since = std::chrono::steady_clock::now();
    std::string scene;
    int64_t steps = 0;
    engine::FrameDriver::RunRealtime(INT64_MAX, [&] {
      if (!player.Frame()) return false;
      if (engine::Scene* active = engine::SceneManager::GetActiveScene(); active && active->Name() != scene) {
        scene = active->Name();
        since = std::chrono::steady_clock::now();
      }
      if (player.Steps() != steps) {
        steps = player.Steps();
        since = std::chrono::steady_clock::now();
      }
      return std::chrono::steady_clock::now() - since < limit;
    });
    reached = player.Reached();
    if (!reached) {
      std::printf("gave up waiting for %s\n", player.Waiting().c_str());
      for (Utility::CommonDialogue* dialog : engine::FindObjectsOfType<Utility::CommonDialogue>())
        std::printf("dialog on screen: %s %s\n", dialog->textTitle() ? dialog->textTitle()->GetText().c_str() : "",
                    dialog->textMessage() ? dialog->textMessage()->GetText().c_str() : "");
    }
  } else if (ready) {
    engine::FrameDriver::RunRealtime(options->frames);
  }
  std::printf("ran %lld frames, ready %s\n", static_cast<long long>(engine::Time::FrameCount()),
              app::GameApp::isReady() ? "yes" : "no");
  std::printf("cpu time %.2f s\n", static_cast<double>(std::clock()) / CLOCKS_PER_SEC);
  // The title's prompt from the built-in Japanese texts (loaded here when start-up has not).
  app::GameTextManager* texts = app::GameTextManager::Instance();
  if (!texts->IsTextExist("m_title_touch_to_start"))
    texts->LoadTextDataFromResources(app::GameTextDef::LanguageCode::ja);
  std::printf("text m_title_touch_to_start: %s\n", texts->GetText("m_title_touch_to_start").c_str());
  engine::Application::Quit();
  engine::World::Reset();  // tear the world down while every static it uses still exists
  return reached ? 0 : 1;
}
