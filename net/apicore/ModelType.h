#pragma once
#include <memory>
#include <string>
#include <typeinfo>

#include "net/apicore/ModelRef.h"
#include "platform/WireReader.h"

namespace ApiCore {

// A reply model type as converters see it: they decode the bytes and feed the events to the
// reading it starts; the reading then gives the model (empty for a reply of null).
class ModelType {
 public:
  class Reading {
   public:
    virtual ~Reading() = default;
    virtual platform::WireReader& Reader() = 0;
    virtual ModelRef Take() = 0;
  };

  template <class T>
  static const ModelType& Of();

  const std::type_info& Type() const { return *type_; }
  std::string Name() const { return TypeName(*type_); }
  std::unique_ptr<Reading> StartReading() const { return start_(); }

 private:
  ModelType(const std::type_info& type, std::unique_ptr<Reading> (*start)()) : type_(&type), start_(start) {}

  template <class T>
  class TypedReading final : public Reading {
   public:
    TypedReading() : reader_(platform::WireReader::Into(model_)) {}
    platform::WireReader& Reader() override { return reader_; }
    ModelRef Take() override { return ModelRef::Of(std::move(model_)); }

   private:
    std::shared_ptr<T> model_;
    platform::WireReader reader_;
  };

  const std::type_info* type_;
  std::unique_ptr<Reading> (*start_)();
};

template <class T>
const ModelType& ModelType::Of() {
  static const ModelType type(typeid(T), [] { return std::unique_ptr<Reading>(new TypedReading<T>()); });
  return type;
}

}  // namespace ApiCore
