#include "net/apicore/ApiRequestParameterBuilder.h"

#include <gtest/gtest.h>

#include "net/apicore/Api.h"
#include "net/apicore/exception/ExceptionHandler.h"
#include "net/apicore/exceptions/InvalidRequestParameterException.h"
#include "tests/support/EngineTest.h"

namespace {

using ApiCore::ApiRequestParameterBuilder;
using ApiCore::Object;
using ApiCore::Parameter;
using ApiCore::ParameterType;
using ApiCore::Exceptions::InvalidRequestParameterException;

// Just what the builder reads of a call: its path and query.
class PathOnly : public ApiCore::IApi {
 public:
  PathOnly(std::string path, std::string query = {}) : path_(std::move(path)), query_(std::move(query)) {}
  const std::string& Method() const override { return empty_; }
  ApiCore::ModelRef Parameters() override { return {}; }
  const std::string& Path() const override { return path_; }
  ApiCore::StringTable& Headers() override { return headers_; }
  const ApiCore::StringTable& Headers() const override { return headers_; }
  const std::string& Query() const override { return query_; }
  const ApiCore::FormTable& Form() const override { return form_; }
  ApiCore::StringTable ResponseHeaders() const override { return {}; }
  const std::string& Accept() const override { return empty_; }

 private:
  std::string path_, query_, empty_;
  ApiCore::StringTable headers_;
  ApiCore::FormTable form_ = ApiCore::FormTable::object();
};

// A request model whose fields are given per test.
struct Model {
  std::optional<std::string> a, b, c;
  std::optional<int32_t> n;
  std::optional<std::vector<int32_t>> list;
  std::optional<bool> flag;
  static inline std::vector<std::pair<std::string, ApiCore::ParameterAttribute>> layout;
  static auto Parameters() {
    auto at = [](size_t i) { return i < layout.size() ? layout[i] : std::pair<std::string, ApiCore::ParameterAttribute>{"unused", {}}; };
    return std::make_tuple(Parameter("a", &Model::a, at(0).second), Parameter("b", &Model::b, at(1).second),
                           Parameter("c", &Model::c, at(2).second), Parameter("n", &Model::n, at(3).second),
                           Parameter("list", &Model::list, at(4).second), Parameter("flag", &Model::flag, at(5).second));
  }
};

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

TEST_F(ApiRequestParameterBuilderTest, NestingRules) {
  struct Case {
    std::vector<std::pair<std::string, ApiCore::ParameterAttribute>> layout;
    std::string expected;  // the form, or the failure message
  };
  auto form = [](std::string name) { return std::pair<std::string, ApiCore::ParameterAttribute>{"", {ParameterType::Form, std::move(name)}}; };
  const Case cases[] = {
      {{form("message[x]"), form("message[x]")}, "Duplicate form parameter name : x"},
      {{form("message"), form("message[x]")}, "Conflit form parameter name : message"},
      {{form("a[b][c]")}, R"({"a":{"b][c":"A"}})"},
      {{form("a[]")}, R"({"a[]":"A"})"},
      {{form("x"), form("x")}, "Duplicate form parameter name : x"},
      {{form("plain"), form("m[k]"), form("m[j]")}, R"({"plain":"A","m":{"k":"B","j":"C"}})"},
  };
  for (const auto& c : cases) {
    Model::layout = c.layout;
    Model model{"A", "B", "C"};
    if (c.layout.size() < 3) model.c.reset();
    if (c.layout.size() < 2) model.b.reset();
    PathOnly api("/p");
    std::string outcome;
    try {
      ApiRequestParameterBuilder builder(api, model);
      outcome = builder.Form()->dump();
    } catch (const InvalidRequestParameterException& e) {
      outcome = e.what();
    }
    EXPECT_EQ(outcome, c.expected) << c.layout[0].second.Name();
  }
  Model::layout.clear();
}

TEST_F(ApiRequestParameterBuilderTest, QueryParametersAreEscapedAndListsRepeat) {
  Model::layout = {{"", {ParameterType::Query, "message[name]"}}, {"", {}}, {"", {}}, {"", {}}, {"", {ParameterType::Query, "message[ids]"}},
                   {"", {ParameterType::Query, "on"}}};
  struct Case {
    std::string startQuery;
    Model model;
    std::string expected;
  };
  const Case cases[] = {
      {"", Model{std::nullopt, {}, {}, {}, std::vector<int32_t>{1, 2, 3}}, "?message%5Bids%5D[]=1&message%5Bids%5D[]=2&message%5Bids%5D[]=3"},
      {"?debug=1", Model{"a b&c=é/?#", {}, {}, {}, std::nullopt}, "?debug=1&message%5Bname%5D=a%20b%26c%3D%C3%A9%2F%3F%23"},
      {"", Model{{}, {}, {}, {}, {}, true}, "?on=True"},
  };
  for (const auto& c : cases) {
    PathOnly api("/p", c.startQuery);
    ApiRequestParameterBuilder builder(api, c.model);
    EXPECT_EQ(builder.Query(), c.expected);
    EXPECT_TRUE(builder.Form()->empty());
  }
  Model::layout.clear();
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

TEST_F(ApiRequestParameterBuilderTest, HeadersTakeTheValueTextAndRefuseLists) {
  Model::layout = {{"", {ParameterType::Header, "X-Name"}}, {"", {}}, {"", {}}, {"", {ParameterType::Header, "X-Count"}},
                   {"", {ParameterType::Header, "X-List"}}};
  {
    PathOnly api("/p");
    ApiRequestParameterBuilder builder(api, Model{"v", {}, {}, 42});
    EXPECT_EQ(builder.Headers().Get("X-Name"), "v");
    EXPECT_EQ(builder.Headers().Get("X-Count"), "42");
  }
  PathOnly api("/p");
  EXPECT_EQ(FailureOf(api, Model{{}, {}, {}, {}, std::vector<int32_t>{1}}), "Header parameter must be one value : X-List");
  Model::layout.clear();
}

TEST_F(ApiRequestParameterBuilderTest, AnAcceptedFailureLeavesNoForm) {
  ApiCore::Api<>::AddExceptionHandler(std::make_shared<ApiCore::Exception::ExceptionHandler<>>([](const std::exception&) { return true; }));
  PathOnly api("/x/{id}/list");
  ApiRequestParameterBuilder builder(api, PathModel{});
  EXPECT_FALSE(builder.Form()) << "an unresolved placeholder must not leave a form to send";
  EXPECT_EQ(ApiCore::Api<>::GetLastError(), "Unresolved path parameter(s) remains : path = /x/{id}/list");
}

}  // namespace
