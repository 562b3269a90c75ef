// Packs content into bundles for the asset server.
//   bundle_packer bundle <folder> <out file> [--main <asset>] [--dep <bundle name>]...
//   bundle_packer manifest <out file> <bundle name>=<file>[:<dep>,<dep>...]...
//   bundle_packer master <group> <rows.json> <out file>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/bundles/BundlePacker.h"
#include "tools/master/MasterDataBuilder.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: bundle_packer bundle <folder> <out> [--main <asset>] [--dep <bundle>]...\n"
               "       bundle_packer manifest <out> <bundle>=<file>[:<dep>,...]...\n"
               "       bundle_packer master <group> <rows.json> <out>\n");
  // Exit status 2 means wrong arguments; a command that fails ends with 1.
  return 2;
}

// Cuts text at each separator and drops empty parts: "a,,b" gives a and b, and an empty text gives
// nothing. The last part puts start one past the size, which ends the loop.
std::vector<std::string> Split(const std::string& text, char at) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(at, start);
    if (end == std::string::npos) end = text.size();
    if (end > start) parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() < 2) return Usage();
  std::string error;
  // Filled by the bundle and manifest commands; left empty, it leads to the failure exit at the
  // end. The master command writes its own file and returns earlier.
  std::optional<std::vector<uint8_t>> bytes;
  if (args[0] == "bundle" && args.size() >= 3) {
    std::string main;
    std::vector<std::string> deps;
    for (size_t i = 3; i + 1 < args.size(); i += 2) {
      if (args[i] == "--main") main = args[i + 1];
      else if (args[i] == "--dep") deps.push_back(args[i + 1]);
      else return Usage();
    }
    bytes = tools::BundlePacker::PackFolder(args[1], deps, main, &error);
    // The comma puts both actions under one condition: the message is set and bytes is emptied, so
    // a failed write ends like a failed pack.
    if (bytes && !tools::BundlePacker::WriteFile(args[2], *bytes)) error = "cannot write " + args[2], bytes.reset();
  } else if (args[0] == "manifest") {
    std::vector<tools::BundlePacker::BundleFile> bundles;
    for (size_t i = 2; i < args.size(); ++i) {
      // "hub=hub.bin:common,ui" gives the name hub, the file hub.bin and the dependencies common
      // and ui. Without a colon, find gives npos and substr takes the whole rest as the file.
      auto eq = args[i].find('=');
      if (eq == std::string::npos) return Usage();
      tools::BundlePacker::BundleFile b;
      b.name = args[i].substr(0, eq);
      std::string rest = args[i].substr(eq + 1);
      auto colon = rest.find(':');
      b.file = rest.substr(0, colon);
      if (colon != std::string::npos) b.dependencies = Split(rest.substr(colon + 1), ',');
      bundles.push_back(std::move(b));
    }
    bytes = tools::BundlePacker::PackManifest(bundles, &error);
    if (bytes && !tools::BundlePacker::WriteFile(args[1], *bytes)) error = "cannot write " + args[1], bytes.reset();
  } else if (args[0] == "master") {
    if (args.size() != 4) return Usage();
    if (!tools::MasterDataBuilder::BuildGroupBundleFile(args[1], args[2], args[3], &error)) {
      std::fprintf(stderr, "bundle_packer: %s\n", error.c_str());
      return 1;
    }
    return 0;
  } else {
    return Usage();
  }
  if (!bytes) {
    std::fprintf(stderr, "bundle_packer: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
