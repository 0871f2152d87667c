#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "foundation/kalvor_object.h"

namespace kalvor {

/// Named objects and further collections, each listed under its stream name.
class TCollection : public TKalvorObject {
 public:
  /// The stream name is "Collection:", the name and a running number.
  explicit TCollection(std::string_view name = {});

  std::string_view ClassName() const override { return "TCollection"; }

  const TStringList<std::shared_ptr<TKalvorObject>>& Entries() const { return entries_; }
  void Add(std::shared_ptr<TKalvorObject> object);
  void DeleteObject(const TKalvorObject& object);
  /// Takes over the entries of another list in place of its own.
  void Assign(const TStringList<std::shared_ptr<TKalvorObject>>& entries) { entries_ = entries; }

  /// The entries are stored too; their classes must be in the class list.
  void ReadData(TBlockStream& stream) override;
  void Store(TBlockStream& stream) const override;

 private:
  TStringList<std::shared_ptr<TKalvorObject>> entries_;
};

/// A class whose objects can be read from a stream, where its id precedes each.
struct StreamClass {
  uint16_t id;
  std::shared_ptr<TKalvorObject> (*create)();
};

/// The classes by name.
extern TStringList<StreamClass> ClassList;

template <class T>
void RegisterStreamClass(std::string_view className, uint16_t id) {
  ClassList.Add(className, {id, []() -> std::shared_ptr<TKalvorObject> { return std::make_shared<T>(); }});
}

}  // namespace kalvor
