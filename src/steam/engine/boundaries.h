#pragma once

// The lines that divide the (p, t) plane: saturation, sublimation, melting and the boundaries of the IF97 regions.

#include "steam/engine/conventions.h"

namespace kalvor::steam {

/// The IF97 regions by their numbers, or the failure code of a state outside them.
enum class Region {
  TemperatureOutOfRange = kTemperatureOutOfRange,
  PressureOutOfRange = kPressureOutOfRange,
  Liquid = 1,
  Vapour = 2,
  NearCritical = 3,
  HighTemperature = 5,
};

/// Which equations hold the saturated states of a pressure or a temperature, or the failure code if it has none.
enum class SaturationClass {
  AboveCriticalTemperature = kSupercriticalTemperature,
  AboveCriticalPressure = kSupercriticalPressure,
  BelowTripleTemperature = kTemperatureOutOfRange,
  BelowTriplePressure = kPressureOutOfRange,
  Regions1And2 = 2,
  Region3 = 3,
};

constexpr double CodeOf(Region region) { return static_cast<int>(region); }
constexpr double CodeOf(SaturationClass saturation) { return static_cast<int>(saturation); }
constexpr bool Failed(Region region) { return CodeOf(region) < 0.0; }
constexpr bool Failed(SaturationClass saturation) { return CodeOf(saturation) < 0.0; }

/// Where a state lies.
struct Location {
  Region region;
  Side side = Side::Vapour;
  double ps = 0.0;  ///< the saturation pressure, up to the critical temperature
};

/// Locates (p, t). The saturation line itself is liquid. There is no lowest temperature: supercooled water is region 1.
Location IF97Region(double p, double t);

SaturationClass PressureClass(double p);
SaturationClass TemperatureClass(double t);

// The IF97 equations, without a range check.
double SatPressure(double t);
double SatTemperature(double p);
double B23Pressure(double t);
double B23Temperature(double p);
double B2bcPressure(double h);

/// Saturation pressure; at and below the triple point the sublimation pressure.
double pSatSub(double t);
/// Saturation or sublimation temperature; `kNoSaturationTemperature` above the critical point and below the pressure of
/// the ice at `kIceLineEnd`.
double tSatSub(double p);

/// Whether the melting line covers p. Its failure code is also a melting temperature, so the result cannot tell.
constexpr bool OnMeltingLine(double p) { return p >= 0.0 && p <= kMaxPressure; }
/// Melting temperature of ice I, as a straight line.
double tMeltSub(double p);

}  // namespace kalvor::steam
