#include <gtest/gtest.h>

#include <string>

#include "net/apicore/SystemExceptions.h"
#include "net/apicore/exceptions/SerializationException.h"
#include "net/gameserver/CustomTextHtmlConverter.h"
#include "net/gameserver/CustomTextPlainConverter.h"
#include "net/gameserver/OxaLocalDebugOptions.h"
#include "net/models/CommonResponse.h"
#include "tests/net/TestCalls.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Ostrel::Network::Converters;

class TextConvertersTest : public engine::testing::EngineTest {};

TEST_F(TextConvertersTest, TextRepliesAlwaysFailNamingTheirContentType) {
  nettest::Status call;
  CustomTextHtmlConverter html;
  CustomTextPlainConverter plain;
  struct Case {
    CustomTextConverter* converter;
    std::string contentType;
    std::string extension;
  };
  const std::string body = "<html>maintenance</html>";
  for (const Case& c : {Case{&html, "text/html", ".html"}, Case{&plain, "text/plain", ".txt"}}) {
    EXPECT_EQ(c.converter->ContentType(), c.contentType);
    EXPECT_EQ(c.converter->FileExtension(), c.extension);
    try {
      c.converter->DeserializeObject(call, ApiCore::Bytes(body.begin(), body.end()),
                                     ApiCore::ModelType::Of<Ostrel::Network::Models::CommonResponse<>>());
      ADD_FAILURE() << c.contentType << " must not convert";
    } catch (const ApiCore::Exceptions::SerializationException& e) {
      EXPECT_EQ(std::string(e.what()), "サポート外のContent-Typeです。" + c.contentType);
      EXPECT_EQ(e.GetApi(), &call);
    }
    EXPECT_THROW(c.converter->SerializeObject(call, ApiCore::Object::object()), ApiCore::NotImplementedException);
  }
}

TEST_F(TextConvertersTest, DebugOptionsAreTheSetAssetOrAnEmptyOne) {
  using Ostrel::Network::OxaLocalDebugOptions;
  OxaLocalDebugOptions* made = OxaLocalDebugOptions::Instance();
  ASSERT_TRUE(made);
  EXPECT_FALSE(made->isLocalDebug);
  EXPECT_TRUE(made->debugUserId.empty());
  EXPECT_EQ(OxaLocalDebugOptions::Instance(), made);

  OxaLocalDebugOptions set;
  set.isLocalDebug = true;
  OxaLocalDebugOptions::SetInstance(&set);
  EXPECT_EQ(OxaLocalDebugOptions::Instance(), &set);
}

}  // namespace
