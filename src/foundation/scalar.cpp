/*
 * Checks and stores named values. SetValue passes through StoreChecked, which tests the bounds,
 * converts and only then assigns, so a refused value leaves the old one and reaches no Notifier.
 */
#include "foundation/scalar.h"

#include <climits>
#include <cmath>

#include "foundation/error.h"

namespace kalvor {
KALVOR_UNIT("SIMUTILS");

TScalar::TScalar(std::string_view className, std::string_view name, double value, double min, double max)
    : Name(name), value_(value), min_(min), max_(max) {
  CheckBounds(value, Format("%sError constructing %s object. Value out of Bounds.", name, className));
}

void TScalar::CheckBounds(double value, std::string_view errorTitle) const {
  // Both bounds are allowed values. A NaN fails the comparison and raises.
  if (min_ <= value && value <= max_) return;
  throw ESimError(errorTitle,
                  {Format("Value given= %s.", FloatToStr(value)), Format("Min. value: %s.", FloatToStr(min_)),
                   Format("Max. value: %s.", FloatToStr(max_))});
}

void TScalar::StoreChecked(double value, std::string_view errorTitle) {
  CheckBounds(value, errorTitle);
  value_ = Converted(value);
}

double TInteger::Converted(double value) const {
  GeneralRangeCheck(Name, value, INT_MIN, INT_MAX);
  // In the default rounding mode halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
  return std::nearbyint(value);
}

void TInteger::SetValue(double value) {
  // RegisterRoutineName gives this exact text the id 0, so the two must stay equal.
  KALVOR_ROUTINE("TInteger.SetValue");
  StoreChecked(value, Name + "Value Out of Bounds.");
  if (Notifier) Notifier(Value());
}

void TDouble::SetValue(double value) {
  KALVOR_ROUTINE("TDouble.SetValue");
  StoreChecked(value, ErrorPrefix + "For varable named: " + Name + " is value out of Bounds.");
  if (Notifier) Notifier(value);
}

}  // namespace kalvor
