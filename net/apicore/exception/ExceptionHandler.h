/*
 * Wraps a delegate as an exception handler, in an untyped form and in one typed by T. The untyped
 * form matches listed types exactly, while the typed one matches by cast and so takes subclasses
 * too. In both, an empty delegate counts as not handled.
 */
#pragma once
#include <functional>
#include <typeindex>
#include <utility>
#include <vector>

#include "net/apicore/exception/IExceptionHandler.h"

namespace ApiCore::Exception {

// ExceptionHandler<> takes a delegate and the exact failure types it serves (none: all);
// ExceptionHandler<T> takes a delegate for T and everything derived from it.
template <class... T>
class ExceptionHandler;

template <>
class ExceptionHandler<> : public IExceptionHandler {
 public:
  explicit ExceptionHandler(std::function<bool(const std::exception&)> handler, std::vector<std::type_index> targets = {})
      : handler_(std::move(handler)), targets_(std::move(targets)) {}

  bool IsAcceptable(const std::exception& exception) override {
    if (targets_.empty()) return true;
    for (const auto& target : targets_) {
      // typeid of the reference gives the thrown object's own class, so listing a base class does
      // not cover the classes derived from it.
      if (target == std::type_index(typeid(exception))) return true;
    }
    return false;
  }
  // Testing handler_ first matters: calling an empty std::function would throw
  // std::bad_function_call out of the handler.
  bool HandleException(const std::exception& exception) override { return handler_ && handler_(exception); }

 private:
  std::function<bool(const std::exception&)> handler_;
  std::vector<std::type_index> targets_;
};

template <class T>
class ExceptionHandler<T> : public IExceptionHandler {
 public:
  explicit ExceptionHandler(std::function<bool(const T&)> handler) : handler_(std::move(handler)) {}

  bool IsAcceptable(const std::exception& exception) override { return dynamic_cast<const T*>(&exception) != nullptr; }
  bool HandleException(const std::exception& exception) override {
    // Cast again rather than relying on an earlier IsAcceptable, so a direct call with another
    // type returns false.
    const T* typed = dynamic_cast<const T*>(&exception);
    return typed && handler_ && handler_(*typed);
  }

 private:
  std::function<bool(const T&)> handler_;
};

}  // namespace ApiCore::Exception
