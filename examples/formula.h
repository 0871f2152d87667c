// Formulas whose failure ends the example: =HGas_("Air", 1, 15) is written Value(HGas_, "Air", 1, 15).
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "call.h"
#include "kalvor/kalvor.h"

/// The number that an export gives. Raises for the error values, -9999 to -9991.
template <class Export, class... Arguments>
double Value(Export function, const Arguments&... arguments) {
  const double result = function(sheet::Passed(arguments)...);
  for (int code = -9999; code <= -9991; ++code) {
    if (result == code) throw std::runtime_error("a formula gave the error value " + std::to_string(code));
  }
  return result;
}

/// An outlet of a numbered equipment. As an argument it stands for its name.
struct Stream {
  int number = 0;
  std::string name;
  int outlet = 1;

  operator std::string_view() const { return name; }

  double m() const { return Value(MEquip_, number, outlet); }  ///< kg/s
  double p() const { return Value(pEquip_, number, outlet); }  ///< bar
  double t() const { return Value(TEquip_, number, outlet); }  ///< degrees Celsius
  double h() const { return Value(HEquip_, number, outlet); }  ///< kJ/kg
  double x() const { return Value(XEquip_, number, outlet); }  ///< vapour, kg/kg
  /// Of the equipment that the stream leaves, kW.
  double Duty() const { return Value(DutyEquip_, number); }
  double Power() const { return Value(PowerEquip_, number); }
};

/// Calculates an equipment. It answers with its outlet's name and a sign; any other text tells what has failed.
template <class Export, class... Arguments>
Stream Equipment(Export function, int number, const Arguments&... arguments) {
  const std::string name = sheet::Call(function, number, arguments...);
  if (!name.ends_with('+') && !name.ends_with('-')) throw std::runtime_error(name);
  return {number, name};
}

inline Stream SecondOutlet(const Stream& first) {
  return {first.number, Equipment(SecondStream_, first.number).name, 2};
}
