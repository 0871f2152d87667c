// What the data tables of the kernel, database and solid compounds have in common: rows keyed by the compound ID, and
// the correlations that both kinds of fluid carry.
#pragma once

#include <algorithm>
#include <array>

#include "compounds/compound.h"

namespace kalvor {

template <class Values>
struct Row {
  int id = 0;
  Values values{};
};

/// The row of a compound in a table that is sorted by ID; all zeros, the ID too, when it has none.
template <class AnyRow, size_t size>
constexpr AnyRow RowOf(const std::array<AnyRow, size>& table, int id) {
  const auto row = std::ranges::lower_bound(table, id, {}, &AnyRow::id);
  return row != table.end() && row->id == id ? *row : AnyRow{};
}

struct VapourPressureCoefs {
  VapourPressureType type = VapourPressureType::None;
  double A = 0.0, B = 0.0, C = 0.0, D = 0.0;
};

/// As the upper end of a vapour-pressure range, it stands for the critical temperature.
inline constexpr double kUpToCritical = -9999.0;

struct VapourPressureRange {
  double TMin = 0.0, TMax = 0.0;  ///< K
};

struct VapourPressureRow {
  int id = 0;
  VapourPressureCoefs coefs;
  VapourPressureRange range;
};

struct ViscosityCoefs {
  LiquidViscosityMethod method = LiquidViscosityMethod::None;
  double A = 0.0, B = 0.0, C = 0.0, D = 0.0;
};

struct ViscosityRange {
  double tMin = 0.0, tMax = 0.0;  ///< C
  double viscosity = 0.0;         ///< a measured value, cP
  double t = 0.0;                 ///< its temperature, C
};

struct ViscosityRow {
  int id = 0;
  ViscosityCoefs coefs;
  ViscosityRange range;
};

struct LatiniData {
  LatiniFamily family = LatiniFamily::None;
  double conductivity = 0.0;  ///< a measured value, W/(m K)
  double T = 0.0;             ///< its temperature, K
};

/// The compound must have its critical temperature already.
void SetVapourPressure(TCompound& compound, const VapourPressureCoefs& coefs, const VapourPressureRange& range);
void SetViscosityCoefs(LiquidViscosityData& data, const ViscosityCoefs& coefs);
void SetViscosityRange(LiquidViscosityData& data, const ViscosityRange& range);
void SetLatiniData(LiquidConductivityData& data, const LatiniData& latini);

}  // namespace kalvor
