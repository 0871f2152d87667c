// The abstract pure compound: the data that every compound carries and the properties that it can be asked for.
//
// An operation's name spells the property, the given state variables and the phase (g gas, l liquid, s solid): Hptg is
// the enthalpy of the gas at (p, t), VtSatl the volume of the saturated liquid at t. The arguments follow the name.
//
//   p  bar                          G, H, U  kJ     per kmol or     Z       p V / (R T)
//   t  C                            S, Cp    kJ/K   per kg, as the  W       speed of sound, m/s
//   x  vapour fraction, 0 to 1      V        m3     basis says      Kappa   isentropic exponent
//                                                                   JTCoef  Joule-Thomson coefficient, K/bar
//
// Where an operation learns more about the state on its way (the phase, the saturation temperature), it returns a small
// struct, which converts to the property's value. A compound holds no state between calls.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "compounds/basis.h"
#include "steam/extra_outputs.h"
#include "steam/results.h"

namespace kalvor {

class TBlockStream;
struct TCleanCompRecord;

using steam::WithPressure;
using steam::WithPressureAndQuality;
using steam::WithQuality;
using steam::WithTemperature;
using steam::WithTemperatureAndQuality;

/// A property with the pressure (bar) and the temperature (C) of its state.
struct WithPressureAndTemperature {
  double value = 0.0;
  double p = 0.0;
  double t = 0.0;
  constexpr operator double() const { return value; }
};

/// The two of p, t and x that fix the state in the `ptx` operations. A mode that a compound does not know gives 0.
enum class PtxMode : std::int32_t {
  WaterPressureTemperature = 0,  ///< (p, t), for the water compound
  PressureQuality = 3,           ///< (p, x)
  PressureTemperature = 99,      ///< (p, t), for every other compound
};

/// The errors of RaiseCompoundError, with the values that each reports.
enum class CompoundError : std::int32_t {
  None = 0,
  PressureOutOfRange = 100,         ///< p
  TemperatureOutOfRange = 101,      ///< t
  GasFound = 102,                   ///< p, t
  LiquidFound = 103,                ///< p, t
  SupercriticalPressure = 108,      ///< p
  SupercriticalTemperature = 109,   ///< t
  NoSaturationAtTemperature = 110,  ///< t
  NoSaturationAtPressure = 111,     ///< p
  EnthalpyOutOfBounds = 120,        ///< value, lower bound, upper bound
  EntropyOutOfBounds = 121,         ///< value, lower bound, upper bound
  VolumeOutOfBounds = 122,          ///< value, lower bound, upper bound
};

/// The base of all compounds. Its own property operations answer 0, apart from the internal energies and the Gibbs
/// energies of the solid, which follow from the enthalpy, entropy and volume of the actual class.
///
/// A compound is made in two steps: construct it, then call Init or InitStoech once.
class TGenCompound {
 public:
  static constexpr std::size_t kMaxNameLength = 255;

  TGenCompound() = default;
  TGenCompound(const TGenCompound&) = delete;
  virtual ~TGenCompound() = default;

  /// Gives the compound its ID. Shows a message and raises when another compound has it.
  virtual void Init(int id);
  /// Init, and the name and the formula as element indices with their counts; the molar mass follows from these.
  virtual void InitStoech(int id, std::string_view name, std::span<const std::uint8_t> elements,
                          std::span<const int> counts);
  /// The second half of InitStoech, for a compound that has its ID already.
  void SetNameAndFormula(std::string_view name, std::span<const std::uint8_t> elements, std::span<const int> counts);
  /// Copies the data of `source`, its ID and flowsheet position included. The registries are not touched.
  virtual void AssignCompound(const TGenCompound& source);
  virtual void Load(TBlockStream& stream);
  virtual void Store(TBlockStream& stream) const;

  /// Derives the heating values and the reference corrections from the formula and the formation data.
  virtual void CalcHeatingValues();
  /// Estimates what the equation of state needs beyond the given data. Runs by itself on first need.
  virtual void EstimateMissingData() const;

  // Errors and range checks. Those of this class raise nothing.
  virtual void RaiseCompoundError(CompoundError error, std::initializer_list<double> values) const;
  virtual void CheckBounds(CompoundError error, double value, double lower, double upper) const;
  virtual void CheckPressure(double p) const;
  virtual void CheckTemperature(double t) const;

  double GetMW() const { return molar_mass_; }               ///< kg/kmol
  double GetTCrit() const { return critical_temperature_; }  ///< K
  double GetpCrit() const { return critical_pressure_; }     ///< bar
  double GetVCrit() const { return critical_volume_; }       ///< cm3/mol
  void SetMW(double value) { molar_mass_ = value; }
  void SetTCrit(double value) { critical_temperature_ = value; }
  void SetpCrit(double value) { critical_pressure_ = value; }
  void SetVCrit(double value) { critical_volume_ = value; }

  /// Turns a value per kg into the basis.
  double MassBasisFactor(Basis basis) const {
    return basis == Basis::PerKmol ? molar_mass_ : basis == Basis::PerKg ? 1.0 : 0.0;
  }
  /// Turns a value per kmol into the basis. Raises for a compound without a molar mass.
  double MolarBasisFactor(Basis basis) const;

  // The saturation line. The quality and the offset of ptx, Tpx and pUnsat do not enter; TUnsat is TSat(p) + dT, and
  // XUnsat is 1 from dT = 0 upwards and 0 below.
  virtual double pSat(double t) const;
  virtual double TSat(double p) const;
  virtual double ptx(double t, double x) const;
  virtual double Tpx(double p, double x) const;
  virtual double pUnsat(double t, double dT) const;
  virtual double TUnsat(double p, double dT) const;
  virtual double XUnsat(double dT) const;

  // Gas at (p, t).
  virtual double Zptg(double p, double t) const;
  virtual double Gptg(Basis basis, double p, double t) const;
  virtual double Hptg(Basis basis, double p, double t) const;
  virtual double Sptg(Basis basis, double p, double t) const;
  virtual double Vptg(Basis basis, double p, double t) const;
  virtual double Uptg(Basis basis, double p, double t) const;
  virtual double Cpptg(Basis basis, double p, double t) const;
  virtual double Wptg(double p, double t) const;
  virtual double Kappaptg(double p, double t) const;
  virtual double JTCoefptg(double p, double t) const;

  // Liquid at (p, t).
  virtual double Zptl(double p, double t) const;
  virtual double Gptl(Basis basis, double p, double t) const;
  virtual double Hptl(Basis basis, double p, double t) const;
  virtual double Sptl(Basis basis, double p, double t) const;
  virtual double Vptl(Basis basis, double p, double t) const;
  virtual double Uptl(Basis basis, double p, double t) const;
  virtual double Cpptl(Basis basis, double p, double t) const;
  virtual double Wptl(double p, double t) const;
  virtual double Kappaptl(double p, double t) const;
  virtual double JTCoefptl(double p, double t) const;

  // Solid at (p, t).
  virtual double Gpts(Basis basis, double p, double t) const;
  virtual double Hpts(Basis basis, double p, double t) const;
  virtual double Spts(Basis basis, double p, double t) const;
  virtual double Vpts(Basis basis, double p, double t) const;
  virtual double Upts(Basis basis, double p, double t) const;

  // The stable phase at (p, t), with x = 0 for liquid and 1 for gas. Xpt lies just outside [0, 1] on that side.
  virtual WithQuality Zpt(double p, double t) const;
  virtual WithQuality Gpt(Basis basis, double p, double t) const;
  virtual WithQuality Hpt(Basis basis, double p, double t) const;
  virtual WithQuality Spt(Basis basis, double p, double t) const;
  virtual WithQuality Vpt(Basis basis, double p, double t) const;
  virtual WithQuality Upt(Basis basis, double p, double t) const;
  virtual WithQuality Cppt(Basis basis, double p, double t) const;
  virtual WithQuality Wpt(double p, double t) const;
  virtual WithQuality Kappapt(double p, double t) const;
  virtual WithQuality JTCoefpt(double p, double t) const;
  virtual double Xpt(double p, double t) const;

  // dT kelvin above saturation: at (p, TSat(p) + dT) and at (pSat(t), t + dT); at dT = 0 the vapour.
  virtual double ZpUnsat(double p, double dT) const;
  virtual double GpUnsat(Basis basis, double p, double dT) const;
  virtual double HpUnsat(Basis basis, double p, double dT) const;
  virtual double SpUnsat(Basis basis, double p, double dT) const;
  virtual double VpUnsat(Basis basis, double p, double dT) const;
  virtual double ZtUnsat(double t, double dT) const;
  virtual double GtUnsat(Basis basis, double t, double dT) const;
  virtual double HtUnsat(Basis basis, double t, double dT) const;
  virtual double StUnsat(Basis basis, double t, double dT) const;
  virtual double VtUnsat(Basis basis, double t, double dT) const;

  // Saturated vapour and liquid at p.
  virtual WithTemperature ZpSatg(double p) const;
  virtual WithTemperature GpSatg(Basis basis, double p) const;
  virtual WithTemperature HpSatg(Basis basis, double p) const;
  virtual WithTemperature SpSatg(Basis basis, double p) const;
  virtual WithTemperature VpSatg(Basis basis, double p) const;
  virtual WithTemperature UpSatg(Basis basis, double p) const;
  virtual WithTemperature CppSatg(Basis basis, double p) const;
  virtual WithTemperature WpSatg(double p) const;
  virtual WithTemperature KappapSatg(double p) const;
  virtual WithTemperature ZpSatl(double p) const;
  virtual WithTemperature GpSatl(Basis basis, double p) const;
  virtual WithTemperature HpSatl(Basis basis, double p) const;
  virtual WithTemperature SpSatl(Basis basis, double p) const;
  virtual WithTemperature VpSatl(Basis basis, double p) const;
  virtual WithTemperature UpSatl(Basis basis, double p) const;
  virtual WithTemperature CppSatl(Basis basis, double p) const;
  virtual WithTemperature WpSatl(double p) const;
  virtual WithTemperature KappapSatl(double p) const;

  // Saturated vapour and liquid at t.
  virtual WithPressure ZtSatg(double t) const;
  virtual WithPressure GtSatg(Basis basis, double t) const;
  virtual WithPressure HtSatg(Basis basis, double t) const;
  virtual WithPressure StSatg(Basis basis, double t) const;
  virtual WithPressure VtSatg(Basis basis, double t) const;
  virtual WithPressure UtSatg(Basis basis, double t) const;
  virtual WithPressure CptSatg(Basis basis, double t) const;
  virtual WithPressure WtSatg(double t) const;
  virtual WithPressure KappatSatg(double t) const;
  virtual WithPressure ZtSatl(double t) const;
  virtual WithPressure GtSatl(Basis basis, double t) const;
  virtual WithPressure HtSatl(Basis basis, double t) const;
  virtual WithPressure StSatl(Basis basis, double t) const;
  virtual WithPressure VtSatl(Basis basis, double t) const;
  virtual WithPressure UtSatl(Basis basis, double t) const;
  virtual WithPressure CptSatl(Basis basis, double t) const;
  virtual WithPressure WtSatl(double t) const;
  virtual WithPressure KappatSatl(double t) const;

  // Liquid and vapour together, at p or at t. Their heat capacity is infinite, given as 1e19.
  virtual WithTemperature Zpx(double p, double x) const;
  virtual WithTemperature Gpx(Basis basis, double p, double x) const;
  virtual WithTemperature Hpx(Basis basis, double p, double x) const;
  virtual WithTemperature Spx(Basis basis, double p, double x) const;
  virtual WithTemperature Vpx(Basis basis, double p, double x) const;
  virtual WithTemperature Upx(Basis basis, double p, double x) const;
  virtual WithTemperature Cppx(Basis basis, double p, double x) const;
  virtual WithTemperature Wpx(double p, double x) const;
  virtual double Kappapx(double p, double x) const;
  virtual WithTemperature JTCoefpx(double p, double x) const;
  virtual WithPressure Ztx(double t, double x) const;
  virtual WithPressure Gtx(Basis basis, double t, double x) const;
  virtual WithPressure Htx(Basis basis, double t, double x) const;
  virtual WithPressure Stx(Basis basis, double t, double x) const;
  virtual WithPressure Vtx(Basis basis, double t, double x) const;
  virtual WithPressure Utx(Basis basis, double t, double x) const;
  virtual WithPressure Cptx(Basis basis, double t, double x) const;
  virtual WithPressure Wtx(double t, double x) const;
  virtual WithPressure Kappatx(double t, double x) const;

  // The phase that x chooses: liquid or gas at (p, t) for x = 0 or 1, and between them two phases at (p, x).
  virtual double Zmptx(double p, double t, double x) const;
  virtual double Gmptx(Basis basis, double p, double t, double x) const;
  virtual double Hmptx(Basis basis, double p, double t, double x) const;
  virtual double Smptx(Basis basis, double p, double t, double x) const;
  virtual double Vmptx(Basis basis, double p, double t, double x) const;
  virtual double Umptx(Basis basis, double p, double t, double x) const;
  virtual double Cpmptx(Basis basis, double p, double t, double x) const;
  virtual double Wmptx(double p, double t, double x) const;
  virtual double Kappamptx(double p, double t, double x) const;
  virtual double JTCoefmptx(double p, double t, double x) const;
  virtual double Kappaptx(double p, double t, double x) const;

  // The state that the mode chooses; of t and x, the one that it does not use is returned as found.
  virtual WithTemperatureAndQuality Gptx(Basis basis, PtxMode mode, double p, double t, double x) const;
  virtual WithTemperatureAndQuality Hptx(Basis basis, PtxMode mode, double p, double t, double x) const;
  virtual WithTemperatureAndQuality Sptx(Basis basis, PtxMode mode, double p, double t, double x) const;
  virtual WithTemperatureAndQuality Vptx(Basis basis, PtxMode mode, double p, double t, double x) const;
  virtual WithTemperatureAndQuality Uptx(Basis basis, PtxMode mode, double p, double t, double x) const;
  virtual WithTemperatureAndQuality Cpptx(Basis basis, PtxMode mode, double p, double t, double x) const;

  // Liquid and solid together at p, with the melting temperature; here x is the solid's share.
  virtual WithTemperature Gpxs(Basis basis, double p, double x) const;
  virtual WithTemperature Hpxs(Basis basis, double p, double x) const;
  virtual WithTemperature Spxs(Basis basis, double p, double x) const;
  virtual WithTemperature Vpxs(Basis basis, double p, double x) const;
  virtual WithTemperature Upxs(Basis basis, double p, double x) const;

  // The temperature at p and h, s or v. Leaves the two selected properties of that state in ExtraOutputs.
  virtual WithQuality Tph(Basis basis, double p, double h, ExtraOutput first, ExtraOutput second) const;
  virtual WithQuality Tps(Basis basis, double p, double s, ExtraOutput first, ExtraOutput second) const;
  virtual WithQuality Tpv(Basis basis, double p, double v, ExtraOutput first, ExtraOutput second) const;

  // Other inverse functions.
  virtual WithQuality Sph(Basis basis, double p, double h) const;
  virtual WithQuality Vph(Basis basis, double p, double h) const;
  virtual WithQuality Hps(Basis basis, double p, double s) const;
  virtual WithQuality Vps(Basis basis, double p, double s) const;
  virtual WithTemperatureAndQuality phs(Basis basis, double h, double s) const;
  virtual WithPressureAndTemperature Xhs(Basis basis, double h, double s) const;
  virtual WithQuality pvt(Basis basis, double v, double t) const;
  virtual WithPressureAndQuality Uvt(Basis basis, double v, double t) const;
  virtual WithPressureAndQuality Svt(Basis basis, double v, double t) const;
  virtual WithPressureAndQuality Xvt(Basis basis, double v, double t) const;
  virtual WithPressureAndQuality Cvvt(Basis basis, double v, double t) const;
  virtual double Cvvtl(Basis basis, double v, double t) const;
  virtual double Cvvtg(Basis basis, double v, double t) const;
  virtual WithPressureAndQuality tvu(Basis basis, double v, double u) const;

  // State pairs that no compound solves.
  virtual double Hts(double t, double s) const;
  virtual double Hsx(double s, double x) const;
  virtual double Sth(double t, double h) const;
  virtual double Shx(double h, double x) const;
  virtual double Xth(double t, double h) const;
  virtual double Xts(double t, double s) const;

  // Viscosity, Pa s; thermal conductivity, W/(m K); surface tension at the saturation temperature of p, N/m.
  virtual double Viscptg(double p, double t) const;
  virtual double Viscptl(double p, double t) const;
  virtual WithQuality Viscpt(double p, double t) const;
  virtual double ViscpSatg(double p) const;
  virtual double ViscpSatl(double p) const;
  virtual double VisctSatg(double t) const;
  virtual double VisctSatl(double t) const;
  virtual double Lambdaptg(double p, double t) const;
  virtual double Lambdaptl(double p, double t) const;
  virtual WithQuality Lambdapt(double p, double t) const;
  virtual WithTemperature LambdapSatg(double p) const;
  virtual WithTemperature LambdapSatl(double p) const;
  virtual WithPressure LambdatSatg(double t) const;
  virtual WithPressure LambdatSatl(double t) const;
  virtual double Sigmapx(double p, double x) const;

  // Lower and higher heating value.
  virtual double LHVC(Basis basis) const;
  virtual double HHVC(Basis basis) const;

  int ID = 0;
  int FlowsheetPosition = 0;  ///< 1 to 60; 0 for a compound that is in no mixture
  std::string Name;

  bool Combustible = false;
  bool SolubleGas = false;  ///< dissolves as a gas in the aqueous phase
  bool Volatile = true;     ///< takes part in the vapour phase
  bool Electrolyte = false;
  bool HasGWP = false;  ///< counts in a CO2-equivalent emission

  /// Atoms per molecule, in the order of the element table.
  std::array<std::uint8_t, 18> ElementCount{};
  /// The compound as a composition of itself alone; null unless one has been prepared.
  std::shared_ptr<const TCleanCompRecord> OwnCleanRecord;

  // The range of the compound's models, bar and C.
  double pLow = 1.0e-8, pHigh = 1000.0;
  double tLow = -250.0, tHigh = 1500.0;

  // Enthalpies in kJ/kmol, entropies in kJ/(kmol K).
  double Hf = 0.0, Sf = 0.0;                          ///< of formation of the ideal gas at 25 C
  double HRefCorrection = 0.0, SRefCorrection = 0.0;  ///< from the elements at 25 C to the library's zero point
  double LHV = 0.0, HHV = 0.0;
  double CombustionEntropyLow = 0.0, CombustionEntropyHigh = 0.0;  ///< with the water formed as vapour; as liquid

  double GWP = 0.0;       ///< global-warming potential relative to CO2, by mass
  double MolarGWP = 0.0;  ///< the same by amount of substance

 private:
  TGenCompound& operator=(const TGenCompound&) = default;

  double molar_mass_ = 0.0;
  double critical_temperature_ = 0.0;
  double critical_pressure_ = 0.0;
  double critical_volume_ = 0.0;
};

}  // namespace kalvor
