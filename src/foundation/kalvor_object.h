#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/string_list.h"

namespace kalvor {

class TBlockStream;
class TKalvorObject;
class TScalar;

/// Every name given with `SetKalvorName`, with its object. The list owns nothing; an object leaves it when it ends.
extern TStringList<TKalvorObject*> ObjectNameList;

/// Raises unless there are 1 to 10 names and none is in `ObjectNameList` or, unless allowed, given twice.
void CheckNamesList(std::span<const std::string_view> names, std::string_view methodName, bool allowDuplicates);

enum class AccessMode : uint8_t { Get = 0, Set = 1 };

/// Base of the named model objects.
///
/// An object that has no name costs two pointers and no heap, so that descendants can serve as temporaries. Names and
/// links belong to the object, not to its value: a copy starts without them, and an assignment leaves them alone.
class TKalvorObject {
 public:
  /// What an object has once it is named, linked or given actions.
  struct Identity {
    int State = 1;
    std::string KalvorName;
    /// The name that an empty one stands for.
    std::string DefaultName;
    /// Empty while the object is unnamed.
    std::string StreamName;
    bool NamedAtConstruction = false;
    /// Whether a name that is already listed is refused.
    bool OverwriteForbidden = false;

    /// The object that linked this one; while it is set, a change of mode is not passed on.
    TKalvorObject* Linker = nullptr;
    TKalvorObject* LinkTarget = nullptr;
    /// The object to which a change of mode is passed.
    TKalvorObject* LinkedObject = nullptr;
    /// An object that `Link` refuses.
    TKalvorObject* ConstructionLink = nullptr;

    AccessMode SetMode = AccessMode::Get;
    std::string Action;
    /// The actions allowed in each mode, as entries "name=meaning".
    std::vector<std::string> SetModeActions;
    std::vector<std::string> GetModeActions;
    const TStringList<const TScalar*>* ExposedDimensions = nullptr;
  };

  TKalvorObject() = default;
  TKalvorObject(const TKalvorObject& /*other*/) {}
  TKalvorObject& operator=(const TKalvorObject& /*other*/) { return *this; }
  virtual ~TKalvorObject() {
    if (identity_) Unlist();
  }

  virtual std::string_view ClassName() const { return "TKalvorObject"; }

  /// The second step of construction, when the object knows its class: sets the stream name. It lists nothing.
  void Init(std::string_view name);

  /// Gives the object a name, trimmed and in upper case, and lists it unless the name is taken.
  virtual void SetKalvorName(std::string_view name);
  std::string_view KalvorName() const { return identity_ ? identity_->KalvorName : std::string_view(); }
  /// The class name, "_" and the name given to `Init`, cut to 65 characters.
  std::string StreamName() const;

  Identity& GetIdentity();

  /// Negates the state and returns it.
  int ToggleState();
  void Link(TKalvorObject* object);
  /// The listed object of that name. Raises when there is none.
  static TKalvorObject& RetrieveLinkedObject(std::string_view name);
  /// Sets the mode and puts the linked object into get mode.
  void SetSetMode(AccessMode mode);
  /// Raises for an action that the present mode does not allow.
  void SetAction(std::string_view action);
  double GetDimension(std::string_view name) const;

  // Of an object only the stream name is stored.
  void Load(TBlockStream& stream) { ReadData(stream); }
  virtual void ReadData(TBlockStream& stream);
  virtual void Store(TBlockStream& stream) const;

 private:
  void Unlist();

  std::unique_ptr<Identity> identity_;
};

}  // namespace kalvor
