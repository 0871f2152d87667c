#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/table.h"

namespace kalvor {

namespace table_axis {
struct Segment;
}

/// A chart y(x, parameter): one curve over the same x values for each parameter value. Any two of the three give the
/// third by linear interpolation in both directions.
///
/// Data entry: StartDataInput with the parameter values; then either RowData for each x, or xValues and CurveData for
/// each parameter value; then EndDataInput. Both axes must rise or fall strictly.
class T2DTable : public TGenTable {
 public:
  enum class Variable { X = 0, Parameter = 1, Y = 2 };

  using TGenTable::TGenTable;

  /// Opens the entry with at least two parameter values.
  void StartDataInput(Values parameters) override;
  /// One x and its y at each parameter value, multiplied by `factor`.
  void RowData(double x, Values y, double factor);
  void xValues(Values x) override;
  /// The curve of the next parameter value, multiplied by `factor`.
  void CurveData(Values y, double factor) override;
  void EndDataInput() override;
  void Clear() override;

  /// y at x and a parameter value; both may lie outside the chart.
  double InterpolXPar(double x, double parameter) const;
  /// x at y and a parameter value. The curve at that parameter value must not turn back.
  double InterpolYPar(double y, double parameter) const;
  /// The parameter value at x and y. It may lie outside the chart; x may not.
  double InterpolXY(double x, double y) const;

  // The current point. Setting x or the parameter recomputes y, and setting y recomputes x. In input mode nothing is
  // recomputed until two values have been set and one is read, or the mode ends.
  double Getx() override;
  void Setx(double x) override;
  double GetParameter() override;
  void SetParameter(double parameter) override;
  double Gety() override;
  void Sety(double y) override;
  void EndInputMode() override;

  /// Notes which values have changed, after `target` has been set; a and b are the other two. Returns an objection, or
  /// an empty text. Outside input mode `target` becomes the variable that is to be held.
  std::string CheckVariables(Variable a, Variable b, Variable& target);
  /// Computes the third value of the current point from the two given.
  void Calculate(Variable i, Variable j);
  /// The lowest and the highest variable that changed since the last calculation (the same if only one did).
  std::optional<std::pair<Variable, Variable>> ChangedPair() const;

 private:
  struct Value {
    double current = 0.0;
    double previous = 0.0;  ///< at the last calculation
    bool changed = false;
  };

  Value& ValueOf(Variable variable) { return point_[static_cast<size_t>(variable)]; }
  double Get(Variable variable);
  void Set(Variable variable, double value, Variable a, Variable b, const char* errorTitle);
  void CalculatePending();

  double Y(size_t row, size_t column) const { return y_[row * parameters_.size() + column]; }
  void CheckParameterAxis();
  void CheckXAxis(const char* title);
  table_axis::Segment Rows(double u, double tolerance) const;
  table_axis::Segment Columns(double v) const;

  std::vector<double> parameters_;  ///< converted
  bool parameters_rising_ = true;
  bool x_equidistant_ = false;
  size_t curve_count_ = 0;
  std::array<Value, 3> point_{};
};

}  // namespace kalvor
