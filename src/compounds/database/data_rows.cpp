/*
 * Copies correlation coefficients and measured values from table rows into a compound or its
 * liquid property data. Values pass through unconverted, except for the marker that can stand in a
 * vapour-pressure range.
 */
#include "compounds/database/data_rows.h"

#include <cmath>

namespace kalvor {

void SetVapourPressure(TCompound& compound, const VapourPressureCoefs& coefs, const VapourPressureRange& range) {
  constexpr double kMarkerTolerance = 0.01;
  compound.VPType = coefs.type;
  compound.VPA = coefs.A;
  compound.VPB = coefs.B;
  compound.VPC = coefs.C;
  compound.VPD = coefs.D;
  compound.VPTMin = range.TMin;
  // The marker is matched within 0.01, so -9999.0 selects the critical temperature. It is read
  // now, and a later change of it does not reach VPTMax.
  compound.VPTMax = std::abs(range.TMax - kUpToCritical) < kMarkerTolerance ? compound.GetTCrit() : range.TMax;
}

void SetViscosityCoefs(LiquidViscosityData& data, const ViscosityCoefs& coefs) {
  data.Method = coefs.method;
  data.A = coefs.A;
  data.B = coefs.B;
  data.C = coefs.C;
  data.D = coefs.D;
}

void SetViscosityRange(LiquidViscosityData& data, const ViscosityRange& range) {
  data.tMin = range.tMin;
  data.tMax = range.tMax;
  data.RefViscosity = range.viscosity;
  data.tRef = range.t;
}

void SetLatiniData(LiquidConductivityData& data, const LatiniData& latini) {
  data.Family = latini.family;
  data.RefConductivity = latini.conductivity;
  data.TRef = latini.T;
}

}  // namespace kalvor
