/*
 * Gives fuzz inputs a reset, quiet engine world and the process a scratch folder, and ends the
 * process when a check fails.
 */
#include "fuzz/FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/World.h"

namespace fuzz {

void Fail(const char* what, const char* file, int line) {
  std::fprintf(stderr, "==fuzz== invariant broken at %s:%d: %s\n", file, line, what);
  // abort need not flush open streams, so the message is pushed out first.
  std::fflush(stderr);
  std::abort();
}

const std::filesystem::path& Scratch() {
  // Never destroyed: the exit handler below is registered before the static is made, so it
  // would run after the static's destructor.
  static const std::filesystem::path* const folder = [] {
    const char* tmp = std::getenv("TMPDIR");
    // The process id keeps the folders of parallel runs apart; an empty TMPDIR counts as unset.
    auto* made = new std::filesystem::path(std::filesystem::path(tmp && *tmp ? tmp : "/tmp") /
                                           ("game-fuzz-" + std::to_string(::getpid())));
    std::filesystem::create_directories(*made);
    std::atexit([] {
      // The error_code form reports failure without throwing; an exception leaving an exit handler
      // would terminate the process.
      std::error_code ignored;
      std::filesystem::remove_all(Scratch(), ignored);
    });
    return made;
  }();
  return *folder;
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void FreshWorld() {
  // The settings follow the reset, so they hold whatever it restores.
  engine::World::Reset();
  engine::Debug::SetEcho(false);
  engine::Application::SetIsPlaying(true);
}

WorldScope::~WorldScope() { engine::World::Reset(); }

}  // namespace fuzz
