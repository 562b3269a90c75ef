// The headless client: boots the application as the device would and steps its frames.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "app/StartupInitializer.h"
#include "app/text/GameTextManager.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/FrameDriver.h"
#include "engine/RuntimeInitialize.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace {

struct Options {
  int width = 1920;
  int height = 1080;
  long frames = 30;
  std::optional<std::string> dataPath;
  bool verbose = false;
};

void PrintUsage(std::FILE* out) {
  std::fputs(
      "usage: client [--screen WIDTHxHEIGHT] [--frames N] [--data FOLDER] [--verbose]\n"
      "  --screen   native screen size of the device (default 1920x1080)\n"
      "  --frames   frames to run at the target frame rate (default 30)\n"
      "  --data     folder for the files kept between runs\n"
      "  --verbose  echo the engine's log to standard error\n",
      out);
}

template <class T>
bool ParseNumber(std::string_view text, T& out) {
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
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
    } else if (arg == "--data") {
      auto v = value();
      if (!v || v->empty()) return std::nullopt;
      options.dataPath = std::string(*v);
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
  engine::Application::SetIsPlaying(true);

  engine::RuntimeInitialize::Run(engine::RuntimeInitializeLoadType::BeforeSceneLoad);
  app::StartupInitializer::Startup();
  engine::RuntimeInitialize::Run(engine::RuntimeInitializeLoadType::AfterSceneLoad);
  app::StartupInitializer* startup = app::StartupInitializer::Instance();

  std::printf("resolution %dx%d\n", engine::Screen::Width(), engine::Screen::Height());
  std::printf("frame rate %d, fixed step %.7g s\n", engine::Application::TargetFrameRate(),
              static_cast<double>(engine::Time::FixedDeltaTime()));
  std::printf("start-up object %s\n", startup ? startup->GetSceneObject()->Name().c_str() : "(none)");

  engine::FrameDriver::RunRealtime(options->frames);
  std::printf("ran %lld frames, ready %s\n", static_cast<long long>(engine::Time::FrameCount()),
              app::GameApp::isReady() ? "yes" : "no");
  // The title's prompt from the built-in Japanese texts (loaded here when start-up has not).
  app::GameTextManager* texts = app::GameTextManager::Instance();
  if (!texts->IsTextExist("m_title_touch_to_start"))
    texts->LoadTextDataFromResources(app::GameTextDef::LanguageCode::ja);
  std::printf("text m_title_touch_to_start: %s\n", texts->GetText("m_title_touch_to_start").c_str());
  engine::Application::Quit();
  engine::World::Reset();  // tear the world down while every static it uses still exists
  return 0;
}
