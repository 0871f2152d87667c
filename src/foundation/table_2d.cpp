/*
 * Holds a grid of y values, one row for each x and one column for each parameter value, and finds
 * any one of the three quantities from the other two. Data entry fills the grid by rows or by
 * columns, and EndDataInput checks the x axis before releasing the table for look-ups. Each
 * look-up interpolates along one axis and then along the other, on the converted scales. On top of
 * this sits a current point: its setters mark changes through CheckVariables, and Calculate brings
 * the remaining value into line, at once or, in input mode, when a value is read or the mode ends.
 */
#include "foundation/table_2d.h"

#include <algorithm>
#include <cmath>

#include "foundation/error.h"
#include "foundation/guarded_math.h"
#include "foundation/pile.h"
#include "foundation/table_axis.h"

namespace kalvor {

KALVOR_UNIT("MATHLIB");

using namespace table_axis;

namespace {

// The messages below quote this limit as 1.0E-12, so the two must change together.
constexpr double kMinInterval = 1e-12;
constexpr double kEquidistantTolerance = 1e-4;  // relative to the first interval
constexpr double kInverseSegmentTolerance = 1e-14;
// A current value this close to the one at the last calculation counts as unchanged.
constexpr double kMinChange = 1e-12;
constexpr char kStartTitle[] = "ERROR IN T2DTABLE.STARTDATAINPUT METHOD";

// The names stand in the order of the enum's numbers, which index the array.
std::string NameOf(T2DTable::Variable variable) {
  constexpr std::array kNames = {"XValue", "Parameter", "YValue"};
  return kNames[static_cast<size_t>(variable)];
}

// False for NaN as well, so the axis checks refuse a NaN next to any other value.
bool Apart(double a, double b) { return std::abs(b - a) >= kMinInterval; }

}  // namespace

// ---- Data entry ----

void T2DTable::StartDataInput(Values parameters) {
  KALVOR_ROUTINE("T2DTable.StartDataInput");
  // Closes the entry before the checks; only OpenEntry at the end opens it again. A refused start
  // therefore accepts no data.
  SuspendEntry();
  if (complete_) throw ESimError(kStartTitle, {kDataAlreadySet});
  if (parameters.size() < 2) {
    throw ESimError(kStartTitle, {"Number of parameters too low. The number must be at least 2."});
  }
  parameters_.clear();
  for (const double value : parameters) parameters_.push_back(ConvertParameter(value));
  CheckParameterAxis();
  curve_count_ = 0;
  OpenEntry();
}

void T2DTable::CheckParameterAxis() {
  if (!Apart(parameters_[0], parameters_[1])) {
    throw ESimError(kStartTitle, {"Interval between first two parameter values too small (<1.0E-12). Check data."});
  }
  parameters_rising_ = parameters_[1] > parameters_[0];
  for (size_t k = 2; k < parameters_.size(); ++k) {
    if (!Apart(parameters_[k - 1], parameters_[k])) {
      throw ESimError(
          kStartTitle,
          {Format("Interval between parameter values no %4d and %4d too small (<1.0E-12). Check data.", k, k - 1)});
    }
    if (TurnsBack(parameters_rising_, parameters_[k - 1], parameters_[k])) {
      throw ESimError("ERROR IN T2DTABLE.PARAMETERS METHOD",
                      {Format("(Converted) parameter values do not constitute a monotonously %s series; Check data.",
                              parameters_rising_ ? "rising" : "decending")});
    }
  }
}

void T2DTable::RowData(double x, Values y, double factor) {
  KALVOR_ROUTINE("T2DTable.RowData");
  constexpr auto kTitle = "ERROR IN T2DTABLE.ROWDATA METHOD";
  const bool wasOpen = SuspendEntry();
  if (complete_) throw ESimError(kTitle, {kDataAlreadySet});
  if (entry_ == Entry::ByCurves) {
    throw ESimError(kTitle, {"Data is being processed by CurveData method. RowData method is not allowed."});
  }
  if (curve_x_set_) throw ESimError(kTitle, {kXValuesAlreadySet});
  if (y.size() != parameters_.size()) {
    throw ESimError("ERROR IN T2DTABLE.ROWDATA METHOD.",
                    {Format("Number of data given in Data array is = %4d. This number must correspond to the number of "
                            "parameters (%4d).",
                            y.size(), parameters_.size())});
  }
  // Counts the grid as it will be after this row, with one more row for the parameters and one
  // more column for x: 9 rows stored and 4 parameters give 11 * 5 = 55.
  CheckEntry(kTitle, wasOpen, (x_.size() + 2) * (parameters_.size() + 1));
  x_.push_back(ConvertX(x));
  // Appending in parameter order gives the row-by-row layout on which Y() relies.
  for (const double value : y) y_.push_back(ConvertY(value * factor));
  entry_ = Entry::ByRows;
  entry_open_ = true;
}

void T2DTable::xValues(Values x) {
  KALVOR_ROUTINE("T2DTable.xValues");
  SetXValues(x);
}

void T2DTable::CurveData(Values y, double factor) {
  KALVOR_ROUTINE("T2DTable.CurveData");
  constexpr auto kTitle = "ERROR IN T2DTABLE.CURVEDATA METHOD";
  const bool wasOpen = SuspendEntry();
  const size_t columns = parameters_.size();
  if (complete_) throw ESimError(kTitle, {kDataAlreadySet});
  if (entry_ == Entry::ByRows) {
    throw ESimError(kTitle, {"Data is being processed by RowData method. Curve data routine not allowed."});
  }
  if (curve_count_ == columns) {
    throw ESimError(kTitle, {Format("Too many CurveData method calls. Present maximum number = (%5d).", columns)});
  }
  if (!curve_x_set_) throw ESimError(kTitle, {kXValuesNotSet});
  // Only the first curve fixes the x axis. A later xValues call changes curve_x_ but not the grid.
  if (curve_count_ == 0) x_ = curve_x_;
  if (y.size() != x_.size()) {
    throw ESimError(
        "ERROR IN TGENTABLE.CURVEDATA METHOD",
        {Format("Number of given x-values (%d) must match number of data given (%4d).", x_.size(), y.size())});
  }
  CheckEntry(kTitle, wasOpen, (x_.size() + 1) * (columns + 1));
  // Makes room for the whole grid at the first curve; for later curves the size is already right.
  // Columns not yet given hold 0.
  y_.resize(x_.size() * columns);
  // Fills one column of the row-by-row grid. With 3 parameters, the second curve (curve_count_ 1)
  // goes to the indices 1, 4, 7 and so on.
  for (size_t row = 0; row < y.size(); ++row) y_[row * columns + curve_count_] = ConvertY(y[row] * factor);
  ++curve_count_;
  entry_ = Entry::ByCurves;
  entry_open_ = true;
}

void T2DTable::EndDataInput() {
  KALVOR_ROUTINE("T2DTable.EndDataInput");
  constexpr auto kTitle = "ERROR IN T2DTABLE.ENDDATAINPUT METHOD";
  CheckEntry(kTitle, SuspendEntry());
  if (x_.size() < 2) throw ESimError(kTitle, {"Number of x-values too low. The number must be at least 2."});
  // Without this check the columns not given would be read as zeros. Rows need no such check,
  // since RowData accepts only full ones.
  if (entry_ == Entry::ByCurves && curve_count_ < parameters_.size()) {
    throw ESimError(kTitle, {"A curve must be given for every parameter value."});
  }
  CheckXAxis(kTitle);
  complete_ = true;
}

// Sets the direction and tells whether the x values are evenly spaced, which lets Rows compute a
// row instead of searching for it.
void T2DTable::CheckXAxis(const char* title) {
  if (!Apart(x_[0], x_[1])) {
    throw ESimError(title, {"Interval between first two x-values too small (<1.0E-12). Check data."});
  }
  const double interval = x_[1] - x_[0];
  increasing_ = interval > 0.0;
  x_equidistant_ = true;
  for (size_t i = 2; i < x_.size(); ++i) {
    if (!Apart(x_[i - 1], x_[i])) {
      throw ESimError(title,
                      {Format("Interval between x-values no %4d and %4d too small (<1.0E-12). Check data.", i + 1, i)});
    }
    if (TurnsBack(increasing_, x_[i - 1], x_[i])) throw ESimError(title, {XTurnsBackLine(increasing_)});
    // The deviation is relative to the first interval: 0, 10, 20.0005 is off by 0.00005 and still
    // counts as even, while 0, 1, 2.0005 is off by 0.0005 and does not. The negated comparison
    // makes a NaN count as uneven.
    if (!(std::abs((x_[i] - x_[i - 1] - interval) / interval) < kEquidistantTolerance)) x_equidistant_ = false;
  }
}

void T2DTable::Clear() {
  *this = T2DTable(TableName());
  // The assigned fresh table calculates automatically, so input mode must be set after the
  // assignment.
  StartInputMode();
}

// ---- Look-ups ----

Segment T2DTable::Rows(double u, double tolerance) const {
  if (!x_equidistant_) return FindSegment(PointsOf(x_), {x_.size(), increasing_}, increasing_, u, tolerance);
  // Works for a falling axis too, since both differences change sign together.
  const double intervals = (u - x_[0]) / (x_[1] - x_[0]);
  // Limited before the cast, because a negative double cannot be converted to size_t. The upper
  // bound leaves room for row + 1: with x values 0, 10, 20, 30, u = 25 gives 2.5, limited to 2,
  // and so rows 2 and 3.
  const auto row = static_cast<size_t>(LimitToRange(0.0, static_cast<double>(x_.size() - 2), intervals));
  return {row, row + 1};
}

Segment T2DTable::Columns(double v) const {
  return FindSegment(PointsOf(parameters_), {parameters_.size(), parameters_rising_}, parameters_rising_, v);
}

// Reads y at x on the two curves around the parameter, then interpolates between them. With x
// values 0 and 10, parameters 1 and 2, and rows (0, 10) and (20, 40), x = 5 gives 10 and 25 on the
// curves, and parameter 1.5 gives 17.5.
double T2DTable::InterpolXPar(double x, double parameter) const {
  KALVOR_ROUTINE("T2DTable.InterpolXPar");
  const double u = CheckLookUp(ConvertX(x));
  const double v = CheckLookUp(ConvertParameter(parameter));
  const Segment rows = Rows(u, kSegmentTolerance);
  const auto yOnCurve = [&](size_t column) {
    return Interpolate(u, rows, PointsOf(x_), [&](size_t row) { return Y(row, column); });
  };
  return RestoreY(Interpolate(v, Columns(v), PointsOf(parameters_), yOnCurve));
}

double T2DTable::InterpolYPar(double y, double parameter) const {
  KALVOR_ROUTINE("T2DTable.InterpolYPar");
  const double w = CheckLookUp(ConvertY(y));
  const double v = CheckLookUp(ConvertParameter(parameter));
  const Segment columns = Columns(v);
  // The curve at the wanted parameter value, computed point by point from the two neighbouring
  // columns.
  const auto curve = [&](size_t row) {
    return Interpolate(v, columns, PointsOf(parameters_), [&](size_t column) { return Y(row, column); });
  };
  const bool rising = curve(1) > curve(0);
  // Checked at each call, because whether the curve turns back depends on the parameter value. If
  // it did, one y could belong to several x values.
  for (size_t row = 2; row < x_.size(); ++row) {
    if (TurnsBack(rising, curve(row - 1), curve(row))) {
      throw ESimError("ERROR IN T2DTABLE.INTERPOLYPAR FUNCTION",
                      {Format("Interpolated table values between parameter values %10.4f and %10.4f do not constitute "
                              "a monotonous ascending are decending series",
                              RestoreParameter(parameters_[columns.from]), RestoreParameter(parameters_[columns.to]))});
    }
  }
  return RestoreX(Interpolate(w, FindSegment(curve, {x_.size(), increasing_}, rising, w), curve, PointsOf(x_)));
}

// Finds the parameter in the two rows around x first and then interpolates over x. With the rows
// (0, 10) and (20, 40) at x values 0 and 10 and parameters 1 and 2, x = 5 and y = 10 give 2 and,
// extrapolated, 0.5, hence 1.25. InterpolXPar works in the other order, so it need not return
// exactly the same y for this result.
double T2DTable::InterpolXY(double x, double y) const {
  KALVOR_ROUTINE("T2DTable.InterpolXY");
  const double u = CheckLookUp(ConvertX(x));
  const double w = CheckLookUp(ConvertY(y));
  // Compares with both ends because the axis may fall. The end values themselves are allowed.
  if (u < std::min(x_.front(), x_.back()) || u > std::max(x_.front(), x_.back())) {
    throw ESimError("ERROR IN TT2DTABLE.INTERPOLXY METHOD",
                    {" Extrapolation of XValues not allowed", Format("x Value= %10.4f, .", x)});
  }
  const auto parameterInRow = [&](size_t row) {
    const auto yInRow = [&](size_t column) { return Y(row, column); };
    // The direction of y is taken from each row by itself, as y may rise with the parameter at one
    // x and fall at another.
    const Segment columns =
        FindSegment(yInRow, {parameters_.size(), true}, Y(row, 1) > Y(row, 0), w, kInverseSegmentTolerance);
    return Interpolate(w, columns, yInRow, PointsOf(parameters_));
  };
  return RestoreParameter(Interpolate(u, Rows(u, kInverseSegmentTolerance), PointsOf(x_), parameterInRow));
}

// ---- The current point ----

double T2DTable::Getx() {
  KALVOR_ROUTINE("T2DTable.Getx");
  return Get(Variable::X);
}

double T2DTable::GetParameter() {
  KALVOR_ROUTINE("T2DTable.GetParameter");
  return Get(Variable::Parameter);
}

double T2DTable::Gety() {
  KALVOR_ROUTINE("T2DTable.Gety");
  return Get(Variable::Y);
}

void T2DTable::Setx(double x) {
  KALVOR_ROUTINE("T2DTable.Setx");
  Set(Variable::X, x, Variable::Parameter, Variable::Y, "ERROR IN T2DTABLE.SETX (x-property setter)");
}

void T2DTable::SetParameter(double parameter) {
  KALVOR_ROUTINE("T2DTable.SetParameter");
  Set(Variable::Parameter, parameter, Variable::X, Variable::Y,
      "ERROR IN T2DTABLE.SETPARAMETER (Parameter-property setter)");
}

void T2DTable::Sety(double y) {
  KALVOR_ROUTINE("T2DTable.Sety");
  Set(Variable::Y, y, Variable::Parameter, Variable::X, "ERROR IN T2DTABLE.SETY (y-property setter)");
}

void T2DTable::EndInputMode() {
  auto_calculate_ = true;
  CalculatePending();
}

double T2DTable::Get(Variable variable) {
  // Done in input mode as well, so a reader gets the value that fits the two already set.
  CalculatePending();
  return ValueOf(variable).current;
}

// With no other change pending, a is the value held: Setx and Sety hold the parameter,
// SetParameter holds x.
void T2DTable::Set(Variable variable, double value, Variable a, Variable b, const char* errorTitle) {
  ValueOf(variable).current = value;
  Variable held = variable;
  // Must run after the value is stored, which it compares with the previous one, and also in input
  // mode, because it writes the flags that CalculatePending reads.
  const std::string objection = CheckVariables(a, b, held);
  if (!auto_calculate_) return;
  if (!objection.empty()) throw ESimError(errorTitle, {objection});
  Calculate(variable, held);
}

void T2DTable::CalculatePending() {
  const auto changed = ChangedPair();
  // Equal members mean that only one value changed. That cannot determine the others, so its flag
  // stays until a second change arrives.
  if (changed && changed->first != changed->second) Calculate(changed->first, changed->second);
}

std::string T2DTable::CheckVariables(Variable a, Variable b, Variable& target) {
  KALVOR_ROUTINE("T2DTable.CheckVariables");
  const auto differs = [](const Value& value) { return std::abs(value.current - value.previous) > kMinChange; };
  // Returns before the flags are rewritten. In input mode the two values flagged earlier therefore
  // still decide what is computed, and the third is overwritten.
  if (std::ranges::all_of(point_, differs)) {
    return "X, Y and Parameter have all changed values. Only two out of three are allowed to change value in "
           "inputmode.";
  }
  for (Value& value : point_) value.changed = differs(value);
  if (auto_calculate_) {
    target = ValueOf(a).changed ? b : a;
  } else if (ValueOf(target).changed) {
    return NameOf(target) + " already changed value.";
  } else if (ValueOf(a).changed && ValueOf(b).changed) {
    return "Variables already changed values: " + NameOf(a) + " ; " + NameOf(b) + " ;";
  }
  return {};
}

void T2DTable::Calculate(Variable i, Variable j) {
  KALVOR_ROUTINE("T2DTable.Calculate");
  // Binds by position, so the names must follow the order of Variable.
  auto& [x, parameter, y] = point_;
  const auto given = [=](Variable variable) { return variable == i || variable == j; };
  if (given(Variable::X) && given(Variable::Parameter)) {
    y.current = InterpolXPar(x.current, parameter.current);
  } else if (given(Variable::X) && given(Variable::Y)) {
    parameter.current = InterpolXY(x.current, y.current);
  } else if (given(Variable::Parameter) && given(Variable::Y)) {
    x.current = InterpolYPar(y.current, parameter.current);
  }
  // Reached only if the look-up succeeded; after an error the flags and previous values stand, and
  // the change remains pending. From here on, changes are measured against this point.
  for (Value& value : point_) value = {value.current, value.current, false};
}

std::optional<std::pair<T2DTable::Variable, T2DTable::Variable>> T2DTable::ChangedPair() const {
  std::optional<std::pair<Variable, Variable>> pair;
  for (const Variable variable : {Variable::X, Variable::Parameter, Variable::Y}) {
    // The first changed variable stays in front while the second member moves on: X and Y changed
    // give (X, X) and then (X, Y); the parameter alone gives (Parameter, Parameter).
    if (point_[static_cast<size_t>(variable)].changed) pair = {pair ? pair->first : variable, variable};
  }
  return pair;
}

}  // namespace kalvor
