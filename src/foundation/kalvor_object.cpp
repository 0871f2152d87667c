/*
 * Gives model objects their names, links, access modes and actions. All of this sits in an
 * Identity that is allocated on first need, so read-only methods must test identity_ before they
 * use it. SetKalvorName enters an object in the global ObjectNameList, RetrieveLinkedObject finds
 * it there, and the destructor takes it out through Unlist. SetSetMode decides which list of
 * actions SetAction consults, so the mode has to be set before the action.
 */
#include "foundation/kalvor_object.h"

#include <algorithm>

#include "foundation/block_stream.h"
#include "foundation/error.h"
#include "foundation/scalar.h"
#include "foundation/scoped_value.h"

namespace kalvor {
KALVOR_UNIT("SIMUTILS");

namespace {

constexpr size_t kMostNames = 10;

// The cut applies to the joined text, so long names that differ only near their end can give the
// same stream name.
std::string MakeStreamName(std::string_view className, std::string_view name) {
  return std::string(className).append("_").append(name).substr(0, kStreamNameLength);
}

bool Allows(const std::vector<std::string>& actions, std::string_view action) {
  return std::ranges::any_of(actions, [action](std::string_view entry) {
    // An entry "RUN=start" allows the action "RUN"; an entry without "=" allows nothing.
    const size_t separator = entry.find('=');
    return separator != std::string_view::npos && SameText(entry.substr(0, separator), action);
  });
}

}  // namespace

TStringList<TKalvorObject*> ObjectNameList;

void CheckNamesList(std::span<const std::string_view> names, std::string_view methodName, bool allowDuplicates) {
  KALVOR_ROUTINE("CheckNamesList");
  const auto refusal = [methodName](std::string_view reason) {
    return std::invalid_argument(Format("\rERROR IN METHOD: %s\r%s", methodName, reason));
  };
  if (names.empty()) throw refusal("No Names given.");
  if (names.size() > kMostNames) throw refusal(Format("To many names given(>10); number given = %d", names.size()));
  for (const std::string_view name : names) {
    if (ObjectNameList.IndexOf(name) < 0) continue;
    throw std::invalid_argument(Format("\rERROR IN METHOD:  %s\rObject Named: %s already exists.", methodName, name));
  }
  if (allowDuplicates) return;
  for (const std::string_view name : names) {
    // Both sides are trimmed, so "A" and " A " count as the same name and are refused.
    if (std::ranges::count(names, Trim(name), Trim) == 1) continue;
    throw refusal(Format("Name: %s is appearing more then once in the names list.", name));
  }
}

// Calling this on a plain object costs an allocation, and from then on its destructor searches the
// name list.
TKalvorObject::Identity& TKalvorObject::GetIdentity() {
  if (!identity_) identity_ = std::make_unique<Identity>();
  return *identity_;
}

void TKalvorObject::Init(std::string_view name) {
  // Returning before GetIdentity keeps an unnamed object free of heap memory.
  if (name.empty()) return;
  KALVOR_ROUTINE("TCollObject.Init");
  Identity& self = GetIdentity();
  self.StreamName = MakeStreamName(ClassName(), name);
  self.NamedAtConstruction = true;
}

std::string TKalvorObject::StreamName() const {
  // An Identity can exist without a stream name, for instance after a link, so both are tested.
  const bool named = identity_ && !identity_->StreamName.empty();
  return named ? identity_->StreamName : MakeStreamName(ClassName(), "[unnamed]");
}

void TKalvorObject::SetKalvorName(std::string_view name) {
  KALVOR_ROUTINE("TKalvorObject.SetKalvorName");
  Identity& self = GetIdentity();
  // The default name is taken as it stands; only a given name goes through NormalName.
  self.KalvorName = name.empty() ? self.DefaultName : NormalName(name);
  // If the name is taken and overwriting is not forbidden, the object bears the name but the list
  // keeps its first holder, which is the one RetrieveLinkedObject finds.
  if (ObjectNameList.IndexOf(self.KalvorName) < 0) {
    ObjectNameList.Add(self.KalvorName, this);
  } else if (self.OverwriteForbidden) {
    throw ESimError("ERROR IN KALVORNAME PROPERTY SETTER.",
                    {Format("The name:  %s already exists. Overwriting data forbidden", name)});
  }
}

// Compares objects, not names, because an object that was renamed is still listed under its
// earlier names. An entry left behind would point to an object that has ended.
void TKalvorObject::Unlist() {
  ObjectNameList.DeleteIf([this](const TKalvorObject* object) { return object == this; });
}

int TKalvorObject::ToggleState() { return GetIdentity().State *= -1; }

void TKalvorObject::Link(TKalvorObject* object) {
  Identity& self = GetIdentity();
  if (object == self.ConstructionLink) return;
  self.LinkTarget = object;
  if (object == nullptr) return;
  object->GetIdentity().Linker = this;
  // The target gives up its own link, so a linked object does not lead on to a third one.
  object->GetIdentity().LinkTarget = nullptr;
}

// The caller gets a reference to an object that the list does not own, valid only while that
// object lives.
TKalvorObject& TKalvorObject::RetrieveLinkedObject(std::string_view name) {
  KALVOR_ROUTINE("TKalvorObject.RetrieveLinkedObject");
  return *ObjectNameList[ObjectNameList.IndexOf(Trim(name))].object;
}

void TKalvorObject::SetSetMode(AccessMode mode) {
  KALVOR_ROUTINE("TKalvorObject.SetSetMode");
  Identity& self = GetIdentity();
  self.SetMode = mode;
  if (self.Linker != nullptr) return;
  if (self.LinkedObject == nullptr) {
    throw ESimError("ERROR IN SETMODE PROPERTY SETTER FOR LINKER OBJECTS.", {"LinkedObject not assigned."});
  }
  // With its Linker set, the linked object stores Get and returns at the test above. Without this,
  // two objects linked to each other would pass the mode back and forth without end.
  const ScopedValue busy(self.LinkedObject->GetIdentity().Linker, this);
  self.LinkedObject->SetSetMode(AccessMode::Get);
}

void TKalvorObject::SetAction(std::string_view action) {
  Identity& self = GetIdentity();
  const bool setting = self.SetMode == AccessMode::Set;
  // The check comes before the assignment, so a refused action leaves the old one in place. Empty
  // lists refuse every action.
  if (!Allows(setting ? self.SetModeActions : self.GetModeActions, Trim(action))) {
    throw ESimError(Format("ERROR IN ACTION SETTER (%s MODE) OF KALVOR OBJECT.", setting ? "SET" : "GET"),
                    {Format("Action not recognised. Action given is : %s", action)});
  }
  self.Action = NormalName(action);
}

double TKalvorObject::GetDimension(std::string_view name) const {
  KALVOR_ROUTINE("TKalvorObject.GetDimension");
  constexpr std::string_view kTitle = "ERROR IN TKALVOROBJECT.GETDIMENSION METHOD.";
  // Tests identity_ directly, since a const method cannot call GetIdentity to create one.
  if (!identity_ || identity_->ExposedDimensions == nullptr) {
    throw ESimError(kTitle, {Format("Exposed dimensions stringlist is not instantiated for object: %s", KalvorName())});
  }
  if (const auto* dimension = identity_->ExposedDimensions->Find(Trim(name))) return (*dimension)->GetValue();
  throw ESimError(kTitle, {Format("No dimensions present for dimension string: %s. Name of Kalvor object: %s", name,
                                  KalvorName())});
}

void TKalvorObject::ReadData(TBlockStream& stream) { GetIdentity().StreamName = stream.ReadName(); }

// An unnamed object writes its "[unnamed]" text rather than an empty name.
void TKalvorObject::Store(TBlockStream& stream) const { stream.WriteName(StreamName()); }

}  // namespace kalvor
