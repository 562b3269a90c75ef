/*
 * Posts forms through the request component to a scripted server and checks what was sent and
 * which tagged values came back. Post runs one request to its end, and the results arrive in the
 * shared list, which starts with a marker entry so that a test can tell a replaced list from one
 * left alone. The last test feeds reply texts straight to the extraction function, without a
 * server.
 */
#include <memory>
#include <string>
#include <vector>

#include "tests/ui/library/KpNetworkFixture.h"
#include "ui/library/KpWebRequest.h"

namespace {

using Kp::KpWebRequest;
using test_support::ScriptedReply;
using Values = std::vector<std::string>;

class KpWebRequestTest : public kptest::KpNetworkTest {
 protected:
  void SetUp() override {
    KpNetworkTest::SetUp();
    web = host->AddComponent<KpWebRequest>();
    web->SetHeaderPath(server.BaseUrl() + "/app/");
    values = std::make_shared<Values>(Values{"untouched"});
  }
  // The result says that the routine ended, not that the request succeeded: it is true for failed
  // and refused requests too, so tests must look at the list or the request count.
  bool Post(std::string url, std::optional<KpWebRequest::Form> form = std::nullopt) {
    return RunToEnd(*web, web->Request(values, std::move(url), std::move(form)));
  }
  KpWebRequest* web = nullptr;
  std::shared_ptr<Values> values;
};

TEST_F(KpWebRequestTest, WithoutParametersItPostsOneEmptyDummyFieldAndCollectsTheTaggedValues) {
  server.Script("/app/save", ScriptedReply::Raw("ok QUBREN_RETURN_VAL()mid QUBREN_RETURN_VAL(42) end", "text/html"));
  ASSERT_TRUE(Post("save"));
  ASSERT_EQ(server.RequestCount(), 1u);
  const auto request = server.Requests()[0];
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.body, "Dummy=");
  EXPECT_EQ(request.Header("Content-Type"), "application/x-www-form-urlencoded");
  // The marker is gone, so found values replace the list rather than extend it, and an empty tag
  // still counts as a value.
  EXPECT_EQ(*values, (Values{"", "42"}));
  EXPECT_EQ(KpWebRequest::Instance(), web);
}

TEST_F(KpWebRequestTest, FieldsGoInTheirOrderFormEncoded) {
  server.Script("/app/save", ScriptedReply::Raw("QUBREN_RETURN_VAL(done)", "text/html"));
  ASSERT_TRUE(Post("save", KpWebRequest::Form{{"z", "a b&c"}, {"a", "\xC3\xA9/="}}));
  // Form encoding writes the space as "+", and "z" stays ahead of "a" because fields are not
  // sorted.
  EXPECT_EQ(server.Requests()[0].body, "z=a+b%26c&a=%C3%A9%2F%3D");
  EXPECT_EQ(*values, (Values{"done"}));
  ASSERT_TRUE(Post("save", KpWebRequest::Form{}));
  EXPECT_EQ(server.Requests()[1].body, "Dummy=");
}

TEST_F(KpWebRequestTest, FailuresLeaveTheListAsItWas) {
  // The body holds a valid tag, so only the status 500 keeps "x" out of the list.
  server.Script("/app/a", ScriptedReply::Raw("QUBREN_RETURN_VAL(x)", "text/html", 500));
  server.Script("/app/b", ScriptedReply::Raw("", "text/html"));
  server.Script("/app/c", ScriptedReply::Dropped());
  // One byte over the limit is the smallest reply that must be dropped.
  server.Script("/app/d", ScriptedReply::Raw(std::string(Kp::KpWebTransfer::kMaxReplyBytes + 1, 'x'), "text/html"));
  for (const char* path : {"a", "b", "c", "d", "missing"}) {
    SCOPED_TRACE(path);
    ASSERT_TRUE(Post(path));
    EXPECT_EQ(*values, (Values{"untouched"}));
  }
  // Five requests for five paths: each one reached the server, and none was repeated after
  // failing.
  EXPECT_EQ(server.RequestCount(), 5u);
}

TEST_F(KpWebRequestTest, APrefixThatIsNotHttpsOrAnAddressThatLeavesItsHostSendsNothing) {
  // Without a closing slash the argument runs on into the host: ".evil.test" would extend its
  // name, and "@evil.test" would turn the prefix into user information before another host.
  // Loopback http is still allowed here, so that is not what stops these two.
  web->SetHeaderPath(server.BaseUrl());
  ASSERT_TRUE(Post(".evil.test/app/save"));
  ASSERT_TRUE(Post("@evil.test/app/save"));
  Kp::KpWebTransfer::SetLoopbackHttpAllowedForTests(false);
  web->SetHeaderPath(server.BaseUrl() + "/app/");
  ASSERT_TRUE(Post("save"));
  web->SetHeaderPath("");
  ASSERT_TRUE(Post(server.BaseUrl() + "/app/save"));
  EXPECT_EQ(server.RequestCount(), 0u);
  EXPECT_EQ(*values, (Values{"untouched"}));
  EXPECT_TRUE(Kp::KpWebTransfer::IsAllowedAddress("https://docs.example.test/x"));
  EXPECT_FALSE(Kp::KpWebTransfer::IsAllowedAddress("http://127.0.0.1/"));
}

TEST(KpReturnValuesTest, TaggedValuesAreTakenInReplyOrder) {
  struct Case {
    const char* reply;
    Values values;
  };
  // In the removal case, taking out the inner tag with "in" joins "QUBREN_RETURN_" to "VAL(out)",
  // and the new tag is found next. The tag is matched exactly, so lower case or a space before "("
  // gives nothing.
  const Case cases[] = {
      {"", {}},
      {"no tags here", {}},
      {"QUBREN_RETURN_VAL()QUBREN_RETURN_VAL(b)", {"", "b"}},
      {"a QUBREN_RETURN_VAL(1) b QUBREN_RETURN_VAL(2", {"1"}},           // no ")" ends it
      {"QUBREN_RETURN_VAL(x(y)z)", {"x(y"}},                              // up to the first ")"
      {"QUBREN_RETURN_QUBREN_RETURN_VAL(in)VAL(out)", {"in", "out"}},     // formed by a removal
      {"QUBREN_RETURN_VAL(QUBREN_RETURN_VAL(v))", {"QUBREN_RETURN_VAL(v"}},
      {"quben_return_val(x) QUBREN_RETURN_VAL (y)", {}},
      {"QUBREN_RETURN_VAL(\xE3\x81\x82)", {"\xE3\x81\x82"}},
  };
  for (const auto& c : cases) EXPECT_EQ(KpWebRequest::ExtractReturnValues(c.reply), c.values) << c.reply;
}

}  // namespace
