#pragma once

// A property together with what was found about its state. Each converts to the property alone.

#include <cstdint>

namespace kalvor::steam {

/// A property with the vapour quality of its state: 0 liquid, 1 vapour, between for wet steam.
struct WithQuality {
  double value = 0.0;
  double x = 0.0;

  constexpr operator double() const { return value; }
};

/// A property of a saturated or wet state with the saturation temperature, C.
struct WithTemperature {
  double value = 0.0;
  double t = 0.0;

  constexpr operator double() const { return value; }
};

/// A property of a saturated or wet state with the saturation pressure, bar.
struct WithPressure {
  double value = 0.0;
  double p = 0.0;

  constexpr operator double() const { return value; }
};

/// A property with the temperature (C) and the vapour quality of its state.
struct WithTemperatureAndQuality {
  double value = 0.0;
  double t = 0.0;
  double x = 0.0;

  constexpr operator double() const { return value; }
};

/// A property with the pressure (bar) and the vapour quality of its state.
struct WithPressureAndQuality {
  double value = 0.0;
  double p = 0.0;
  double x = 0.0;

  constexpr operator double() const { return value; }
};

/// The two of p, t and x that fix the state in the `ptx` routines.
enum class StateMode : std::int32_t { PressureTemperature = 0, PressureQuality = 3 };

}  // namespace kalvor::steam
