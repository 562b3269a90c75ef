/*
 * Checks that the debug tool address is "debug/" resolved as a relative reference against the
 * server's tool address, and that an address which cannot serve as a base gives an empty string.
 */
#include "app/ApplicationEnvironmentUtility.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using app::ApplicationEnvironment;
using app::ApplicationEnvironmentUtility;

ApplicationEnvironment WithToolUrl(std::string url) {
  ApplicationEnvironment env;
  // A default record has no server; emplace creates one and returns it, so its address can be set
  // at once.
  env.GameServer.emplace().GMToolUrl = std::move(url);
  return env;
}

// Whatever follows the last slash of the path is replaced, so /gmtool gives /debug/ but /gmtool/
// gives /gmtool/debug/. Query and fragment are dropped, dot segments are folded (/a/./b/../c/
// becomes /a/c/), and user and port stay.
TEST(ApplicationEnvironmentUtilityTest, DebugToolUrlResolvesAgainstTheToolAddress) {
  const std::pair<const char*, const char*> cases[] = {
      {"http://127.0.0.1:8080/gmtool/", "http://127.0.0.1:8080/gmtool/debug/"},
      {"http://127.0.0.1:8080/gmtool", "http://127.0.0.1:8080/debug/"},
      {"https://tool.test/a/b/index.html", "https://tool.test/a/b/debug/"},
      {"https://tool.test", "https://tool.test/debug/"},
      {"https://tool.test/", "https://tool.test/debug/"},
      {"https://tool.test?x=1", "https://tool.test/debug/"},
      {"https://tool.test/gm/?session=1#top", "https://tool.test/gm/debug/"},
      {"https://tool.test/gm#frag", "https://tool.test/debug/"},
      {"https://tool.test/a/./b/../c/", "https://tool.test/a/c/debug/"},
      {"https://tool.test/../x", "https://tool.test/debug/"},
      {"https://user@tool.test:8443/gm/", "https://user@tool.test:8443/gm/debug/"},
  };
  for (const auto& [base, expected] : cases) {
    const ApplicationEnvironment env = WithToolUrl(base);
    EXPECT_EQ(ApplicationEnvironmentUtility::GetDebugToolUrl(&env), expected) << base;
  }
}

TEST(ApplicationEnvironmentUtilityTest, DebugToolUrlIsEmptyWithoutAUsableAddress) {
  EXPECT_EQ(ApplicationEnvironmentUtility::GetDebugToolUrl(nullptr), "");
  const ApplicationEnvironment noServer;
  EXPECT_EQ(ApplicationEnvironmentUtility::GetDebugToolUrl(&noServer), "");
  // The first three have no scheme, the next two no host. The last two fail on the scheme itself,
  // which must not be empty and must start with a letter.
  for (const char* base : {"", "gmtool/", "/gmtool/", "http:/gmtool/", "http:///gmtool/", "1http://x/", "://x/"}) {
    const ApplicationEnvironment env = WithToolUrl(base);
    EXPECT_EQ(ApplicationEnvironmentUtility::GetDebugToolUrl(&env), "") << base;
  }
}

}  // namespace
