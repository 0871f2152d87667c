/*
 * Keeps named objects and turns them into bytes and back. Each entry is stored as the id of its
 * class followed by its own data; reading looks up that id in the class list, creates an empty
 * object and lets it load itself. Classes must therefore be registered before either direction is
 * used.
 */
#include "foundation/collection.h"

#include <algorithm>

#include "foundation/block_stream.h"
#include "foundation/error.h"

namespace kalvor {
KALVOR_UNIT("SIMUTILS");

namespace {

int CollectionsMade = 0;

const StreamClass& ClassWithId(int32_t id) {
  const auto entry = std::ranges::find_if(ClassList, [id](const auto& listed) { return listed.object.id == id; });
  return ClassList[static_cast<int>(entry - ClassList.begin())].object;
}

}  // namespace

TStringList<StreamClass> ClassList;

TCollection::TCollection(std::string_view name) {
  // The number counts all collections made, whatever their name: if the third is called "Gas", it
  // becomes "Collection:Gas3".
  GetIdentity().StreamName = Format("Collection:%s%d", name, ++CollectionsMade).substr(0, kStreamNameLength);
}

void TCollection::Add(std::shared_ptr<TKalvorObject> object) {
  // The name is taken first because the next line moves the object away.
  const std::string name = object->StreamName();
  entries_.Add(name, std::move(object));
}

void TCollection::DeleteObject(const TKalvorObject& object) {
  // Compares addresses, so another object with the same name stays.
  entries_.DeleteIf([&object](const auto& entry) { return entry.get() == &object; });
}

void TCollection::Store(TBlockStream& stream) const {
  KALVOR_ROUTINE("TCollection.Store");
  TKalvorObject::Store(stream);
  stream.WriteValue<int32_t>(entries_.Count());
  for (const auto& [name, object] : entries_) {
    // The id is widened to 32 bits here, and ReadData must read it with that same width.
    stream.WriteValue<int32_t>(ClassList[ClassList.IndexOf(object->ClassName())].object.id);
    object->Store(stream);
  }
}

void TCollection::ReadData(TBlockStream& stream) {
  KALVOR_ROUTINE("TCollection.ReadData");
  TKalvorObject::ReadData(stream);
  entries_.Clear();
  for (auto unread = stream.ReadValue<int32_t>(); unread > 0; --unread) {
    auto object = ClassWithId(stream.ReadValue<int32_t>()).create();
    object->Load(stream);
    Add(std::move(object));
  }
}

}  // namespace kalvor
