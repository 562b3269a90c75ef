#pragma once
#include <functional>
#include <optional>
#include <string>

#include "net/apicore/IApi.h"
#include "net/apicore/IApiRequestParameterBuilder.h"
#include "net/apicore/ParameterAttribute.h"
#include "net/apicore/StringTable.h"

namespace ApiCore {

// Walks a request model once and gives the call's path, extra headers, query and form.
// A failure goes to the exception handlers; when one accepts it, Form() stays empty.
//
// Safe forms: path and query values are percent-encoded (UTF-8; letters, digits and "-._~"
// stay); a path value holding "/", "\", "?", "#" or "..", or one that is empty or ".", would
// change the path and is refused, as is a header value holding CR, LF or NUL, and a list where
// one text is wanted (a path or header value).
class ApiRequestParameterBuilder : public IApiRequestParameterBuilder {
 public:
  template <RequestModel T>
  ApiRequestParameterBuilder(IApi& api, const T& requestParameter) : path_(api.Path()), query_(api.Query()), api_(&api) {
    Build([&] {
      ForEachParameter(requestParameter, [&](std::string_view fieldName, const ParameterAttribute* attribute, const Object& value) {
        if (value.is_null()) return;
        (attribute ? *attribute : ParameterAttribute()).Apply(*this, std::string(fieldName), value);
      });
    });
  }

  const std::string& Path() const { return path_; }
  const StringTable& Headers() const { return headers_; }
  const std::string& Query() const { return query_; }
  // The form fields; none when the build failed.
  const std::optional<FormTable>& Form() const { return form_; }

  void SetPathParameter(const std::string& name, const Object& value) override;
  void AddHeader(const std::string& name, const Object& value) override;
  void AddQueryParameter(const std::string& name, const Object& value) override;
  void AddFormField(const std::string& name, const Object& value) override;

  // The form-value escaping used for query names and values, and path values.
  static std::string Escape(std::string_view text);
  // A value's text: text as it stands, integers in decimal, bool as "True"/"False".
  static std::string ValueText(const Object& value);

 private:
  void Build(const std::function<void()>& walk);
  void AddNested(FormTable& table, const std::string& name, const Object& value);
  void Store(FormTable& table, const std::string& name, const Object& value);

  std::string path_;
  StringTable headers_;
  std::string query_;
  std::optional<FormTable> form_;
  IApi* api_;
  FormTable building_ = FormTable::object();
};

}  // namespace ApiCore
