// The correlation choices and coefficients from which a compound computes its viscosity and thermal conductivity.
// A method without a formula gives 0.
#pragma once

#include <array>
#include <cstdint>

namespace kalvor {

/// Molecular data of the hard-sphere scheme of the liquid viscosity.
struct HardSphereData {
  double Sigma = 0.0;                 ///< Lennard-Jones diameter, angstrom
  double EpsK = 0.0;                  ///< Lennard-Jones energy over Boltzmann's constant, K
  std::array<double, 3> Roughness{};  ///< polynomial in T / EpsK
};

enum class GasViscosityMethod : std::int32_t {
  Lucas = 0,
  Polynomial = 1,  ///< cubic in sqrt(T / 1000 K), uPa s at 1 bar, with the pressure dependence of Lucas
};

struct GasViscosityData {
  GasViscosityMethod Method = GasViscosityMethod::Lucas;
  std::array<double, 4> A{};
};

enum class LiquidViscosityMethod : std::uint8_t {
  None = 0,
  PowerLaw = 1,             ///< eta = A T^B, cP
  Andrade = 2,              ///< ln eta = A + B / T, cP
  ExtendedAndrade = 3,      ///< ln eta = A + B / T + C T + D T^2, cP
  PrzezdzieckiSridhar = 4,  ///< A: melting point, K; B: density, g/cm3, at the temperature C, K
  Kinematic = 5,            ///< log10 of the kinematic viscosity, cubic in T / 1000 K
  HardSphere = 6,
};

struct LiquidViscosityData {
  LiquidViscosityMethod Method = LiquidViscosityMethod::None;
  double A = 0.0, B = 0.0, C = 0.0, D = 0.0;
  double tMin = 0.0, tMax = 0.0;  ///< range of the correlation, C
  double RefViscosity = 0.0;      ///< a measured value, cP
  double tRef = 0.0;              ///< its temperature, C
};

enum class GasConductivityMethod : std::int32_t { PowerLaw = 0, Table = 1, Polynomial = 2 };

struct GasConductivityData {
  static constexpr int kMaxPoints = 10;

  GasConductivityMethod Method = GasConductivityMethod::PowerLaw;
  double TMax = 0.0;  ///< the correlation's temperature is held below this, K (C in a kernel compound's power law)
  std::array<double, 5> C{};
  int PointCount = 0;
  std::array<double, kMaxPoints> T{};       ///< K
  std::array<double, kMaxPoints> Lambda{};  ///< mW/(m K)
};

enum class LiquidConductivityMethod : std::int32_t {
  Latini = 0,
  Quadratic = 1,  ///< A + B T + C T^2, W/(m K)
  Cubic = 2,      ///< cubic in T / 1000 K, mW/(m K)
};

/// The families of Latini's correlation.
enum class LatiniFamily : std::int32_t {
  NoData = -1,
  None = 0,
  SaturatedHydrocarbons = 1,
  Olefins = 2,
  Cycloparaffins = 3,
  Aromatics = 4,
  Alcohols = 5,
  OrganicAcids = 6,
  Ketones = 7,
  Esters = 8,
  Ethers = 9,
  RefrigerantsR20ToR23 = 10,
  OtherRefrigerants = 11,
};

struct LiquidConductivityData {
  LiquidConductivityMethod Method = LiquidConductivityMethod::Latini;
  double A = 0.0, B = 0.0, C = 0.0, D = 0.0;
  LatiniFamily Family = LatiniFamily::None;
  double RefConductivity = 0.0;  ///< a measured value, W/(m K)
  double TRef = 0.0;             ///< its temperature, K
};

}  // namespace kalvor
