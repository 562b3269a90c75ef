#pragma once
#include <memory>

namespace ApiCore {

class ApiBase;
class IApi;

// A reference to a call that failures and handlers keep: it turns empty once the call is
// gone, so a dialog answered late cannot reach a destroyed call.
class ApiRef {
 public:
  struct Link {
    ApiBase* call = nullptr;
  };

  ApiRef() = default;
  explicit ApiRef(std::shared_ptr<Link> link) : link_(std::move(link)) {}
  // The reference of a call (empty for an IApi that is not a framework call).
  static ApiRef Of(const IApi& call);

  ApiBase* Get() const { return link_ ? link_->call : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  ApiBase* operator->() const { return Get(); }

 private:
  std::shared_ptr<Link> link_;
};

}  // namespace ApiCore
