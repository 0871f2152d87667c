#pragma once

#include "compounds/records/records.h"
#include "foundation/kalvor_object.h"

namespace kalvor {

/// The base of all compositions: whatever its class, a composition exchanges its content as records. One that has no
/// content of a kind gives an empty record and ignores the one it is given.
class TRootComposition : public TKalvorObject {
 public:
  using TKalvorObject::TKalvorObject;

  virtual TCleanCompRecord GetClean() const { return {}; }
  virtual void SetClean(const TCleanCompRecord&) {}
  virtual TSolidsCompRecord GetSolids() const { return {}; }
  virtual void SetSolids(const TSolidsCompRecord&) {}
  virtual TFuelCompRecord GetFuel() const { return {}; }
  virtual void SetFuel(const TFuelCompRecord&) {}
  virtual TDirtyCompRecord GetDirty() const { return {}; }
};

inline TSolidsCompRecord CompositionSolidsRecord(const TRootComposition& composition) {
  return composition.GetSolids();
}

}  // namespace kalvor
