// The property functions of the thirteen working fluids. Each hands its arguments to one operation of the fluid.
#include "compounds/compound.h"
#include "foundation/units.h"
#include "kalvor/kalvor.h"
#include "steam/steam.h"
#include "worksheet/export_guard.h"
#include "worksheet/pure_fluids.h"

namespace kalvor {
namespace {

using Fluid = TGenCompound;

// The path shared by every export that takes an index: the index is turned into a fluid, the
// property is read from it, and kErrorResult comes back when that fails. The list holds the
// numbers that come from the caller; the index is not among them and goes to the lookup alone.
template <class Property>
double OfFluid(int index, Numbers arguments, const Property& property) {
  // The lookup stands inside the body, so that a failure there ends the same way as one in the
  // property. The stated return type matters too: Hpt, for one, gives a result that also carries
  // x, and it becomes a plain double here.
  return Guarded(kErrorResult, arguments, [&]() -> double { return property(PureFluidByIndex(index)); });
}

/// The value of an operation that takes no basis.
template <class Operation, class... State>
double Value(int index, Operation operation, State... state) {
  // The state is handed on twice, to the guard as a list and to the operation as arguments, and
  // the one pack keeps both in the same order. An operation without arguments, such as GetMW,
  // leaves both empty. The operation must not be overloaded, or its type could not be deduced from
  // its name.
  return OfFluid(index, {state...}, [=](const Fluid& fluid) { return (fluid.*operation)(state...); });
}

// The basis is fixed here, so a caller cannot choose it and the guard does not see it. It covers
// amounts on either side of the call: HptC gives an enthalpy per kg, while PhsC takes h and s per
// kg and gives a pressure.
template <class Operation, class... State>
double PerKg(int index, Operation operation, State... state) {
  return OfFluid(index, {state...}, [=](const Fluid& fluid) { return (fluid.*operation)(Basis::PerKg, state...); });
}

/// The temperature or the vapour fraction at p and a property y.
double OnIsobar(int index, decltype(&Fluid::Tph) inverse, double WithQuality::*result, double p, double y) {
  // The type of the parameter is that of Tph, so another inverse fits only if its signature is the
  // same, as with Tps and Tpv.
  return OfFluid(index, {p, y}, [=](const Fluid& fluid) {
    // A call through a member pointer knows no default arguments, so both extra outputs are
    // written out. The second pointer then picks the temperature (value) or the vapour fraction
    // (x) from the one result.
    return (fluid.*inverse)(Basis::PerKg, p, y, ExtraOutput::None, ExtraOutput::None).*result;
  });
}

/// J/(kg K), from the rounded gas constant of the handbooks.
double SpecificGasConstant(const TCompound& fluid) {
  // Joules per kmol and kelvin, so that dividing by kg/kmol gives J/(kg K). For a molar mass of
  // 18.015 that is 8314.5 / 18.015 = 461.53.
  constexpr double kRoundedGasConstant = 8314.5;
  return kRoundedGasConstant / fluid.GetMW();
}

// The gas law with a compressibility factor, v = Z R T / p, at the critical point. R is in joules,
// so the pressure has to go from bar to pascal, and the temperature has to count from absolute
// zero. With Zc = 0.229, R = 461.53, 647.1 K and 220.64 bar this gives 0.229 * 461.53 * 647.1 /
// 22064000 = 0.0031 m3/kg.
double CriticalVolumePerKg(const TCompound& fluid) {
  return fluid.Zc * SpecificGasConstant(fluid) * fluid.GetTCrit() / (fluid.GetpCrit() * kPascalPerBar);
}

}  // namespace
}  // namespace kalvor

using namespace kalvor;

// Compressibility factor.
double KALVOR_CALL ZptlC(int32_t Comp, double p, double t) { return Value(Comp, &Fluid::Zptl, p, t); }
// The numbers go on in the order in which the export declares them. All of them are doubles, so p
// and t in the wrong places would still compile and could give a plausible but wrong value.
double KALVOR_CALL ZptgC(int32_t Comp, double p, double t) { return Value(Comp, &Fluid::Zptg, p, t); }
double KALVOR_CALL ZptC(int32_t Comp, double p, double t) { return Value(Comp, &Fluid::Zpt, p, t); }
// The second number is a difference in temperature, not a temperature, so the same two figures
// mean another state here than in ZptC.
double KALVOR_CALL ZpUnsatC(int32_t Comp, double p, double dT) { return Value(Comp, &Fluid::ZpUnsat, p, dT); }
double KALVOR_CALL ZtUnsatC(int32_t Comp, double t, double dT) { return Value(Comp, &Fluid::ZtUnsat, t, dT); }
// One number is enough on the saturation line of a pure fluid, where p fixes t and t fixes p.
// Hence the pairs of exports that differ only in which of the two they take.
double KALVOR_CALL ZpSatgC(int32_t Comp, double p) { return Value(Comp, &Fluid::ZpSatg, p); }
double KALVOR_CALL ZpSatlC(int32_t Comp, double p) { return Value(Comp, &Fluid::ZpSatl, p); }
double KALVOR_CALL ZtSatgC(int32_t Comp, double t) { return Value(Comp, &Fluid::ZtSatg, t); }
double KALVOR_CALL ZtSatlC(int32_t Comp, double t) { return Value(Comp, &Fluid::ZtSatl, t); }
// In the wet region p and t depend on each other, so a state is given by one of them and the
// vapour fraction x.
double KALVOR_CALL ZpxC(int32_t Comp, double p, double x) { return Value(Comp, &Fluid::Zpx, p, x); }
double KALVOR_CALL ZtxC(int32_t Comp, double t, double x) { return Value(Comp, &Fluid::Ztx, t, x); }
// The form with p, t and x goes to an operation that has an m before the letters of its arguments.
// The groups below that have such a form do the same, as in Gmptx or JTCoefmptx.
double KALVOR_CALL ZptxC(int32_t Comp, double p, double t, double x) { return Value(Comp, &Fluid::Zmptx, p, t, x); }

// Gibbs energy.
double KALVOR_CALL GptlC(int32_t Comp, double p, double t) { return PerKg(Comp, &Fluid::Gptl, p, t); }
// The compressibility factor is a ratio, but the Gibbs energy belongs to an amount of fluid. This
// group and those that follow, down to the heat capacity, therefore go through PerKg.
double KALVOR_CALL GptgC(int32_t Comp, double p, double t) { return PerKg(Comp, &Fluid::Gptg, p, t); }
double KALVOR_CALL GptC(int32_t Comp, double p, double t) { return PerKg(Comp, &Fluid::Gpt, p, t); }
double KALVOR_CALL GpUnsatC(int32_t Comp, double p, double dT) { return PerKg(Comp, &Fluid::GpUnsat, p, dT); }
double KALVOR_CALL GtUnsatC(int32_t Comp, double t, double dT) { return PerKg(Comp, &Fluid::GtUnsat, t, dT); }
double KALVOR_CALL GpSatgC(int32_t Comp, double p) { return PerKg(Comp, &Fluid::GpSatg, p); }
double KALVOR_CALL GpSatlC(int32_t Comp, double p) { return PerKg(Comp, &Fluid::GpSatl, p); }
double KALVOR_CALL GtSatgC(int32_t Comp, double t) { return PerKg(Comp, &Fluid::GtSatg, t); }
double KALVOR_CALL GtSatlC(int32_t Comp, double t) { return PerKg(Comp, &Fluid::GtSatl, t); }
double KALVOR_CALL GpxC(int32_t Comp, double p, double x) { return PerKg(Comp, &Fluid::Gpx, p, x); }
double KALVOR_CALL GtxC(int32_t Comp, double t, double x) { return PerKg(Comp, &Fluid::Gtx, t, x); }
double KALVOR_CALL GptxC(int32_t Comp, double p, double t, double x) { return PerKg(Comp, &Fluid::Gmptx, p, t, x); }

// Enthalpy.
double KALVOR_CALL HptlC(int32_t Comp, double p, double t) { return PerKg(Comp, &Fluid::Hptl, p, t); }
double KALVOR_CALL HptgC(int32_t Comp, double p, double t) { return PerKg(Comp, &Fluid::Hptg, p, t); }
// Hpt finds the vapour fraction along with the enthalpy, but only the enthalpy survives the
// conversion to double. XptC calls the same operation for the x.
double KALVOR_CALL HptC(int32_t Comp, double p, double t) { return PerKg(Comp, &Fluid::Hpt, p, t); }
double KALVOR_CALL HpUnsatC(int32_t Comp, double p, double dT) { return PerKg(Comp, &Fluid::HpUnsat, p, dT); }
double KALVOR_CALL HtUnsatC(int32_t Comp, double t, double dT) { return PerKg(Comp, &Fluid::HtUnsat, t, dT); }
double KALVOR_CALL HpSatgC(int32_t Comp, double p) { return PerKg(Comp, &Fluid::HpSatg, p); }
double KALVOR_CALL HpSatlC(int32_t Comp, double p) { return PerKg(Comp, &Fluid::HpSatl, p); }
double KALVOR_CALL HtSatgC(int32_t Comp, double t) { return PerKg(Comp, &Fluid::HtSatg, t); }
double KALVOR_CALL HtSatlC(int32_t Comp, double t) { return PerKg(Comp, &Fluid::HtSatl, t); }
double KALVOR_CALL HpxC(int32_t Comp, double p, double x) { return PerKg(Comp, &Fluid::Hpx, p, x); }
double KALVOR_CALL HtxC(int32_t Comp, double t, double x) { return PerKg(Comp, &Fluid::Htx, t, x); }
double KALVOR_CALL HptxC(int32_t Comp, double p, double t, double x) { return PerKg(Comp, &Fluid::Hmptx, p, t, x); }

// Entropy.
double KALVOR_CALL SptlC(int32_t Comp, double p, double t) { return PerKg(Comp, &Fluid::Sptl, p, t); }
double KALVOR_CALL SptgC(int32_t Comp, double p, double t) { return PerKg(Comp, &Fluid::Sptg, p, t); }
double KALVOR_CALL SptC(int32_t Comp, double p, double t) { return PerKg(Comp, &Fluid::Spt, p, t); }
double KALVOR_CALL SpUnsatC(int32_t Comp, double p, double dT) { return PerKg(Comp, &Fluid::SpUnsat, p, dT); }
double KALVOR_CALL StUnsatC(int32_t Comp, double t, double dT) { return PerKg(Comp, &Fluid::StUnsat, t, dT); }
double KALVOR_CALL SpSatgC(int32_t Comp, double p) { return PerKg(Comp, &Fluid::SpSatg, p); }
double KALVOR_CALL SpSatlC(int32_t Comp, double p) { return PerKg(Comp, &Fluid::SpSatl, p); }
double KALVOR_CALL StSatgC(int32_t Comp, double t) { return PerKg(Comp, &Fluid::StSatg, t); }
double KALVOR_CALL StSatlC(int32_t Comp, double t) { return PerKg(Comp, &Fluid::StSatl, t); }
double KALVOR_CALL SpxC(int32_t Comp, double p, double x) { return PerKg(Comp, &Fluid::Spx, p, x); }
double KALVOR_CALL StxC(int32_t Comp, double t, double x) { return PerKg(Comp, &Fluid::Stx, t, x); }
double KALVOR_CALL SptxC(int32_t Comp, double p, double t, double x) { return PerKg(Comp, &Fluid::Smptx, p, t, x); }

// Specific volume.
double KALVOR_CALL VptlC(int32_t Comp, double p, double t) { return PerKg(Comp, &Fluid::Vptl, p, t); }
double KALVOR_CALL VptgC(int32_t Comp, double p, double t) { return PerKg(Comp, &Fluid::Vptg, p, t); }
// A volume from here can go back as the v of TpvC or pvtC as it stands, since both sides are per
// kg. A change of basis on one side alone would break such round trips.
double KALVOR_CALL VptC(int32_t Comp, double p, double t) { return PerKg(Comp, &Fluid::Vpt, p, t); }
double KALVOR_CALL VpUnsatC(int32_t Comp, double p, double dT) { return PerKg(Comp, &Fluid::VpUnsat, p, dT); }
double KALVOR_CALL VtUnsatC(int32_t Comp, double t, double dT) { return PerKg(Comp, &Fluid::VtUnsat, t, dT); }
double KALVOR_CALL VpSatgC(int32_t Comp, double p) { return PerKg(Comp, &Fluid::VpSatg, p); }
double KALVOR_CALL VpSatlC(int32_t Comp, double p) { return PerKg(Comp, &Fluid::VpSatl, p); }
double KALVOR_CALL VtSatgC(int32_t Comp, double t) { return PerKg(Comp, &Fluid::VtSatg, t); }
double KALVOR_CALL VtSatlC(int32_t Comp, double t) { return PerKg(Comp, &Fluid::VtSatl, t); }
double KALVOR_CALL VpxC(int32_t Comp, double p, double x) { return PerKg(Comp, &Fluid::Vpx, p, x); }
double KALVOR_CALL VtxC(int32_t Comp, double t, double x) { return PerKg(Comp, &Fluid::Vtx, t, x); }
double KALVOR_CALL VptxC(int32_t Comp, double p, double t, double x) { return PerKg(Comp, &Fluid::Vmptx, p, t, x); }

// Internal energy.
double KALVOR_CALL UptlC(int32_t Comp, double p, double t) { return PerKg(Comp, &Fluid::Uptl, p, t); }
double KALVOR_CALL UptgC(int32_t Comp, double p, double t) { return PerKg(Comp, &Fluid::Uptg, p, t); }
// Together with the v of VptC this u makes the pair that TvuC takes, from which the state can be
// found again.
double KALVOR_CALL UptC(int32_t Comp, double p, double t) { return PerKg(Comp, &Fluid::Upt, p, t); }
double KALVOR_CALL UpSatgC(int32_t Comp, double p) { return PerKg(Comp, &Fluid::UpSatg, p); }
double KALVOR_CALL UpSatlC(int32_t Comp, double p) { return PerKg(Comp, &Fluid::UpSatl, p); }
double KALVOR_CALL UtSatgC(int32_t Comp, double t) { return PerKg(Comp, &Fluid::UtSatg, t); }
double KALVOR_CALL UtSatlC(int32_t Comp, double t) { return PerKg(Comp, &Fluid::UtSatl, t); }

// Isobaric heat capacity.
double KALVOR_CALL CpptlC(int32_t Comp, double p, double t) { return PerKg(Comp, &Fluid::Cpptl, p, t); }
double KALVOR_CALL CpptgC(int32_t Comp, double p, double t) { return PerKg(Comp, &Fluid::Cpptg, p, t); }
double KALVOR_CALL CpptC(int32_t Comp, double p, double t) { return PerKg(Comp, &Fluid::Cppt, p, t); }
// The letters after Cp tell the arguments: CppSatgC and CppxC take p, CptSatgC and CptxC take t.
double KALVOR_CALL CppSatgC(int32_t Comp, double p) { return PerKg(Comp, &Fluid::CppSatg, p); }
double KALVOR_CALL CppSatlC(int32_t Comp, double p) { return PerKg(Comp, &Fluid::CppSatl, p); }
double KALVOR_CALL CptSatgC(int32_t Comp, double t) { return PerKg(Comp, &Fluid::CptSatg, t); }
double KALVOR_CALL CptSatlC(int32_t Comp, double t) { return PerKg(Comp, &Fluid::CptSatl, t); }
double KALVOR_CALL CppxC(int32_t Comp, double p, double x) { return PerKg(Comp, &Fluid::Cppx, p, x); }
double KALVOR_CALL CptxC(int32_t Comp, double t, double x) { return PerKg(Comp, &Fluid::Cptx, t, x); }
double KALVOR_CALL CpptxC(int32_t Comp, double p, double t, double x) { return PerKg(Comp, &Fluid::Cpmptx, p, t, x); }

// Speed of sound.
double KALVOR_CALL WptlC(int32_t Comp, double p, double t) { return Value(Comp, &Fluid::Wptl, p, t); }
// The speed of sound does not grow with the amount of fluid. Neither it nor the groups that
// follow, down to the thermal conductivity, take a basis, so they go through Value.
double KALVOR_CALL WptgC(int32_t Comp, double p, double t) { return Value(Comp, &Fluid::Wptg, p, t); }
double KALVOR_CALL WptC(int32_t Comp, double p, double t) { return Value(Comp, &Fluid::Wpt, p, t); }
double KALVOR_CALL WpSatgC(int32_t Comp, double p) { return Value(Comp, &Fluid::WpSatg, p); }
double KALVOR_CALL WpSatlC(int32_t Comp, double p) { return Value(Comp, &Fluid::WpSatl, p); }
double KALVOR_CALL WtSatgC(int32_t Comp, double t) { return Value(Comp, &Fluid::WtSatg, t); }
double KALVOR_CALL WtSatlC(int32_t Comp, double t) { return Value(Comp, &Fluid::WtSatl, t); }
double KALVOR_CALL WpxC(int32_t Comp, double p, double x) { return Value(Comp, &Fluid::Wpx, p, x); }
double KALVOR_CALL WtxC(int32_t Comp, double t, double x) { return Value(Comp, &Fluid::Wtx, t, x); }
double KALVOR_CALL WptxC(int32_t Comp, double p, double t, double x) { return Value(Comp, &Fluid::Wmptx, p, t, x); }

// Isentropic exponent.
double KALVOR_CALL KappaptlC(int32_t Comp, double p, double t) { return Value(Comp, &Fluid::Kappaptl, p, t); }
double KALVOR_CALL KappaptgC(int32_t Comp, double p, double t) { return Value(Comp, &Fluid::Kappaptg, p, t); }
double KALVOR_CALL KappaptC(int32_t Comp, double p, double t) { return Value(Comp, &Fluid::Kappapt, p, t); }
double KALVOR_CALL KappapSatgC(int32_t Comp, double p) { return Value(Comp, &Fluid::KappapSatg, p); }
double KALVOR_CALL KappapSatlC(int32_t Comp, double p) { return Value(Comp, &Fluid::KappapSatl, p); }
double KALVOR_CALL KappatSatgC(int32_t Comp, double t) { return Value(Comp, &Fluid::KappatSatg, t); }
double KALVOR_CALL KappatSatlC(int32_t Comp, double t) { return Value(Comp, &Fluid::KappatSatl, t); }
double KALVOR_CALL KappapxC(int32_t Comp, double p, double x) { return Value(Comp, &Fluid::Kappapx, p, x); }
double KALVOR_CALL KappatxC(int32_t Comp, double t, double x) { return Value(Comp, &Fluid::Kappatx, t, x); }
double KALVOR_CALL KappaptxC(int32_t Comp, double p, double t, double x) {
  return Value(Comp, &Fluid::Kappamptx, p, t, x);
}

// Joule-Thomson coefficient.
double KALVOR_CALL JTCoefptlC(int32_t Comp, double p, double t) { return Value(Comp, &Fluid::JTCoefptl, p, t); }
// The change of temperature with pressure at constant enthalpy, which is likewise free of any
// amount.
double KALVOR_CALL JTCoefptgC(int32_t Comp, double p, double t) { return Value(Comp, &Fluid::JTCoefptg, p, t); }
double KALVOR_CALL JTCoefptC(int32_t Comp, double p, double t) { return Value(Comp, &Fluid::JTCoefpt, p, t); }
double KALVOR_CALL JTCoefptxC(int32_t Comp, double p, double t, double x) {
  return Value(Comp, &Fluid::JTCoefmptx, p, t, x);
}

// Dynamic viscosity.
double KALVOR_CALL ViscptlC(int32_t Comp, double p, double t) { return Value(Comp, &Fluid::Viscptl, p, t); }
double KALVOR_CALL ViscptgC(int32_t Comp, double p, double t) { return Value(Comp, &Fluid::Viscptg, p, t); }
double KALVOR_CALL ViscptC(int32_t Comp, double p, double t) { return Value(Comp, &Fluid::Viscpt, p, t); }
double KALVOR_CALL ViscpSatgC(int32_t Comp, double p) { return Value(Comp, &Fluid::ViscpSatg, p); }
double KALVOR_CALL ViscpSatlC(int32_t Comp, double p) { return Value(Comp, &Fluid::ViscpSatl, p); }
double KALVOR_CALL VisctSatgC(int32_t Comp, double t) { return Value(Comp, &Fluid::VisctSatg, t); }
double KALVOR_CALL VisctSatlC(int32_t Comp, double t) { return Value(Comp, &Fluid::VisctSatl, t); }

// Thermal conductivity.
double KALVOR_CALL LambdaptlC(int32_t Comp, double p, double t) { return Value(Comp, &Fluid::Lambdaptl, p, t); }
// This is the conductivity of a fluid found by its index; LambdaCM_ gives that of a metal found by
// its name.
double KALVOR_CALL LambdaptgC(int32_t Comp, double p, double t) { return Value(Comp, &Fluid::Lambdaptg, p, t); }
double KALVOR_CALL LambdaptC(int32_t Comp, double p, double t) { return Value(Comp, &Fluid::Lambdapt, p, t); }
double KALVOR_CALL LambdapSatgC(int32_t Comp, double p) { return Value(Comp, &Fluid::LambdapSatg, p); }
double KALVOR_CALL LambdapSatlC(int32_t Comp, double p) { return Value(Comp, &Fluid::LambdapSatl, p); }
double KALVOR_CALL LambdatSatgC(int32_t Comp, double t) { return Value(Comp, &Fluid::LambdatSatg, t); }
double KALVOR_CALL LambdatSatlC(int32_t Comp, double t) { return Value(Comp, &Fluid::LambdatSatl, t); }

// Constants.
double KALVOR_CALL MWC(int32_t Comp) { return Value(Comp, &Fluid::GetMW); }
// No number comes with the index, so the guard's list is empty. The helper can serve as the
// property directly, as it takes a fluid and returns a double.
double KALVOR_CALL RGasC(int32_t Comp) { return OfFluid(Comp, {}, SpecificGasConstant); }
double KALVOR_CALL pCritC(int32_t Comp) { return Value(Comp, &Fluid::GetpCrit); }
// CriticalVolumePerKg uses this same number as an absolute temperature; it goes out without a
// shift to another scale.
double KALVOR_CALL TCritC(int32_t Comp) { return Value(Comp, &Fluid::GetTCrit); }
// Calculated from the same constants that ZCritC, RGasC, TCritC and pCritC give, so the five agree
// with one another once the pressure is turned into pascal.
double KALVOR_CALL VCritC(int32_t Comp) { return OfFluid(Comp, {}, CriticalVolumePerKg); }
double KALVOR_CALL ZCritC(int32_t Comp) {
  // Zc is a data member, which Value cannot call, so a small function reads it.
  return OfFluid(Comp, {}, [](const TCompound& fluid) { return fluid.Zc; });
}

// The saturation and melting lines.
double KALVOR_CALL pSatC(int32_t Comp, double t) { return Value(Comp, &Fluid::pSat, t); }
double KALVOR_CALL tSatC(int32_t Comp, double p) { return Value(Comp, &Fluid::TSat, p); }
double KALVOR_CALL tMeltC(double p) {
  // There is no index and thus no fluid to look up: the melting line is that of water alone, and
  // the guard is called directly.
  return Guarded(kErrorResult, {p}, [=] { return steam::tMelt(p); });
}
// This takes t and gives p, while TUnsatC takes p and gives a temperature; dT is the second number
// in both.
double KALVOR_CALL pUnsatC(int32_t Comp, double t, double dT) { return Value(Comp, &Fluid::pUnsat, t, dT); }
double KALVOR_CALL TUnsatC(int32_t Comp, double p, double dT) { return Value(Comp, &Fluid::TUnsat, p, dT); }
// Unlike its neighbours this one needs neither p nor t, only the difference.
double KALVOR_CALL XUnsatC(int32_t Comp, double dT) { return Value(Comp, &Fluid::XUnsat, dT); }
double KALVOR_CALL XptC(int32_t Comp, double p, double t) {
  // The enthalpy is worked out only for the x that comes with it, so a state that has no enthalpy
  // has no x here either. Hpt demands a basis, but the vapour fraction of a pure fluid is the same
  // per kg and per kmol.
  return OfFluid(Comp, {p, t}, [=](const TCompound& fluid) { return fluid.Hpt(Basis::PerKg, p, t).x; });
}
double KALVOR_CALL SigmatC(int32_t Comp, double t) {
  // The operation wants p and x, so t is first turned into the saturation pressure. With x = 0.5
  // the state lies midway between liquid and vapour, where both phases are there. A t for which
  // pSat fails gives an error result.
  return OfFluid(Comp, {t}, [=](const TCompound& fluid) { return fluid.Sigmapx(fluid.pSat(t), 0.5); });
}

// Inverse functions.
double KALVOR_CALL TphC(int32_t Comp, double p, double h) {
  // XphC makes the same call and reads the other member, so for the same p and h the two describe
  // one state. The same holds for TpsC with XpsC and TpvC with XpvC.
  return OnIsobar(Comp, &Fluid::Tph, &WithQuality::value, p, h);
}
double KALVOR_CALL TpsC(int32_t Comp, double p, double s) {
  return OnIsobar(Comp, &Fluid::Tps, &WithQuality::value, p, s);
}
double KALVOR_CALL TpvC(int32_t Comp, double p, double v) {
  return OnIsobar(Comp, &Fluid::Tpv, &WithQuality::value, p, v);
}
// At one p in the wet region t stands still while h rises, so h tells the vapour fraction where t
// cannot. If the enthalpy were 400 for the saturated liquid and 2600 for the saturated vapour, h =
// 1500 would give x = (1500 - 400) / (2600 - 400) = 0.5.
double KALVOR_CALL XphC(int32_t Comp, double p, double h) { return OnIsobar(Comp, &Fluid::Tph, &WithQuality::x, p, h); }
double KALVOR_CALL XpsC(int32_t Comp, double p, double s) { return OnIsobar(Comp, &Fluid::Tps, &WithQuality::x, p, s); }
double KALVOR_CALL XpvC(int32_t Comp, double p, double v) { return OnIsobar(Comp, &Fluid::Tpv, &WithQuality::x, p, v); }
// Goes straight from p and h to the entropy. A detour by TphC and SptC would lose the vapour
// fraction in the wet region, where p and t no longer fix the state.
double KALVOR_CALL SphC(int32_t Comp, double p, double h) { return PerKg(Comp, &Fluid::Sph, p, h); }
double KALVOR_CALL HpsC(int32_t Comp, double p, double s) { return PerKg(Comp, &Fluid::Hps, p, s); }
double KALVOR_CALL VphC(int32_t Comp, double p, double h) { return PerKg(Comp, &Fluid::Vph, p, h); }
double KALVOR_CALL VpsC(int32_t Comp, double p, double s) { return PerKg(Comp, &Fluid::Vps, p, s); }
// Here the basis concerns the two inputs, and the result is a pressure, which has none.
double KALVOR_CALL PhsC(int32_t Comp, double h, double s) { return PerKg(Comp, &Fluid::phs, h, s); }
double KALVOR_CALL XhsC(int32_t Comp, double h, double s) { return PerKg(Comp, &Fluid::Xhs, h, s); }
// The volume comes first and the pressure is the result. A volume and a temperature fix a state in
// the wet region too, which is why XvtC can tell the vapour fraction from them.
double KALVOR_CALL pvtC(int32_t Comp, double v, double t) { return PerKg(Comp, &Fluid::pvt, v, t); }
double KALVOR_CALL UvtC(int32_t Comp, double v, double t) { return PerKg(Comp, &Fluid::Uvt, v, t); }
double KALVOR_CALL SvtC(int32_t Comp, double v, double t) { return PerKg(Comp, &Fluid::Svt, v, t); }
double KALVOR_CALL XvtC(int32_t Comp, double v, double t) { return PerKg(Comp, &Fluid::Xvt, v, t); }
// The second v in the name is the argument; the heat capacity is the one at constant volume.
double KALVOR_CALL CvvtC(int32_t Comp, double v, double t) { return PerKg(Comp, &Fluid::Cvvt, v, t); }
// One operation serves three exports: this one takes its result as a double, while pvuC and XvuC
// read the members p and x.
double KALVOR_CALL TvuC(int32_t Comp, double v, double u) { return PerKg(Comp, &Fluid::tvu, v, u); }
double KALVOR_CALL pvuC(int32_t Comp, double v, double u) {
  // PerKg would turn the whole result into one number, so the member has to be picked inside the
  // body, before the conversion.
  return OfFluid(Comp, {v, u}, [=](const TCompound& fluid) { return fluid.tvu(Basis::PerKg, v, u).p; });
}
double KALVOR_CALL XvuC(int32_t Comp, double v, double u) {
  // The x comes from the same calculation as the pressure of pvuC, so for the same v and u the two
  // belong to one state.
  return OfFluid(Comp, {v, u}, [=](const TCompound& fluid) { return fluid.tvu(Basis::PerKg, v, u).x; });
}
