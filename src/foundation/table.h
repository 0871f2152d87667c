#pragma once

#include <span>
#include <string>
#include <vector>

namespace kalvor {

/// A curve y(x) given as points, read in either direction by linear interpolation, and extrapolated from its end
/// segments.
///
/// Data entry: StartDataInput; then either xValues and CurveData, or RowData; then EndDataInput. A refused step ends
/// the entry, and a complete table takes no more data until Clear.
class TGenTable {
 public:
  using Values = std::span<const double>;

  explicit TGenTable(std::string name) : name_(std::move(name)) {}
  virtual ~TGenTable() = default;

  const std::string& TableName() const { return name_; }
  bool DataComplete() const { return complete_; }

  /// Opens the entry. A single curve has no parameter values.
  virtual void StartDataInput(Values parameters = {});
  /// The x values of the curves that CurveData will give.
  virtual void xValues(Values x);
  /// The y values at the x values already set, each multiplied by `factor`.
  virtual void CurveData(Values y, double factor);
  /// All points at once, already on the table's scale; each y is multiplied by `factor`.
  void RowData(Values x, Values y, double factor);
  /// Closes the entry. The x values must rise or fall throughout; the second and third say which.
  virtual void EndDataInput();
  /// Empties the table and leaves it in input mode.
  virtual void Clear();

  /// y at x.
  double InterpolY(double x) const;
  /// x at y. Where the curve reaches y more than once, the lowest x.
  virtual double InterpolX(double y) const;

  // A descendant may keep an axis on a scale of its own (logarithmic, reciprocal), on which the table is linear.
  virtual double ConvertX(double x) const { return x; }
  virtual double RestoreX(double x) const { return x; }
  virtual double ConvertParameter(double parameter) const { return parameter; }
  virtual double RestoreParameter(double parameter) const { return parameter; }
  virtual double ConvertY(double y) const { return y; }
  virtual double RestoreY(double y) const { return y; }

  // The current point of a chart (see T2DTable); a single curve has none.
  virtual void StartInputMode() { auto_calculate_ = false; }
  virtual void EndInputMode() { auto_calculate_ = true; }
  virtual double Getx() { return 0.0; }
  virtual void Setx(double) {}
  virtual double GetParameter() { return 0.0; }
  virtual void SetParameter(double) {}
  virtual double Gety() { return 0.0; }
  virtual void Sety(double) {}

 protected:
  enum class Entry { None, ByRows, ByCurves };

  /// Forgets what an earlier, unfinished entry left and opens a new one.
  void OpenEntry();
  /// Begins a step of the entry, which stays closed unless the step reaches its end. Returns whether it was open.
  bool SuspendEntry();
  /// Raises under `title` when the entry was not open or would exceed the capacity of a table.
  static void CheckEntry(const char* title, bool wasOpen, size_t valueCount = 0);
  void SetXValues(Values x);
  /// Raises unless the table can be read and `value`, a converted argument, is a number; returns the value.
  double CheckLookUp(double value) const;

  std::vector<double> x_;        ///< converted, in the order given
  std::vector<double> y_;        ///< converted; row by row in a chart
  std::vector<double> curve_x_;  ///< what xValues gave, converted
  Entry entry_ = Entry::None;
  bool entry_open_ = false;
  bool curve_x_set_ = false;
  bool complete_ = false;
  bool increasing_ = true;  ///< the direction of x_
  bool auto_calculate_ = true;

 private:
  /// Raises for a chart, whose y values are no single curve.
  void CheckSingleCurve() const;

  std::string name_;
};

}  // namespace kalvor
