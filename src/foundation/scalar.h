#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace kalvor {

/// A named value between two bounds. Values pass as doubles, which hold every 32-bit integer exactly.
class TScalar {
 public:
  virtual ~TScalar() = default;

  double GetValue() const { return value_; }
  double GetMin() const { return min_; }
  double GetMax() const { return max_; }

  /// Raises for a value outside the bounds and then keeps the old one.
  virtual void SetValue(double value) = 0;

  // These three do not test the value against the bounds.
  void Assign(const TScalar& other) { value_ = Converted(other.value_); }
  void SetMin(double min) { min_ = Converted(min); }
  void SetMax(double max) { max_ = Converted(max); }

  std::string Name;

 protected:
  TScalar(std::string_view className, std::string_view name, double value, double min, double max);

  /// The value as this kind of scalar holds it.
  virtual double Converted(double value) const { return value; }

  void StoreChecked(double value, std::string_view errorTitle);

 private:
  void CheckBounds(double value, std::string_view errorTitle) const;

  double value_;
  double min_;
  double max_;
};

class TInteger : public TScalar {
 public:
  TInteger(int value, int min, int max, std::string_view name) : TScalar("TInteger", name, value, min, max) {}

  int Value() const { return static_cast<int>(GetValue()); }
  void SetValue(double value) override;

  /// When set, it is told of every value that `SetValue` accepts.
  std::function<void(int)> Notifier;

 private:
  double Converted(double value) const override;
};

class TDouble : public TScalar {
 public:
  TDouble(std::string_view name, double value, double min, double max) : TScalar("TDouble", name, value, min, max) {}

  void SetValue(double value) override;

  /// Precedes the title of the error of `SetValue`.
  std::string ErrorPrefix;
  /// When set, it is told of every value that `SetValue` accepts.
  std::function<void(double)> Notifier;
};

}  // namespace kalvor
