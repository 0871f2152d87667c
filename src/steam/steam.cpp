/*
 * Gives callers the checked steam routines: each forwards to an engine function and turns its
 * failures into errors under its own name. `Checked` names the routine, then `Evaluate` admits the
 * inputs, calls the engine and tests the result. `pSat`, `tSat` and `tMelt` make their own tests,
 * and `NearCritical` makes none. The order of the inputs matters, since it is both the engine's
 * argument order and the order in which errors list them. `Tph`, `Tps` and `Tpv` also overwrite
 * the shared `ExtraOutputs`, which must be read before the next inverse runs.
 */
#include "steam/steam.h"

#include "foundation/pile.h"
#include "steam/engine/boundaries.h"
#include "steam/engine/members.h"
#include "steam/engine/state_inverse.h"
#include "steam/engine/temperature_inverse.h"
#include "steam/engine/transport.h"
#include "steam/error_report.h"

namespace kalvor::steam {
namespace {

KALVOR_UNIT("VAPRYXIMPORT");

SteamInput P(double p) { return {SteamPropertyCode::Pressure, p}; }
SteamInput T(double t) { return {SteamPropertyCode::Temperature, t}; }
// For a wet quality such as 0.5 the temperature is marked as not in use, which exempts it from the
// absolute zero and coldest liquid tests. At x = 1 `IsWet` is false and both tests apply.
SteamInput T(double t, double x) { return {SteamPropertyCode::Temperature, t, !IsWet(x)}; }
SteamInput X(double x) { return {SteamPropertyCode::Quality, x}; }
SteamInput V(double v) { return {SteamPropertyCode::Volume, v}; }
SteamInput H(double h) { return {SteamPropertyCode::Enthalpy, h}; }
SteamInput S(double s) { return {SteamPropertyCode::Entropy, s}; }
SteamInput U(double u) { return {SteamPropertyCode::InternalEnergy, u}; }

// The report of `kPressureOutOfRange` prints the first input under its own name and unit. As only
// one is passed here, the same code serves to refuse a temperature, a quality or an enthalpy.
void RefuseUnless(bool valid, const SteamInput& input) {
  if (!valid) ReportSteamError(kPressureOutOfRange, {input});
}

/// Refuses what the engine's own range tests would let through.
void Admit(const SteamInput& input) {
  // Only a temperature in use is held against absolute zero. The finiteness test covers an unused
  // one too, so a NaN temperature is refused even for wet steam.
  const bool absolute = input.code == SteamPropertyCode::Temperature && input.inUse;
  RefuseUnless(std::isfinite(input.value) && !(absolute && input.value <= -kZeroCelsius), input);
}

// Kept apart from `Admit` because it is reported with its own code and the full list of inputs.
// The limit itself is allowed.
bool TooCold(const SteamInput& input) {
  return input.code == SteamPropertyCode::Temperature && input.inUse && input.value < kColdestLiquid;
}

/// What tells a failure: the result itself; `SteamErrorFlag`, for a property that can be negative; or, for a volume,
/// viscosity or conductivity, also a result that is not positive, which only an equation beyond its range gives.
enum FailureTest { kBySign, kByFlag, kPositive };

/// Calls the engine and turns its failure into an error of the running routine.
template <FailureTest Test>
auto Evaluate(auto engine, std::same_as<SteamInput> auto... inputs) {
  (Admit(inputs), ...);
  // The inputs were admitted one by one, left to right, so the first bad one has already been
  // reported. This test comes after that and still before the engine sees the values.
  if ((TooCold(inputs) || ...)) ReportSteamError(kTemperatureOutOfRange, {inputs...});
  const auto result = engine(inputs.value...);
  // The tests need only the property, which the result types give by conversion. The full result
  // is kept, so that a temperature, pressure or quality found with it reaches the caller.
  const double value = result;
  // This must precede the sign test: a NaN is not below zero and would pass it.
  if (!std::isfinite(value)) ReportSteamError(kTemperatureOutOfRange, {inputs...});
  // With `kByFlag` the sign is ignored, so an enthalpy of -5 is a valid result while the flag is
  // clear. `ReportSteamError` returns if the value is no failure code, and then the tests go on.
  if (Test == kByFlag ? SteamErrorFlag : value < 0.0) ReportSteamError(value, {inputs...});
  // Catches zero, and a negative value that the line above did not recognise as a failure code.
  if (Test == kPositive && !(value > 0.0)) ReportSteamError(kTemperatureOutOfRange, {inputs...});
  return result;
}

/// A text as a template argument, which gives each checked routine a frame of its own.
template <std::size_t Size>
struct RoutineName {
  // The size is deduced from the literal and includes the closing null, which is copied too:
  // "Zptl" gives a size of 5. `text` is therefore a proper C string.
  constexpr RoutineName(const char (&name)[Size]) { std::ranges::copy(name, text); }

  char text[Size]{};
};

// The name is set before `Evaluate` runs, because errors thrown there ask for the current routine.
// `Name.text` belongs to a template argument, which has static storage, so a pointer to it stays
// valid.
template <RoutineName Name, FailureTest Test = kBySign>
auto Checked(auto engine, auto... inputs) {
  KALVOR_ROUTINE(Name.text);
  return Evaluate<Test>(engine, inputs...);
}

/// Only the two variables that the mode names count as inputs.
template <RoutineName Name, FailureTest Test = kBySign>
WithTemperatureAndQuality CheckedByMode(auto engine, double p, double t, double x, StateMode mode) {
  // `Evaluate` passes on just the two inputs it checks, while the engine wants four arguments. The
  // wrapper ignores those two and uses the captured ones, which hold the same values.
  const auto evaluate = [=](double, double) { return engine(p, t, x, mode); };
  if (mode == StateMode::PressureTemperature) return Checked<Name, Test>(evaluate, P(p), T(t));
  if (mode == StateMode::PressureQuality) return Checked<Name, Test>(evaluate, P(p), X(x));
  // Any other mode goes to the engine with no input check, result test or routine name.
  return engine(p, t, x, mode);
}

// Finds a temperature from p and a second property, then fills `ExtraOutputs`. A failed search
// throws before the slots are cleared, so they keep their earlier contents. `Given` must name the
// property that `y` holds, since its slot receives the temperature.
template <RoutineName Name, ExtraOutput Given>
WithQuality CheckedInverse(auto engine, SteamInput p, SteamInput y, ExtraOutput first, ExtraOutput second) {
  KALVOR_ROUTINE(Name.text);
  const WithQuality found = Evaluate<kBySign>(engine, p, y);
  PublishExtraOutputs(Given, found.value, first, second, [&](ExtraOutput selector) {
    // The order must follow the values of `ExtraOutput`, which start at 1 for G: S is 3, so index
    // 2 gives `Smptx`. `None` never gets here, because it has no slot. These are the checked
    // routines, so a failure in one is thrown from here as well.
    constexpr std::array kBySelector = {Gmptx, Hmptx, Smptx, Vmptx};
    return kBySelector[static_cast<int>(selector) - 1](p.value, found.value, found.x);
  });
  return found;
}

// Drops the temperature for routines that promise only the property and its quality. It is applied
// after the checks, to a result that has passed them.
WithQuality WithoutTemperature(const WithTemperatureAndQuality& result) { return {result.value, result.x}; }

}  // namespace

double pSat(double t) {
  KALVOR_ROUTINE("pSat");
  Admit(T(t));
  const double p = pSatSub(t);
  // A negative pressure from the engine means failure. The error names the temperature, the only
  // input, and the comparison refuses a NaN as well.
  RefuseUnless(p >= 0.0, T(t));
  return p;
}

double tSat(double p) {
  KALVOR_ROUTINE("tSat");
  Admit(P(p));
  const double t = tSatSub(p);
  // Failure is recognised by a marker value and not by the sign, as a temperature in C may be
  // negative. Zero and negative pressures are refused whatever the engine returned.
  RefuseUnless(p > 0.0 && t != kNoSaturationTemperature, P(p));
  return t;
}

double tMelt(double p) {
  KALVOR_ROUTINE("tMelt");
  const double t = tMeltSub(p);
  // The temperature is worked out first but handed back only if p lies on the melting line and the
  // result is at least -5 C. The error names the pressure.
  RefuseUnless(OnMeltingLine(p) && t >= -5.0, P(p));
  return t;
}

double FugCoefSteam(double p) { return Checked<"FugCoefSteam">(FugCoefSteamSub, P(p)); }

double Zptl(double p, double t) { return Checked<"Zptl">(ZptlSub, P(p), T(t)); }
// A volume must be above zero, so `kPositive` refuses even an exact 0, which the default sign test
// would accept.
double Vptl(double p, double t) { return Checked<"Vptl", kPositive>(VptlSub, P(p), T(t)); }
// Enthalpy depends on an arbitrary zero point and can be negative, so the engine's flag decides
// and not the sign.
double Hptl(double p, double t) { return Checked<"Hptl", kByFlag>(HptlSub, P(p), T(t)); }
double Uptl(double p, double t) { return Checked<"Uptl", kByFlag>(UptlSub, P(p), T(t)); }
double Sptl(double p, double t) { return Checked<"Sptl">(SptlSub, P(p), T(t)); }
double Cpptl(double p, double t) { return Checked<"Cpptl">(CpptlSub, P(p), T(t)); }
double Wptl(double p, double t) { return Checked<"Wptl">(WptlSub, P(p), T(t)); }
double Kappaptl(double p, double t) { return Checked<"Kappaptl">(KappaptlSub, P(p), T(t)); }

double JTCoefptl(double p, double t) {
  // The lambda fixes the side, which the engine takes as its first argument, and leaves the (p, t)
  // that `Evaluate` supplies. The coefficient changes sign at inversion, hence the flag.
  return Checked<"JTCoefptl", kByFlag>([](double p, double t) { return JouleThomsonSub(Side::Liquid, p, t); }, P(p),
                                       T(t));
}
double JTCoefptg(double p, double t) {
  return Checked<"JTCoefptg", kByFlag>([](double p, double t) { return JouleThomsonSub(Side::Vapour, p, t); }, P(p),
                                       T(t));
}
// Goes straight to the engine: the inputs are not admitted and no routine name is set.
bool NearCritical(double p, double t) { return NearCriticalSub(p, t); }
double JTCoefmptx(double p, double t, double x) {
  // Uses the one-argument `T`, so the temperature is checked here even when x is wet, unlike in
  // `Zmptx` and its neighbours.
  return Checked<"JTCoefmptx", kByFlag>(JouleThomsonmptxSub, P(p), T(t), X(x));
}

double Zptg(double p, double t) { return Checked<"Zptg">(ZptgSub, P(p), T(t)); }
double Vptg(double p, double t) { return Checked<"Vptg", kPositive>(VptgSub, P(p), T(t)); }
double Hptg(double p, double t) { return Checked<"Hptg", kByFlag>(HptgSub, P(p), T(t)); }
double Uptg(double p, double t) { return Checked<"Uptg">(UptgSub, P(p), T(t)); }
double Sptg(double p, double t) { return Checked<"Sptg">(SptgSub, P(p), T(t)); }
double Cpptg(double p, double t) { return Checked<"Cpptg">(CpptgSub, P(p), T(t)); }
double Wptg(double p, double t) { return Checked<"Wptg">(WptgSub, P(p), T(t)); }
double Kappaptg(double p, double t) { return Checked<"Kappaptg">(KappaptgSub, P(p), T(t)); }

// The engine chooses the phase here, and the quality in the result tells the caller which one it
// took.
WithQuality Zpt(double p, double t) { return Checked<"Zpt">(ZptSub, P(p), T(t)); }
WithQuality Gpt(double p, double t) { return Checked<"Gpt", kByFlag>(GptSub, P(p), T(t)); }
WithQuality Vpt(double p, double t) { return Checked<"Vpt", kPositive>(VptSub, P(p), T(t)); }
WithQuality Hpt(double p, double t) { return Checked<"Hpt", kByFlag>(HptSub, P(p), T(t)); }
WithQuality Upt(double p, double t) { return Checked<"Upt", kByFlag>(UptSub, P(p), T(t)); }
WithQuality Spt(double p, double t) { return Checked<"Spt">(SptSub, P(p), T(t)); }
WithQuality Cppt(double p, double t) { return Checked<"Cppt">(CpptSub, P(p), T(t)); }
WithQuality Wpt(double p, double t) { return Checked<"Wpt">(WptSub, P(p), T(t)); }
WithQuality Kappapt(double p, double t) { return Checked<"Kappapt">(KappaptSub, P(p), T(t)); }
// The quality is itself the result. Liquid gives 0, which the sign test lets through and
// `kPositive` would refuse.
double Xpt(double p, double t) { return Checked<"Xpt">(XptSub, P(p), T(t)); }

// The saturation temperature comes back beside the property, but the result tests look at the
// property alone.
WithTemperature ZpSatg(double p) { return Checked<"ZpSatg">(ZpSatgSub, P(p)); }
WithTemperature GpSatg(double p) { return Checked<"GpSatg", kByFlag>(GpSatgSub, P(p)); }
WithTemperature VpSatg(double p) { return Checked<"VpSatg", kPositive>(VpSatgSub, P(p)); }
WithTemperature HpSatg(double p) { return Checked<"HpSatg">(HpSatgSub, P(p)); }
WithTemperature UpSatg(double p) { return Checked<"UpSatg">(UpSatgSub, P(p)); }
WithTemperature SpSatg(double p) { return Checked<"SpSatg">(SpSatgSub, P(p)); }
WithTemperature CppSatg(double p) { return Checked<"CppSatg">(CppSatgSub, P(p)); }
WithTemperature WpSatg(double p) { return Checked<"WpSatg">(WpSatgSub, P(p)); }
WithTemperature KappapSatg(double p) { return Checked<"KappapSatg">(KappapSatgSub, P(p)); }

WithTemperature ZpSatl(double p) { return Checked<"ZpSatl">(ZpSatlSub, P(p)); }
WithTemperature GpSatl(double p) { return Checked<"GpSatl", kByFlag>(GpSatlSub, P(p)); }
WithTemperature VpSatl(double p) { return Checked<"VpSatl", kPositive>(VpSatlSub, P(p)); }
WithTemperature HpSatl(double p) { return Checked<"HpSatl">(HpSatlSub, P(p)); }
WithTemperature UpSatl(double p) { return Checked<"UpSatl", kByFlag>(UpSatlSub, P(p)); }
WithTemperature SpSatl(double p) { return Checked<"SpSatl">(SpSatlSub, P(p)); }
WithTemperature CppSatl(double p) { return Checked<"CppSatl">(CppSatlSub, P(p)); }
WithTemperature WpSatl(double p) { return Checked<"WpSatl">(WpSatlSub, P(p)); }
WithTemperature KappapSatl(double p) { return Checked<"KappapSatl">(KappapSatlSub, P(p)); }

// With the temperature as input, the coldest liquid limit applies before the engine is called, and
// the result carries the saturation pressure.
WithPressure ZtSatg(double t) { return Checked<"ZtSatg">(ZtSatgSub, T(t)); }
WithPressure GtSatg(double t) { return Checked<"GtSatg", kByFlag>(GtSatgSub, T(t)); }
WithPressure VtSatg(double t) { return Checked<"VtSatg", kPositive>(VtSatgSub, T(t)); }
WithPressure HtSatg(double t) { return Checked<"HtSatg">(HtSatgSub, T(t)); }
WithPressure UtSatg(double t) { return Checked<"UtSatg", kByFlag>(UtSatgSub, T(t)); }
WithPressure StSatg(double t) { return Checked<"StSatg">(StSatgSub, T(t)); }
WithPressure CptSatg(double t) { return Checked<"CptSatg">(CptSatgSub, T(t)); }
WithPressure WtSatg(double t) { return Checked<"WtSatg">(WtSatgSub, T(t)); }
WithPressure KappatSatg(double t) { return Checked<"KappatSatg">(KappatSatgSub, T(t)); }

WithPressure ZtSatl(double t) { return Checked<"ZtSatl">(ZtSatlSub, T(t)); }
WithPressure GtSatl(double t) { return Checked<"GtSatl", kByFlag>(GtSatlSub, T(t)); }
WithPressure VtSatl(double t) { return Checked<"VtSatl", kPositive>(VtSatlSub, T(t)); }
WithPressure HtSatl(double t) { return Checked<"HtSatl">(HtSatlSub, T(t)); }
WithPressure UtSatl(double t) { return Checked<"UtSatl", kByFlag>(UtSatlSub, T(t)); }
WithPressure StSatl(double t) { return Checked<"StSatl">(StSatlSub, T(t)); }
WithPressure CptSatl(double t) { return Checked<"CptSatl">(CptSatlSub, T(t)); }
WithPressure WtSatl(double t) { return Checked<"WtSatl">(WtSatlSub, T(t)); }
WithPressure KappatSatl(double t) { return Checked<"KappatSatl">(KappatSatlSub, T(t)); }

// `Admit` asks only that x be finite. A value outside [0, 1] is not refused here but left to the
// engine.
WithTemperature Zpx(double p, double x) { return Checked<"Zpx">(ZpxSub, P(p), X(x)); }
WithTemperature Gpx(double p, double x) { return Checked<"Gpx", kByFlag>(GpxSub, P(p), X(x)); }
WithTemperature Vpx(double p, double x) { return Checked<"Vpx", kPositive>(VpxSub, P(p), X(x)); }
WithTemperature Hpx(double p, double x) { return Checked<"Hpx">(HpxSub, P(p), X(x)); }
WithTemperature Spx(double p, double x) { return Checked<"Spx">(SpxSub, P(p), X(x)); }
// The engine's heat capacity for wet steam, 1e19, is finite and positive. It passes the tests and
// reaches the caller as a number, not as an error.
WithTemperature Cppx(double p, double x) { return Checked<"Cppx">(CppxSub, P(p), X(x)); }

// Here the temperature fixes the state, so it counts as in use for wet steam too.
WithPressure Ztx(double t, double x) { return Checked<"Ztx">(ZtxSub, T(t), X(x)); }
WithPressure Vtx(double t, double x) { return Checked<"Vtx", kPositive>(VtxSub, T(t), X(x)); }
WithPressure Htx(double t, double x) { return Checked<"Htx">(HtxSub, T(t), X(x)); }
WithPressure Stx(double t, double x) { return Checked<"Stx">(StxSub, T(t), X(x)); }
WithPressure Cptx(double t, double x) { return Checked<"Cptx">(CptxSub, T(t), X(x)); }

// The two-argument `T` lets wet steam carry any finite temperature, since (p, x) alone fix its
// state. For x = 0 or x = 1 the temperature is checked in full.
double Zmptx(double p, double t, double x) { return Checked<"Zmptx">(ZmptxSub, P(p), T(t, x), X(x)); }
double Gmptx(double p, double t, double x) { return Checked<"Gmptx", kByFlag>(GmptxSub, P(p), T(t, x), X(x)); }
double Vmptx(double p, double t, double x) { return Checked<"Vmptx", kPositive>(VmptxSub, P(p), T(t, x), X(x)); }
double Hmptx(double p, double t, double x) { return Checked<"Hmptx", kByFlag>(HmptxSub, P(p), T(t, x), X(x)); }
double Smptx(double p, double t, double x) { return Checked<"Smptx">(SmptxSub, P(p), T(t, x), X(x)); }
double Cpmptx(double p, double t, double x) { return Checked<"Cpmptx">(CpmptxSub, P(p), T(t, x), X(x)); }
double Wmptx(double p, double t, double x) { return Checked<"Wmptx">(WmptxSub, P(p), T(t, x), X(x)); }
double Kappamptx(double p, double t, double x) { return Checked<"Kappamptx">(KappamptxSub, P(p), T(t, x), X(x)); }

// In each of these four, the variable that the mode leaves out is not examined: with
// `PressureTemperature` even a NaN quality raises no error here.
WithTemperatureAndQuality Gptx(double p, double t, double x, StateMode mode) {
  return CheckedByMode<"Gptx", kByFlag>(GptxSub, p, t, x, mode);
}
WithTemperatureAndQuality Vptx(double p, double t, double x, StateMode mode) {
  return CheckedByMode<"Vptx", kPositive>(VptxSub, p, t, x, mode);
}
WithTemperatureAndQuality Hptx(double p, double t, double x, StateMode mode) {
  return CheckedByMode<"Hptx", kByFlag>(HptxSub, p, t, x, mode);
}
WithTemperatureAndQuality Sptx(double p, double t, double x, StateMode mode) {
  return CheckedByMode<"Sptx">(SptxSub, p, t, x, mode);
}

// Asked for S and V, this leaves the temperature in the H slot, the two properties in theirs, and
// 0 in G.
WithQuality Tph(double p, double h, ExtraOutput first, ExtraOutput second) {
  return CheckedInverse<"Tph", ExtraOutput::H>(TphSub, P(p), H(h), first, second);
}
WithQuality Tps(double p, double s, ExtraOutput first, ExtraOutput second) {
  return CheckedInverse<"Tps", ExtraOutput::S>(TpsSub, P(p), S(s), first, second);
}
// The V slot receives the temperature, so asking for V as an extra has no effect: the selector
// equals the given property and is skipped.
WithQuality Tpv(double p, double v, ExtraOutput first, ExtraOutput second) {
  return CheckedInverse<"Tpv", ExtraOutput::V>(TpvSub, P(p), V(v), first, second);
}

WithQuality Sph(double p, double h) { return WithoutTemperature(Checked<"Sph", kByFlag>(SphSub, P(p), H(h))); }
WithQuality Vph(double p, double h) { return WithoutTemperature(Checked<"Vph", kPositive>(VphSub, P(p), H(h))); }
WithQuality Hps(double p, double s) { return WithoutTemperature(Checked<"Hps">(HpsSub, P(p), S(s))); }
WithQuality Vps(double p, double s) { return WithoutTemperature(Checked<"Vps", kPositive>(VpsSub, P(p), S(s))); }
// The value is the pressure, with temperature and quality beside it. As neither input is a
// temperature, an out-of-range error names the enthalpy, which stands first.
WithTemperatureAndQuality phs(double h, double s) { return Checked<"phs">(phsSub, H(h), S(s)); }

// Volume comes before temperature, as the engine expects. An out-of-range temperature is still
// named correctly, because the report searches for it by code.
WithQuality pvt(double v, double t) { return Checked<"pvt">(pvtSub, V(v), T(t)); }
WithPressureAndQuality Uvt(double v, double t) { return Checked<"Uvt">(UvtSub, V(v), T(t)); }
WithPressureAndQuality Svt(double v, double t) { return Checked<"Svt">(SvtSub, V(v), T(t)); }
WithPressureAndQuality Cvvt(double v, double t) { return Checked<"Cvvt">(CvvtSub, V(v), T(t)); }
// The value is the temperature; pressure and quality come with it.
WithPressureAndQuality tvu(double v, double u) { return Checked<"tvu">(tvuSub, V(v), U(u)); }

// Viscosities and conductivities must be above zero, so the transport routines down to
// `LambdatSatl` use `kPositive`.
double Viscptg(double p, double t) { return Checked<"Viscptg", kPositive>(ViscptgSub, P(p), T(t)); }
double Lambdaptg(double p, double t) { return Checked<"Lambdaptg", kPositive>(LambdaptgSub, P(p), T(t)); }
double Viscptl(double p, double t) { return Checked<"Viscptl", kPositive>(ViscptlSub, P(p), T(t)); }
double Lambdaptl(double p, double t) { return Checked<"Lambdaptl", kPositive>(LambdaptlSub, P(p), T(t)); }
// Returns a plain number: unlike `VpSatg`, the saturated transport routines do not hand back the
// saturation temperature or pressure.
double ViscpSatg(double p) { return Checked<"ViscpSatg", kPositive>(ViscpSatgSub, P(p)); }
double LambdapSatg(double p) { return Checked<"LambdapSatg", kPositive>(LambdapSatgSub, P(p)); }
double ViscpSatl(double p) { return Checked<"ViscpSatl", kPositive>(ViscpSatlSub, P(p)); }
double LambdapSatl(double p) { return Checked<"LambdapSatl", kPositive>(LambdapSatlSub, P(p)); }
double VisctSatg(double t) { return Checked<"VisctSatg", kPositive>(VisctSatgSub, T(t)); }
double LambdatSatg(double t) { return Checked<"LambdatSatg", kPositive>(LambdatSatgSub, T(t)); }
double VisctSatl(double t) { return Checked<"VisctSatl", kPositive>(VisctSatlSub, T(t)); }
double LambdatSatl(double t) { return Checked<"LambdatSatl", kPositive>(LambdatSatlSub, T(t)); }

// The default sign test accepts a result of exactly 0, which `kPositive` would turn into an error.
double Sigmat(double t) { return Checked<"Sigmat">(SigmatSub, T(t)); }
double StaticDielectricConstant(double p, double t) {
  return Checked<"StaticDielectricConstant">(StaticDielectricConstantSub, P(p), T(t));
}

}  // namespace kalvor::steam
