#pragma once

#include <cstdint>

namespace kalvor::steam {

/// Selects a property in the engine, and names an input in an error report.
enum class SteamPropertyCode : std::uint8_t {
  IdealGasGibbs = 0,         ///< kJ/kg
  Gibbs = 1,                 ///< kJ/kg
  Helmholtz = 2,             ///< kJ/kg
  Pressure = 3,              ///< bar
  Temperature = 4,           ///< C
  Volume = 5,                ///< m3/kg
  Quality = 6,               ///< kg of vapour per kg
  Compressibility = 7,       ///< p v / (R T)
  InternalEnergy = 8,        ///< kJ/kg
  Entropy = 9,               ///< kJ/(kg K)
  Enthalpy = 10,             ///< kJ/kg
  Cp = 11,                   ///< kJ/(kg K)
  Cv = 12,                   ///< kJ/(kg K)
  SoundSpeed = 13,           ///< m/s
  Kappa = 14,                ///< isentropic exponent, w^2 / (p v)
  DvDp = 15,                 ///< at constant temperature, m3/(kg Pa)
  DpDt = 16,                 ///< at constant volume, Pa/K
  FugacityCoefficient = 17,  ///< f / p
};

}  // namespace kalvor::steam
