#include "net/apicore/ApiRequestParameterBuilder.h"

#include <gtest/gtest.h>

#include "net/apicore/Api.h"
#include "net/apicore/exception/ExceptionHandler.h"
#include "net/apicore/exceptions/InvalidRequestParameterException.h"
#include "tests/support/EngineTest.h"
#include "tests/support/StubApiCall.h"

namespace {

using ApiCore::ApiRequestParameterBuilder;
using ApiCore::Object;
using ApiCore::Parameter;
using ApiCore::ParameterType;
using ApiCore::Exceptions::InvalidRequestParameterException;

using PathOnly = testsupport::StubApiCall;

constexpr char kB[] = "b";
constexpr char kC[] = "c";

// Request models of up to three text fields with the given wire names and kinds.
template <ParameterType K1, const char* N1, ParameterType K2 = ParameterType::Form, const char* N2 = kB,
          ParameterType K3 = ParameterType::Form, const char* N3 = kC>
struct Fields3 {
  std::optional<std::string> a, b, c;
  static auto Parameters() {
    return std::make_tuple(Parameter("a", &Fields3::a, {K1, N1}), Parameter("b", &Fields3::b, {K2, N2}),
                           Parameter("c", &Fields3::c, {K3, N3}));
  }
};

constexpr char kMessageX[] = "message[x]";
constexpr char kMessage[] = "message";
constexpr char kABC[] = "a[b][c]";
constexpr char kAEmpty[] = "a[]";
constexpr char kX[] = "x";
constexpr char kPlain[] = "plain";
constexpr char kMK[] = "m[k]";
constexpr char kMJ[] = "m[j]";
constexpr char kMessageName[] = "message[name]";

class ApiRequestParameterBuilderTest : public engine::testing::EngineTest {};

std::string FailureOf(ApiCore::IApi& api, const auto& model) {
  try {
    ApiRequestParameterBuilder builder(api, model);
  } catch (const InvalidRequestParameterException& e) {
    return e.what();
  }
  return "no failure";
}

struct Nested {
  std::optional<std::vector<std::string>> weapon_ids;
  std::optional<int32_t> use_fc;
  std::optional<std::string> name;
  static auto Parameters() {
    return std::make_tuple(Parameter("weapon_ids", &Nested::weapon_ids, {ParameterType::Form, "message[weapon_ids]"}),
                           Parameter("use_fc", &Nested::use_fc, {ParameterType::Form, "message[use_fc]"}),
                           Parameter("name", &Nested::name, {ParameterType::Form, "message[name]"}));
  }
};

TEST_F(ApiRequestParameterBuilderTest, FormNamesWithBracketsFillOneNestedTableInFieldOrder) {
  PathOnly api("/p");
  Nested model{std::vector<std::string>{"w1", "w2"}, 0, std::nullopt};
  ApiRequestParameterBuilder builder(api, model);
  ASSERT_TRUE(builder.Form());
  EXPECT_EQ(builder.Form()->dump(), R"({"message":{"weapon_ids":["w1","w2"],"use_fc":0}})")
      << "an unset field is left out; 0 is sent";
  EXPECT_EQ(builder.Path(), "/p");
  EXPECT_TRUE(builder.Headers().Empty());
}

TEST_F(ApiRequestParameterBuilderTest, ModelWithoutValuesBuildsNothing) {
  PathOnly api("/p", "?q=1");
  ApiRequestParameterBuilder builder(api, Nested{});
  ASSERT_TRUE(builder.Form());
  EXPECT_TRUE(builder.Form()->empty());
  EXPECT_EQ(builder.Path(), "/p");
  EXPECT_EQ(builder.Query(), "?q=1");
}

template <class M>
std::string Outcome(M model) {
  PathOnly api("/p");
  try {
    ApiRequestParameterBuilder builder(api, model);
    return builder.Form()->dump();
  } catch (const InvalidRequestParameterException& e) {
    return e.what();
  }
}

TEST_F(ApiRequestParameterBuilderTest, NestingRules) {
  using F = ParameterType;
  EXPECT_EQ(Outcome(Fields3<F::Form, kMessageX, F::Form, kMessageX>{"A", "B"}), "Duplicate form parameter name : x")
      << "the duplicate is named by its key inside message";
  EXPECT_EQ(Outcome(Fields3<F::Form, kMessage, F::Form, kMessageX>{"A", "B"}), "Conflit form parameter name : message");
  EXPECT_EQ(Outcome(Fields3<F::Form, kABC>{"A"}), R"({"a":{"b][c":"A"}})") << "deeper nesting is not split";
  EXPECT_EQ(Outcome(Fields3<F::Form, kAEmpty>{"A"}), R"({"a[]":"A"})");
  EXPECT_EQ(Outcome(Fields3<F::Form, kX, F::Form, kX>{"A", "B"}), "Duplicate form parameter name : x");
  EXPECT_EQ(Outcome(Fields3<F::Form, kPlain, F::Form, kMK, F::Form, kMJ>{"A", "B", "C"}), R"({"plain":"A","m":{"k":"B","j":"C"}})");
}

struct IdsQuery {
  std::optional<std::vector<int32_t>> ids;
  std::optional<bool> on;
  static auto Parameters() {
    return std::make_tuple(Parameter("ids", &IdsQuery::ids, {ParameterType::Query, "message[ids]"}),
                           Parameter("on", &IdsQuery::on, {ParameterType::Query}));
  }
};

TEST_F(ApiRequestParameterBuilderTest, QueryParametersAreEscapedAndListsRepeat) {
  {
    PathOnly api("/p");
    ApiRequestParameterBuilder builder(api, IdsQuery{std::vector<int32_t>{1, 2, 3}});
    EXPECT_EQ(builder.Query(), "?message%5Bids%5D[]=1&message%5Bids%5D[]=2&message%5Bids%5D[]=3");
    EXPECT_TRUE(builder.Form()->empty());
  }
  {
    PathOnly api("/p");
    ApiRequestParameterBuilder builder(api, IdsQuery{std::nullopt, true});
    EXPECT_EQ(builder.Query(), "?on=True") << "the field's own name when the attribute names none";
  }
  for (const char* base : {"", "?debug=1"}) {
    PathOnly api("/p", base);
    ApiRequestParameterBuilder builder(api, IdsQuery{std::vector<int32_t>{}, false});
    EXPECT_EQ(builder.Query(), std::string(base) + (*base ? "&" : "?") + "on=False") << "an empty list adds no pair";
  }
  {
    PathOnly api("/p", "?debug=1");
    ApiRequestParameterBuilder builder(api, Fields3<ParameterType::Query, kMessageName>{"a b&c=\xC3\xA9/?#"});
    EXPECT_EQ(builder.Query(), "?debug=1&message%5Bname%5D=a%20b%26c%3D%C3%A9%2F%3F%23");
  }
}

struct PathModel {
  std::optional<std::string> id;
  static auto Parameters() { return std::make_tuple(Parameter("id", &PathModel::id, {ParameterType::Path})); }
};
struct CodeModel {
  int32_t code = 1;
  static auto Parameters() { return std::make_tuple(Parameter("code", &CodeModel::code, {ParameterType::Path})); }
};

TEST_F(ApiRequestParameterBuilderTest, PathParametersAreReplacedEscapedOrRefused) {
  {
    PathOnly api("/x/{id}/list/{id}");
    ApiRequestParameterBuilder builder(api, PathModel{"7"});
    EXPECT_EQ(builder.Path(), "/x/7/list/7");
  }
  {
    PathOnly api("/x/{id}/list");
    ApiRequestParameterBuilder builder(api, PathModel{"a b%"});
    EXPECT_EQ(builder.Path(), "/x/a%20b%25/list");
  }
  {
    PathOnly api("/x/{id}/list");
    ApiRequestParameterBuilder builder(api, PathModel{".v1.2"});
    EXPECT_EQ(builder.Path(), "/x/.v1.2/list") << "dots inside a value are no dot segment";
  }
  struct Case {
    std::string path;
    std::optional<std::string> id;
    std::string message;
  };
  const Case refused[] = {
      {"/x/{id}/list", "../admin", "Path parameter would change the path : path = /x/{id}/list, parameter = id"},
      {"/x/{id}/list", "a/b", "Path parameter would change the path : path = /x/{id}/list, parameter = id"},
      {"/x/{id}/list", "a?b=1", "Path parameter would change the path : path = /x/{id}/list, parameter = id"},
      {"/x/{id}/list", "a#b", "Path parameter would change the path : path = /x/{id}/list, parameter = id"},
      {"/x/{id}/list", "a\\b", "Path parameter would change the path : path = /x/{id}/list, parameter = id"},
      {"/decks/{id}/detail", ".", "Path parameter would change the path : path = /decks/{id}/detail, parameter = id"},
      {"/decks/{id}/detail", "", "Path parameter would change the path : path = /decks/{id}/detail, parameter = id"},
      {"/x/{id}/list", std::nullopt, "Unresolved path parameter(s) remains : path = /x/{id}/list"},
      {"/x/{other}/list", "1", "Invalid path parameter : path = /x/{other}/list, parameter = id"},
  };
  for (const auto& c : refused) {
    PathOnly api(c.path);
    EXPECT_EQ(FailureOf(api, PathModel{c.id}), c.message) << c.path << " " << c.id.value_or("-");
  }
  PathOnly api("/x/{id}/list");
  EXPECT_EQ(FailureOf(api, CodeModel{}), "Invalid path parameter : path = /x/{id}/list, parameter = code");
}

struct HeaderModel {
  std::optional<std::string> name;
  int32_t count = 42;
  std::optional<std::vector<int32_t>> list;
  static auto Parameters() {
    return std::make_tuple(Parameter("name", &HeaderModel::name, {ParameterType::Header, "X-Name"}),
                           Parameter("count", &HeaderModel::count, {ParameterType::Header, "X-Count"}),
                           Parameter("list", &HeaderModel::list, {ParameterType::Header, "X-List"}));
  }
};

TEST_F(ApiRequestParameterBuilderTest, HeadersTakeTheValueTextAndRefuseLists) {
  {
    PathOnly api("/p");
    ApiRequestParameterBuilder builder(api, HeaderModel{"v"});
    EXPECT_EQ(builder.Headers().Get("X-Name"), "v");
    EXPECT_EQ(builder.Headers().Get("X-Count"), "42");
  }
  PathOnly api("/p");
  EXPECT_EQ(FailureOf(api, HeaderModel{{}, 1, std::vector<int32_t>{1}}), "Header parameter must be one value : X-List");
  for (std::string value : {std::string("v\r\nX-Admin: 1"), std::string("v\n"), std::string("v\r"), std::string("v\0w", 3)}) {
    PathOnly call("/p");
    EXPECT_EQ(FailureOf(call, HeaderModel{value}), "Header parameter holds a line break or NUL : X-Name") << value;
  }
}

TEST_F(ApiRequestParameterBuilderTest, AnAcceptedFailureLeavesNoForm) {
  ApiCore::Api<>::AddExceptionHandler(std::make_shared<ApiCore::Exception::ExceptionHandler<>>([](const std::exception&) { return true; }));
  PathOnly api("/x/{id}/list");
  ApiRequestParameterBuilder builder(api, PathModel{});
  EXPECT_FALSE(builder.Form()) << "an unresolved placeholder must not leave a form to send";
  EXPECT_EQ(ApiCore::Api<>::GetLastError(), "Unresolved path parameter(s) remains : path = /x/{id}/list");
}

}  // namespace
