/*
 * Answers queries for the constants of a kernel compound by searching tables sorted by ID. Most
 * accessors hand on one part of a row as it stands. Two do more: the heat capacity is chosen
 * between a warm and a cold fit by temperature, and the liquid conductivity joins measured data
 * with an optional fit.
 */
#include "compounds/database/kernel_data.h"

#include "compounds/data/kernel_constants.h"
#include "compounds/data/kernel_correlations.h"
#include "compounds/data/kernel_transport.h"
#include "compounds/kinds/heat_capacity.h"
#include "foundation/error.h"

namespace kalvor {
namespace {

KALVOR_UNIT("COMPDAT0");

/// Raises when T lies too far below the heat-capacity data of a compound.
void OutsideBounds(const HeatCapacityRow& row, double T) {
  KALVOR_ROUTINE("OutsideBounds");
  constexpr double kExtrapolationAllowed = 150.0;  // K
  // ID 0 marks a missing row, which passes without an error. With data starting at 300 K, a T of
  // 150 K is still accepted and 149 K raises.
  if (row.id != 0 && row.TMin - kExtrapolationAllowed > T) {
    throw ESimError("ERROR IN COMPOUND LIBRARY", {Format("Temperature outside range. t=  %10.4f K. ", T),
                                                  Format("Problem compound id= %4d", row.id)});
  }
}

}  // namespace

FixedPoints Comp_CritData(int id) { return RowOf(data::kKernelFixedPoints, id).values; }
MolecularConstants Comp_ZcOmegaDipole(int id) { return RowOf(data::kKernelMolecularConstants, id).values; }
double Comp_VLiq(int id) { return RowOf(data::kKernelLiquidVolumes, id).values; }
FormationData Comp_FormationData(int id) { return RowOf(data::kKernelFormation, id).values; }
VapourPressureCoefs Comp_VapPresCoef(int id) { return RowOf(data::kKernelVapourPressure, id).coefs; }
VapourPressureRange Comp_VapPresRange(int id) { return RowOf(data::kKernelVapourPressure, id).range; }
ViscosityCoefs Comp_LiqViscCoef(int id) { return RowOf(data::kKernelLiquidViscosity, id).coefs; }
ViscosityRange Comp_LiqViscRange(int id) { return RowOf(data::kKernelLiquidViscosity, id).range; }
KernelGasConductivity Comp_GasLambdaData(int id) { return RowOf(data::kKernelGasConductivity, id).values; }
DiffusionConstants Comp_DiffusionData(int id) { return RowOf(data::kKernelDiffusionConstants, id).values; }
SelfDiffusion Comp_DifCompData(int id) { return RowOf(data::kKernelSelfDiffusion, id).values; }
VaporisationData Comp_dHVapData(int id) { return RowOf(data::kKernelVaporisation, id).values; }

CoefficientSet Comp_CpCoef(int id, double T) {
  KALVOR_ROUTINE("Comp_CpCoef");
  const HeatCapacityRow warm = RowOf(data::kKernelWarmHeatCapacity, id);
  // The limit comes from the warm row even when the cold one is used below, so having cold
  // coefficients does not widen the permitted range.
  OutsideBounds(warm, T);
  const auto cold = RowOf(data::kKernelColdHeatCapacity, id);
  // At exactly the standard temperature the warm fit applies. Below it, a compound without a cold
  // row keeps the warm fit, extrapolated if need be.
  return T < kStandardTemperature && cold.id != 0 ? cold.values : warm.coefs;
}

LiquidConductivityData Comp_LiqLambdaData(int id) {
  LiquidConductivityData liquid;
  SetLatiniData(liquid, RowOf(data::kKernelLatini, id).values);
  // Without a fit, Method and the coefficients keep the defaults of a new LiquidConductivityData.
  // With one, the Latini values set above remain beside it.
  if (const auto fit = RowOf(data::kKernelLiquidConductivityFits, id); fit.id != 0) {
    liquid.Method = LiquidConductivityMethod::Quadratic;
    liquid.A = fit.values[0];
    liquid.B = fit.values[1];
    liquid.C = fit.values[2];
  }
  return liquid;
}

}  // namespace kalvor
