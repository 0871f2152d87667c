/*
 * Collects the points of a curve step by step and then reads the curve in either direction.
 * CurveData and RowData close the entry first and reopen it only at their end, so an error on the
 * way leaves it closed. The points are kept on the converted scale: a look-up converts its
 * argument, interpolates there and restores the result.
 */
#include "foundation/table.h"

#include <cmath>
#include <utility>

#include "foundation/error.h"
#include "foundation/pile.h"
#include "foundation/table_axis.h"

namespace kalvor {

KALVOR_UNIT("MATHLIB");

using namespace table_axis;

namespace {

// Also written out in the message of CheckEntry. The count covers x and y together, so a single
// curve can have 50000 points.
constexpr size_t kMaxValues = 100000;
constexpr char kLookUpTitle[] = "ERROR IN TABLE INTERPOLATION";

}  // namespace

void TGenTable::OpenEntry() {
  x_.clear();
  y_.clear();
  entry_ = Entry::None;
  entry_open_ = true;
}

bool TGenTable::SuspendEntry() { return std::exchange(entry_open_, false); }

void TGenTable::CheckEntry(const char* title, bool wasOpen, size_t valueCount) {
  if (!wasOpen) throw ESimError(title, {"Data input is not open."});
  // EndDataInput passes no count and so tests only whether the entry is open.
  if (valueCount > kMaxValues) throw ESimError(title, {"A table holds at most 100000 values."});
}

void TGenTable::SetXValues(Values x) {
  // Cleared first, so that an error during the conversion leaves the x values unset, not half set.
  curve_x_set_ = false;
  curve_x_.clear();
  for (const double value : x) curve_x_.push_back(ConvertX(value));
  curve_x_set_ = true;
}

void TGenTable::StartDataInput(Values parameters) {
  if (!parameters.empty()) {
    throw ESimError("ERROR IN TGENTABLE.STARTDATAINPUT METHOD", {"ParamValues paramter must be empty."});
  }
  // A complete table stays as it is here; the refusal comes from the next CurveData or RowData.
  if (!complete_) OpenEntry();
}

void TGenTable::xValues(Values x) {
  KALVOR_ROUTINE("TGenTable.xValues");
  SetXValues(x);
}

void TGenTable::CurveData(Values y, double factor) {
  KALVOR_ROUTINE("TGenTable.CurveData");
  constexpr auto kTitle = "ERROR IN TGENTABLE.CURVEDATA METHOD";
  const bool wasOpen = SuspendEntry();
  if (complete_ || entry_ == Entry::ByCurves) throw ESimError(kTitle, {kDataAlreadySet});
  if (entry_ == Entry::ByRows) {
    throw ESimError(kTitle,
                    {"Data has already been processed by RowData method. Redefinition of data is not allowed."});
  }
  if (!curve_x_set_) throw ESimError(kTitle, {kXValuesNotSet});
  if (y.size() != curve_x_.size()) {
    throw ESimError(kTitle, {Format("Number of given x-values (%4d) must match number of data given (%4d).",
                                    curve_x_.size(), y.size())});
  }
  CheckEntry(kTitle, wasOpen, 2 * y.size());
  x_ = curve_x_;
  // The factor applies before the conversion here, but in RowData directly to values on the
  // table's scale. On a logarithmic axis the two differ.
  for (const double value : y) y_.push_back(ConvertY(value * factor));
  entry_ = Entry::ByCurves;
  entry_open_ = true;
}

void TGenTable::RowData(Values x, Values y, double factor) {
  KALVOR_ROUTINE("TGenTable.RowData");
  constexpr auto kTitle = "ERROR IN TGENTABLE.ROWDATA METHOD";
  const bool wasOpen = SuspendEntry();
  if (complete_ || entry_ == Entry::ByRows) throw ESimError(kTitle, {kDataAlreadySet});
  if (entry_ == Entry::ByCurves) {
    throw ESimError(kTitle, {"Data is being processed by CurveData method. RowData method not allowed."});
  }
  if (curve_x_set_) throw ESimError(kTitle, {kXValuesAlreadySet});
  if (y.size() != x.size()) {
    throw ESimError(kTitle,
                    {Format("Number of x values  (%d) does not match number of yvalues (%4d).", x.size(), y.size())});
  }
  CheckEntry(kTitle, wasOpen, 2 * y.size());
  x_.assign(x.begin(), x.end());
  y_.assign(y.begin(), y.end());
  for (double& value : y_) value *= factor;
  entry_ = Entry::ByRows;
  entry_open_ = true;
}

void TGenTable::EndDataInput() {
  KALVOR_ROUTINE("TGenTable.EndDataInput");
  constexpr auto kTitle = "ERROR IN TGENTABLE.ENDDATAINPUT METHOD";
  CheckEntry(kTitle, SuspendEntry());
  // With x values 0, 1, 3 the step from 1 to 3 makes the series rising. Two points form a single
  // segment, which FindSegment returns whatever this flag says.
  increasing_ = x_.size() < 3 || x_[2] > x_[1];
  for (size_t i = 3; i < x_.size(); ++i) {
    // Equal neighbours pass, because TurnsBack compares strictly.
    if (TurnsBack(increasing_, x_[i - 1], x_[i])) throw ESimError(kTitle, {XTurnsBackLine(increasing_)});
  }
  complete_ = true;
}

void TGenTable::Clear() {
  *this = TGenTable(name_);
  // The fresh table just assigned calculates automatically, so input mode has to be set
  // afterwards.
  auto_calculate_ = false;
}

// Takes the converted value because a conversion can itself yield NaN. NaN fails every comparison
// in FindSegment and would quietly end up in the last segment.
double TGenTable::CheckLookUp(double value) const {
  if (!complete_ || x_.size() < 2) {
    throw ESimError(kLookUpTitle, {"Table " + name_ + " is not complete or has fewer than two points."});
  }
  if (std::isnan(value)) throw ESimError(kLookUpTitle, {"The value sought in table " + name_ + " is not a number."});
  return value;
}

// A chart stores one y for each pair of x and parameter, with at least two parameters, so its y
// values outnumber its x values.
void TGenTable::CheckSingleCurve() const {
  if (y_.size() != x_.size()) throw ESimError(kLookUpTitle, {"Table " + name_ + " needs a parameter value."});
}

// With points (0, 5) and (10, 25), x = 4 lies in the only segment and gives 5 + 0.4 * 20 = 13.
double TGenTable::InterpolY(double x) const {
  const double u = CheckLookUp(ConvertX(x));
  CheckSingleCurve();
  const Segment segment = FindSegment(PointsOf(x_), {x_.size(), increasing_}, increasing_, u);
  return RestoreY(Interpolate(u, segment, PointsOf(x_), PointsOf(y_)));
}

double TGenTable::InterpolX(double y) const {
  const double w = CheckLookUp(ConvertY(y));
  CheckSingleCurve();
  // The y values now serve as the axis. Their direction is passed apart from that of the walk,
  // since y may fall while x rises; the walk still follows x.
  const Segment segment = FindSegment(PointsOf(y_), {y_.size(), increasing_}, y_[1] >= y_[0], w);
  return RestoreX(Interpolate(w, segment, PointsOf(y_), PointsOf(x_)));
}

}  // namespace kalvor
