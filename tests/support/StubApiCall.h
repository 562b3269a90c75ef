#pragma once
// Just what the request code reads of a call: its method, path and query. Header-only, so the
// fuzz targets can use it without linking the test support library.
#include <string>
#include <utility>

#include "net/apicore/IApi.h"

namespace testsupport {

class StubApiCall : public ApiCore::IApi {
 public:
  explicit StubApiCall(std::string path = "/", std::string query = {}, std::string method = "POST")
      : method_(std::move(method)), path_(std::move(path)), query_(std::move(query)) {}
  const std::string& Method() const override { return method_; }
  ApiCore::ModelRef Parameters() override { return {}; }
  const std::string& Path() const override { return path_; }
  ApiCore::StringTable& Headers() override { return headers_; }
  const ApiCore::StringTable& Headers() const override { return headers_; }
  const std::string& Query() const override { return query_; }
  const ApiCore::FormTable& Form() const override { return form_; }
  ApiCore::StringTable ResponseHeaders() const override { return ApiCore::StringTable(); }
  const std::string& Accept() const override { return accept_; }

 private:
  std::string method_;
  std::string path_, query_, accept_;
  ApiCore::StringTable headers_;
  ApiCore::FormTable form_ = ApiCore::FormTable::object();
};

}  // namespace testsupport
