/*
 * Filters failures by category and call class, then routes them to a handler method typed for the
 * failure. IsAcceptable applies the optional usage filter, and HandleException narrows the
 * exception step by step from std::exception to ApiException to T. A failed cast at either step
 * returns false, meaning not handled. Passing the filter therefore does not promise that the typed
 * method runs.
 */
#pragma once
#include <optional>
#include <type_traits>
#include <typeinfo>

#include "net/apicore/exception/ApiException.h"
#include "net/apicore/exception/ClientException.h"
#include "net/apicore/exception/IExceptionHandler.h"
#include "net/apicore/exception/ProtocolException.h"
#include "net/apicore/exception/ServerException.h"

namespace ApiCore::Exception {

// Which failures a handler class is meant for: a category, and optionally one call class.
struct ApiExceptionHandlerUsageAttribute {
  // With None no flag can be shared, so a usage left at its default accepts nothing.
  ExceptionCategory category = ExceptionCategory::None;
  const std::type_info* api = nullptr;

  bool Test(const ApiException& exception) const {
    // One common bit is enough: a Client failure (3) tested against Protocol (1) gives 3 & 1 = 1
    // and passes, and the later cast to ProtocolException turns it away.
    if (!SharesFlags(exception.Category(), category)) return false;
    // Compares the exact class, so a call class derived from the named one does not match; a
    // failure that names no class matches only when api is null.
    return !api || (exception.ApiType() && *exception.ApiType() == *api);
  }
};

// ApiExceptionHandler<> serves ApiExceptions; ApiExceptionHandler<T> those of type T.
template <class... T>
class ApiExceptionHandler;

template <>
class ApiExceptionHandler<> : public IExceptionHandler {
 public:
  bool IsAcceptable(const std::exception& exception) override {
    // Without a usage even exceptions that are not ApiExceptions are accepted, though
    // HandleException then returns false for them.
    if (!usage_) return true;
    const auto* api = dynamic_cast<const ApiException*>(&exception);
    return api && usage_->Test(*api);
  }
  bool HandleException(const std::exception& exception) override {
    const auto* api = dynamic_cast<const ApiException*>(&exception);
    return api && HandleException(*api);
  }
  virtual bool HandleException(const ApiException& exception) = 0;

  const std::optional<ApiExceptionHandlerUsageAttribute>& Usage() const { return usage_; }

 protected:
  explicit ApiExceptionHandler(std::optional<ApiExceptionHandlerUsageAttribute> usage = std::nullopt) : usage_(usage) {}

 private:
  std::optional<ApiExceptionHandlerUsageAttribute> usage_;
};

template <class T>
class ApiExceptionHandler<T> : public ApiExceptionHandler<> {
  // T must be a strict subclass: with ApiException itself, the final override and the pure virtual
  // below would have the same signature.
  static_assert(std::is_base_of_v<ApiException, T> && !std::is_same_v<ApiException, T>);

 public:
  using ApiExceptionHandler<>::HandleException;
  // Final, so that subclasses implement only the T overload. The call below picks that overload
  // because *typed is a const T.
  bool HandleException(const ApiException& exception) final {
    const T* typed = dynamic_cast<const T*>(&exception);
    return typed && HandleException(*typed);
  }
  virtual bool HandleException(const T& exception) = 0;

 protected:
  using ApiExceptionHandler<>::ApiExceptionHandler;
};

// Bases of the game's handlers.
class GlobalExceptionHandler : public ApiExceptionHandler<> {
 protected:
  // All (255) covers the bits of Protocol, Server and Client, so only a failure of category None
  // is refused.
  GlobalExceptionHandler() : ApiExceptionHandler<>(ApiExceptionHandlerUsageAttribute{ExceptionCategory::All}) {}
};

class ProtocolExceptionHandler : public ApiExceptionHandler<ProtocolException> {
 protected:
  ProtocolExceptionHandler() : ApiExceptionHandler<ProtocolException>(ApiExceptionHandlerUsageAttribute{ExceptionCategory::Protocol}) {}
};

class ServerExceptionHandler : public ApiExceptionHandler<ServerException> {
 protected:
  ServerExceptionHandler() : ApiExceptionHandler<ServerException>(ApiExceptionHandlerUsageAttribute{ExceptionCategory::Server}) {}
};

class ClientExceptionHandler : public ApiExceptionHandler<ClientException> {
 protected:
  // Client (3) also lets Protocol (1) and Server (2) failures through the filter; the cast to
  // ClientException then returns false for them.
  ClientExceptionHandler() : ApiExceptionHandler<ClientException>(ApiExceptionHandlerUsageAttribute{ExceptionCategory::Client}) {}
};

}  // namespace ApiCore::Exception
