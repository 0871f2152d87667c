// The errors of a compound, its range checks and its region test.
#include <algorithm>
#include <vector>

#include "compounds/compound.h"
#include "compounds/switches.h"
#include "foundation/error.h"
#include "foundation/units.h"

namespace kalvor {

// Turns a failed check on a compound into an exception that names the compound and the value at
// fault, and decides on which side of saturation a state lies. The range checks for pressure and
// temperature pass their value and limits to one bounds test, which raises the error when the
// value falls outside. Raising collects the numbers in a fixed order, has the message lines built
// from them and throws. The phase checks first test the range of the state and only then ask for
// its region. Pressures are in bar and temperatures in Celsius, while the critical temperature is
// held in kelvin and converted where the two meet.
KALVOR_UNIT("COMPLIB0");

namespace {

using Lines = std::vector<std::string>;
using ErrorValues = std::array<double, 3>;

// Expects the order in which CheckBounds passes its numbers: the value, then the lower and the
// upper bound.
Lines BoundsLines(std::string_view firstLine, std::string_view valueFormat, const ErrorValues& values) {
  return {Format(firstLine, values[0]), "", "Lower bound =  " + Format(valueFormat, values[1]),
          "Upper bound =  " + Format(valueFormat, values[2]), ""};
}

Lines DetailLines(const TCompound& c, CompoundError error, const ErrorValues& values) {
  const double value = values[0];
  // Reads the second number as a temperature, which holds only for the phase errors: CheckPhase
  // passes {p, t}, whereas CheckBounds puts the lower bound there.
  const auto state = [&] { return Format("p= %10.4f bar,  t= %10.1f   C.", value, values[1]); };
  const auto pc = [&] { return Format("Critical pressure = %10.1f bar. ", c.GetpCrit()); };
  const auto tc = [&] { return Format("Critical temperature = %10.1f C.", Celsius(c.GetTCrit())); };

  using enum CompoundError;
  switch (error) {
    case PressureOutOfRange:
      return {Format("Pressure out of range. p= %10.4f bar.", value), "",
              Format("Lower bound =  %10.5f bar. Upper bound = %10.5f bar. ", c.pLow, c.pHigh)};
    case TemperatureOutOfRange:
      return {Format("Temperature out of range. t= %10.1f   C.", value), "",
              Format("Lower bound =  %10.5f C. Upper bound = %10.5f C. ", c.tLow, c.tHigh)};
    case GasFound: return {"Phase Error: gas phase found; liquid phase expected", state(), ""};
    case LiquidFound: return {"Phase Error: liquid phase found; gas phase expected", state(), ""};
    case SupercriticalPressure: return {Format("Pressure is supercritical. p = %10.5f bar.", value), pc(), ""};
    case SupercriticalTemperature: return {Format("Temperature is supercritical. t = %10.1f  C.", value), tc(), ""};
    case NoSaturationAtTemperature:
      return {Format("Saturated conditions specified: temperature is supercritical. t = %10.1f  C.", value), tc(), ""};
    case NoSaturationAtPressure:
      return {Format("Saturated conditions specified: pressure is supercritical. p = %10.5f bar.", value), pc(), ""};
    case EnthalpyOutOfBounds: return BoundsLines("Enthalpy out of bounds. h= %10.1f kJ/kg.", "%10.1f  kJ/kg.", values);
    case EntropyOutOfBounds: return BoundsLines("Entropy out of bounds. s= %10.1f kJ/kgK.", "%10.1f  kJ/kgK.", values);
    case VolumeOutOfBounds: return BoundsLines("Specific volume out of bounds. v= %15f m3/kg.", "%15f  m3/kg.", values);
    // An error without a case of its own adds no lines, so its message holds just the line with
    // the compound's name.
    default: return {};
  }
}

}  // namespace

void TCompound::RaiseCompoundError(CompoundError error, std::initializer_list<double> values) const {
  if (error == CompoundError::None) return;
  ErrorValues padded{};
  // Callers may pass fewer than three numbers, and the rest stay zero: {p, t} becomes {p, t, 0}. A
  // fourth would be dropped.
  std::copy_n(values.begin(), std::min(values.size(), padded.size()), padded.begin());
  Lines lines = DetailLines(*this, error, padded);
  lines.insert(lines.begin(), "Problem compound: " + Name);
  throw ESimError("ERROR FOUND IN COMPOUND LIBRARY", lines);
}

void TCompound::CheckBounds(CompoundError error, double value, double lower, double upper) const {
  // Both bounds are allowed values. The test is negated so that a NaN, for which each comparison
  // is false, raises the error too.
  if (!(lower <= value && value <= upper)) RaiseCompoundError(error, {value, lower, upper});
}

void TCompound::CheckPressure(double p) const {
  // Where FirstCheckInChain returns false, p passes untested.
  if (FirstCheckInChain(PileFlag::Pressure)) TCompound::CheckBounds(CompoundError::PressureOutOfRange, p, pLow, pHigh);
}

void TCompound::CheckTemperature(double t) const {
  if (FirstCheckInChain(PileFlag::Temperature)) {
    TCompound::CheckBounds(CompoundError::TemperatureOutOfRange, t, tLow, tHigh);
  }
}

void TCompound::CheckState(double p, double t) const {
  CheckPressure(p);
  CheckTemperature(t);
}

void TCompound::CheckSaturationPressure(double p, double lowest) const {
  CheckPressure(p);
  // Unlike the check before it, this one does not depend on FirstCheckInChain.
  CheckBounds(CompoundError::SupercriticalPressure, p, lowest, GetpCrit());
}

void TCompound::CheckSaturationTemperature(double t) const {
  CheckTemperature(t);
  CheckBounds(CompoundError::SupercriticalTemperature, t, tLow, Celsius(GetTCrit()));
}

RegionFound TCompound::DetRegionA(double p, double t) const {
  KALVOR_ROUTINE("TCompound.DetRegionA");
  // Above pc the phase model parts the liquid from the gas at Tc in kelvin, and a temperature within rounding of Tc
  // must fall on the side that it evaluates; below pc the range of the saturation pressure, in Celsius, decides.
  const bool supercriticalPressure = p > GetpCrit();
  if (supercriticalPressure ? Kelvin(t) > GetTCrit() : t > Celsius(GetTCrit())) return {FluidRegion::Gas};
  // Returning here keeps pSat from being called above pc. A pressure equal to pc is not
  // supercritical and goes on to the comparison with saturation.
  if (supercriticalPressure) return {FluidRegion::CompressedLiquid};
  return RegionFound::AgainstSaturation(p, pSat(t));
}

bool TCompound::LiquidIsStable(double p, double t) const {
  CheckState(p, t);
  return DetRegionA(p, t).IsLiquid();
}

void TCompound::CheckPhase(FluidSide side, double p, double t) const {
  CheckState(p, t);
  // SuppressCompoundErrors silences only the phase error; a state out of range has already raised
  // in CheckState.
  if (DetRegionA(p, t).Admits(side) || SuppressCompoundErrors) return;
  RaiseCompoundError(side == FluidSide::Gas ? CompoundError::GasFound : CompoundError::LiquidFound, {p, t});
}

}  // namespace kalvor
