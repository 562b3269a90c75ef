// Makes the MessagePack twins of the JSON sample replies.
//   json2msgpack <in.json> <out.mpac>
//   json2msgpack --folder <folder>     every <name>.json of the folder into <name>.mpac beside it
//   json2msgpack --check <folder>      exit 1 and list the JSON files whose twin is missing or stale
#include <cstdio>
#include <string>
#include <vector>

#include "tools/replies/ReplySamples.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: json2msgpack <in.json> <out.mpac>\n"
               "       json2msgpack --folder <folder>\n"
               "       json2msgpack --check <folder>\n");
  return 2;
}

int Fail(const std::string& error) {
  std::fprintf(stderr, "json2msgpack: %s\n", error.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() != 2) return Usage();
  std::string error;
  if (args[0] == "--folder") {
    auto written = tools::ReplySamples::ConvertFolder(args[1], &error);
    if (!written) return Fail(error);
    for (const auto& file : *written) std::printf("%s\n", file.c_str());
    return 0;
  }
  if (args[0] == "--check") {
    auto stale = tools::ReplySamples::StaleTwins(args[1], &error);
    if (!stale) return Fail(error);
    for (const auto& file : *stale) std::printf("stale twin: %s\n", file.c_str());
    return stale->empty() ? 0 : 1;
  }
  if (!args[0].empty() && args[0][0] == '-') return Usage();
  return tools::ReplySamples::ConvertFile(args[0], args[1], &error) ? 0 : Fail(error);
}
