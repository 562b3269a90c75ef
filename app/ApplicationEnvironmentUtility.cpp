/*
 * Derives the debug page address by resolving a fixed relative path against the environment's tool
 * address. GetDebugToolUrl passes that address to ResolvePathReference, which splits it, swaps the
 * last path segment for the reference and cleans the path with RemoveDotSegments. An address that
 * cannot serve as a base ends as an empty text.
 */
#include "app/ApplicationEnvironmentUtility.h"

#include <optional>

namespace app {
namespace {

constexpr std::string_view kDebugToolPath = "debug/";

bool IsAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Removes "." and ".." segments from an absolute path, as reference resolution does.
std::string RemoveDotSegments(std::string_view input) {
  std::string output;
  // Each pass shortens `input`, either by dropping a dot segment or by moving one segment with its
  // leading slash to `output`. For "/a/b/../c", "/a" and "/b" are moved, "/../" cuts "/b" off
  // again, and "/c" makes the result "/a/c".
  while (!input.empty()) {
    if (input.starts_with("../")) {
      input.remove_prefix(3);
    } else if (input.starts_with("./")) {
      input.remove_prefix(2);
    } else if (input.starts_with("/./")) {
      input.remove_prefix(2);
    } else if (input == "/.") {
      input = "/";
    } else if (input.starts_with("/../") || input == "/..") {
      // The slash that opens the next segment stays: "/../c" leaves "/c", and a final "/.." leaves
      // "/". With no slash in `output` it is simply emptied, so ".." cannot climb above the root.
      input = input.size() == 3 ? std::string_view("/") : input.substr(3);
      const size_t cut = output.rfind('/');
      output.erase(cut == std::string::npos ? 0 : cut);
    } else if (input == "." || input == "..") {
      input = {};
    } else {
      // The search starts at 1 to skip the segment's own leading slash. From 0 it would find that
      // slash, take nothing and loop forever.
      const size_t next = input.find('/', 1);
      const size_t take = next == std::string_view::npos ? input.size() : next;
      output += input.substr(0, take);
      input.remove_prefix(take);
    }
  }
  return output;
}

// Resolves a relative-path reference (no scheme, authority, query or fragment) against an
// absolute base URL with an authority. The base's query and fragment do not carry over.
std::optional<std::string> ResolvePathReference(std::string_view base, std::string_view reference) {
  const size_t colon = base.find(':');
  if (colon == std::string_view::npos || colon == 0 || !IsAlpha(base[0])) return std::nullopt;
  for (size_t i = 1; i < colon; ++i) {
    const char c = base[i];
    if (!IsAlpha(c) && !IsDigit(c) && c != '+' && c != '-' && c != '.') return std::nullopt;
  }
  std::string_view rest = base.substr(colon + 1);
  if (!rest.starts_with("//")) return std::nullopt;
  rest.remove_prefix(2);
  const size_t authorityEnd = rest.find_first_of("/?#");
  const std::string_view authority = rest.substr(0, authorityEnd);
  if (authority.empty()) return std::nullopt;
  std::string_view path = authorityEnd == std::string_view::npos ? std::string_view() : rest.substr(authorityEnd);
  path = path.substr(0, path.find_first_of("?#"));

  std::string merged;
  if (path.empty()) {
    merged = "/";
  } else {
    // A path that is not empty starts with a slash here, so rfind finds one. "/tool/index" keeps
    // "/tool/" and becomes "/tool/debug/".
    merged = path.substr(0, path.rfind('/') + 1);
  }
  merged += reference;
  return std::string(base.substr(0, colon + 3)) + std::string(authority) + RemoveDotSegments(merged);
}

}  // namespace

std::string ApplicationEnvironmentUtility::GetDebugToolUrl(const ApplicationEnvironment* appEnv) {
  if (!appEnv || !appEnv->GameServer || appEnv->GameServer->GMToolUrl.empty()) return {};
  return ResolvePathReference(appEnv->GameServer->GMToolUrl, kDebugToolPath).value_or(std::string());
}

void ApplicationEnvironmentUtility::OpenDebugToolUrl(const ApplicationEnvironment* /*appEnv*/,
                                                     std::string_view /*userIdString*/) {}

}  // namespace app
