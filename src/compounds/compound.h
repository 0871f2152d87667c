// The pure compound whose properties are those of the ideal gas less the departures of a phase model. It is the base of
// every real compound; descendants supply the ideal-gas functions or replace the properties at (p, t).
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <span>
#include <string_view>

#include "compounds/fluid_side.h"
#include "compounds/gen_compound.h"
#include "compounds/transport/transport_data.h"

namespace kalvor {

class TPC_PhaseModel;

/// The coldest temperature, C, at which a compound's own vapour pressure answers, unless its kind ends it warmer.
constexpr double kColdestSaturation = -270.0;

/// What FluidProp can be asked for, all per kmol.
enum class FluidProperty : std::uint8_t {
  PressureAtVolume = 0,
  InternalEnergyAtVolume = 1,
  SaturationPressure = 3,
  LnFugacityCoefficient = 4,
  Compressibility = 5,
  Volume = 6,
  InternalEnergy = 7,
  Enthalpy = 8,
  Entropy = 9,
  GibbsEnergy = 10,
  Zero = 11,
};

/// Vapour-pressure correlations, with p in bar and T in K.
enum class VapourPressureType : std::int32_t {
  None = 0,
  Wagner = 1,         ///< ln(p / pc) = (A x + B x^1.5 + C x^3 + D x^6) / (1 - x), x = 1 - T / Tc
  FrostKalkwarf = 2,  ///< ln p = A - B / T + C ln T + D p / T^2
  Antoine = 3,        ///< ln p = A - B / (T + C)
};

/// What EstimateMissingData derives from the boiling point and the critical data; all 0 for an electrolyte.
struct EstimatedData {
  double TbEstimate = 0.0;  ///< the boiling temperature behind these estimates, K
  double OmegaLK = 0.0;     ///< acentric factor after Lee and Kesler
  double RhoC = 0.0;        ///< critical density, kmol/m3
  double dHvb = 0.0;        ///< heat of vaporisation at the normal boiling point, kJ/kmol
  double ZRA = 0.0;         ///< compressibility factor of the Rackett equation
};

/// Coefficients 0 to 4 of an ideal-gas polynomial.
using CoefficientSet = std::array<double, 5>;

class TCompound : public TGenCompound {
 public:
  ~TCompound() override;

  /// Also enters the compound in the registries and attaches LKPModel, which must exist.
  void Init(int id) override;
  /// Leaves out the UNIFAC and PC-SAFT data and the phase model.
  void AssignCompound(const TGenCompound& source) override;
  void Load(TBlockStream& stream) override;
  void Store(TBlockStream& stream) const override;
  void CalcHeatingValues() override;
  void EstimateMissingData() const override;

  /// The estimated data, made on first need.
  const EstimatedData& Estimates() const {
    if (!estimates_done_) EstimateMissingData();
    return estimates_;
  }
  bool EstimatesDone() const { return estimates_done_; }

  /// Sets Tb and Tc (K), pc (bar), Zc, the acentric factor and the dipole moment, and derives the critical volume and
  /// the constants of the cubic equations from them.
  void SetCriticalData(double boilingPoint, double Tc, double pc, double criticalZ, double omega, double dipole);
  /// Assigns one to five UNIFAC subgroups by name; an unknown name is skipped.
  virtual void SetUniFacData(bool hasData, std::span<const std::string_view> names,
                             std::span<const std::uint8_t> counts);
  virtual void SetPCSAFTData(bool hasData, double m, double sigma, double epsK);

  void RaiseCompoundError(CompoundError error, std::initializer_list<double> values) const override;
  void CheckBounds(CompoundError error, double value, double lower, double upper) const override;
  // These two check once in a call chain: not when the routine that called the current one has checked.
  void CheckPressure(double p) const override;
  void CheckTemperature(double t) const override;

  /// The region of (p, t), by the compound's own pSat. Raises no phase error.
  virtual RegionFound DetRegionA(double p, double t) const;

  /// The one route from a property to the phase model. `value` is the pressure, or for the two properties "at volume"
  /// the molar volume; only these return p and x. A property of one side raises when that side is not stable.
  virtual WithPressureAndQuality FluidProp(FluidSide side, FluidProperty property, double value, double t) const;

  // The ideal gas per kmol, with T in kelvin. In this class cp, H, S and the coefficients are 0.
  virtual double CpGasId(double T) const;
  virtual double HGasId(double T) const;
  virtual double UGasId(double T) const;
  virtual double SGasId(double p, double T) const;
  virtual double GGasId(double p, double T) const;
  /// The acentric factor of Soave's equation and of Wilson's estimate of the K values: the tabulated one.
  virtual double SoaveAcentricFactor() const { return Omega; }
  /// Whether the ideal gas is that of the compound's own equation of state, which no polynomial gives: a mixture then
  /// takes its CpGasId, HGasId and SGasId as they are.
  virtual bool IdealGasOfItsOwn() const { return false; }
  /// The coefficients of cp = a0 + a1 T + a2 T^2 + a3 T^3 + a4 / T^2 in the range of T.
  virtual CoefficientSet CpCoefsAt(double T) const;
  /// One of them; 0 for any other index.
  double CpCoef(int index, double T) const;
  // These add the compound's coefficients of cp, and of its enthalpy and entropy integrals, onto a sum.
  virtual void SetCpCoefs(CoefficientSet& sum) const;
  virtual void SetHCoefs(CoefficientSet& sum) const;
  virtual void SetSCoefs(CoefficientSet& sum) const;

  // The saturation line.
  double pSat(double t) const override;
  /// The coldest temperature, C, at which `pSat` answers.
  virtual double ColdestSaturation() const { return kColdestSaturation; }
  double TSat(double p) const override;
  double ptx(double t, double x) const override;
  double Tpx(double p, double x) const override;
  double pUnsat(double t, double dT) const override;
  double TUnsat(double p, double dT) const override;

  /// Whether the compound's equation has that side, gas or liquid, at (p, t), metastable or not; raises nothing.
  virtual bool HasSide(FluidSide side, double p, double t) const;

  // Gas at (p, t).
  double Zptg(double p, double t) const override;
  double Gptg(Basis basis, double p, double t) const override;
  double Hptg(Basis basis, double p, double t) const override;
  double Sptg(Basis basis, double p, double t) const override;
  double Vptg(Basis basis, double p, double t) const override;
  double Cpptg(Basis basis, double p, double t) const override;
  double Wptg(double p, double t) const override;
  double Kappaptg(double p, double t) const override;
  double JTCoefptg(double p, double t) const override;

  // Liquid at (p, t).
  double Zptl(double p, double t) const override;
  double Gptl(Basis basis, double p, double t) const override;
  double Hptl(Basis basis, double p, double t) const override;
  double Sptl(Basis basis, double p, double t) const override;
  double Vptl(Basis basis, double p, double t) const override;
  double Cpptl(Basis basis, double p, double t) const override;
  double Wptl(double p, double t) const override;
  double Kappaptl(double p, double t) const override;
  double JTCoefptl(double p, double t) const override;

  // The stable phase at (p, t).
  WithQuality Zpt(double p, double t) const override;
  WithQuality Gpt(Basis basis, double p, double t) const override;
  WithQuality Hpt(Basis basis, double p, double t) const override;
  WithQuality Spt(Basis basis, double p, double t) const override;
  WithQuality Vpt(Basis basis, double p, double t) const override;
  WithQuality Cppt(Basis basis, double p, double t) const override;
  WithQuality Wpt(double p, double t) const override;
  WithQuality Kappapt(double p, double t) const override;
  WithQuality JTCoefpt(double p, double t) const override;
  double Xpt(double p, double t) const override;
  /// Whether the derivatives of each side come from differences of its h, s and v, and so are held against their
  /// slopes next to the critical point.
  virtual bool DerivativesFromDifferences() const { return true; }
  /// Whether a side is read a little into itself and, above pc, ever less so towards Tc, across a band of temperature
  /// that narrows to nothing at pc, as the generalised equation's sides are, with the shift of the liquid's root.
  virtual bool SidesFadeAbovePc() const { return true; }
  /// Whether its own h and s stand on a reference of their own, that of its working-fluid tables, far from the ideal
  /// gas's of the phase models.
  virtual bool HasReferenceOfItsOwn() const { return false; }
  /// Whether the saturated values at p, boiling at t, are read where the shift of the liquid's root fades towards Tc
  /// above pc, so that the lever rule between them is no state of the fluid's.
  bool SaturatedLiquidFadesAt(double p, double t) const;

  // Off saturation by dT.
  double ZpUnsat(double p, double dT) const override;
  double GpUnsat(Basis basis, double p, double dT) const override;
  double HpUnsat(Basis basis, double p, double dT) const override;
  double SpUnsat(Basis basis, double p, double dT) const override;
  double VpUnsat(Basis basis, double p, double dT) const override;
  double ZtUnsat(double t, double dT) const override;
  double GtUnsat(Basis basis, double t, double dT) const override;
  double HtUnsat(Basis basis, double t, double dT) const override;
  double StUnsat(Basis basis, double t, double dT) const override;
  double VtUnsat(Basis basis, double t, double dT) const override;

  // Saturated vapour and liquid at p.
  WithTemperature ZpSatg(double p) const override;
  WithTemperature GpSatg(Basis basis, double p) const override;
  WithTemperature HpSatg(Basis basis, double p) const override;
  WithTemperature SpSatg(Basis basis, double p) const override;
  WithTemperature VpSatg(Basis basis, double p) const override;
  WithTemperature CppSatg(Basis basis, double p) const override;
  WithTemperature WpSatg(double p) const override;
  WithTemperature KappapSatg(double p) const override;
  WithTemperature ZpSatl(double p) const override;
  WithTemperature GpSatl(Basis basis, double p) const override;
  WithTemperature HpSatl(Basis basis, double p) const override;
  WithTemperature SpSatl(Basis basis, double p) const override;
  WithTemperature VpSatl(Basis basis, double p) const override;
  WithTemperature CppSatl(Basis basis, double p) const override;
  WithTemperature WpSatl(double p) const override;
  WithTemperature KappapSatl(double p) const override;

  // Saturated vapour and liquid at t.
  WithPressure ZtSatg(double t) const override;
  WithPressure GtSatg(Basis basis, double t) const override;
  WithPressure HtSatg(Basis basis, double t) const override;
  WithPressure StSatg(Basis basis, double t) const override;
  WithPressure VtSatg(Basis basis, double t) const override;
  WithPressure CptSatg(Basis basis, double t) const override;
  WithPressure WtSatg(double t) const override;
  WithPressure KappatSatg(double t) const override;
  WithPressure ZtSatl(double t) const override;
  WithPressure GtSatl(Basis basis, double t) const override;
  WithPressure HtSatl(Basis basis, double t) const override;
  WithPressure StSatl(Basis basis, double t) const override;
  WithPressure VtSatl(Basis basis, double t) const override;
  WithPressure CptSatl(Basis basis, double t) const override;
  WithPressure WtSatl(double t) const override;
  WithPressure KappatSatl(double t) const override;

  // Two phases.
  WithTemperature Zpx(double p, double x) const override;
  WithTemperature Gpx(Basis basis, double p, double x) const override;
  WithTemperature Hpx(Basis basis, double p, double x) const override;
  WithTemperature Spx(Basis basis, double p, double x) const override;
  WithTemperature Vpx(Basis basis, double p, double x) const override;
  WithTemperature Cppx(Basis basis, double p, double x) const override;
  WithTemperature Wpx(double p, double x) const override;
  double Kappapx(double p, double x) const override;
  WithTemperature JTCoefpx(double p, double x) const override;
  WithPressure Ztx(double t, double x) const override;
  WithPressure Gtx(Basis basis, double t, double x) const override;
  WithPressure Htx(Basis basis, double t, double x) const override;
  WithPressure Stx(Basis basis, double t, double x) const override;
  WithPressure Vtx(Basis basis, double t, double x) const override;
  WithPressure Cptx(Basis basis, double t, double x) const override;
  WithPressure Wtx(double t, double x) const override;
  WithPressure Kappatx(double t, double x) const override;

  // The phase that x chooses.
  double Zmptx(double p, double t, double x) const override;
  double Gmptx(Basis basis, double p, double t, double x) const override;
  double Hmptx(Basis basis, double p, double t, double x) const override;
  double Smptx(Basis basis, double p, double t, double x) const override;
  double Vmptx(Basis basis, double p, double t, double x) const override;
  double Cpmptx(Basis basis, double p, double t, double x) const override;
  double Wmptx(double p, double t, double x) const override;
  double Kappamptx(double p, double t, double x) const override;
  double JTCoefmptx(double p, double t, double x) const override;
  double Kappaptx(double p, double t, double x) const override;

  // The state that the mode chooses.
  WithTemperatureAndQuality Gptx(Basis basis, PtxMode mode, double p, double t, double x) const override;
  WithTemperatureAndQuality Hptx(Basis basis, PtxMode mode, double p, double t, double x) const override;
  WithTemperatureAndQuality Sptx(Basis basis, PtxMode mode, double p, double t, double x) const override;
  WithTemperatureAndQuality Vptx(Basis basis, PtxMode mode, double p, double t, double x) const override;
  WithTemperatureAndQuality Cpptx(Basis basis, PtxMode mode, double p, double t, double x) const override;

  // Inverse functions.
  WithQuality Tph(Basis basis, double p, double h, ExtraOutput first, ExtraOutput second) const override;
  WithQuality Tps(Basis basis, double p, double s, ExtraOutput first, ExtraOutput second) const override;
  WithQuality Tpv(Basis basis, double p, double v, ExtraOutput first, ExtraOutput second) const override;
  WithQuality Sph(Basis basis, double p, double h) const override;
  WithQuality Vph(Basis basis, double p, double h) const override;
  WithQuality Hps(Basis basis, double p, double s) const override;
  /// Sph and Hps give the property at the state that their searches find, which leave h up to 0.01 kJ/kg and s up to
  /// 1e-4 kJ/(kmol K) off: as T ds that is of the order of a small pump's work. These close what is left along the
  /// isobar, for a machine's isentropic step; water's searches leave nothing to close.
  virtual double SphClosed(Basis basis, double p, double h) const;
  virtual double HpsClosed(Basis basis, double p, double s) const;
  WithQuality Vps(Basis basis, double p, double s) const override;
  WithTemperatureAndQuality phs(Basis basis, double h, double s) const override;
  WithPressureAndTemperature Xhs(Basis basis, double h, double s) const override;
  WithQuality pvt(Basis basis, double v, double t) const override;
  WithPressureAndQuality Uvt(Basis basis, double v, double t) const override;
  WithPressureAndQuality Svt(Basis basis, double v, double t) const override;
  WithPressureAndQuality Xvt(Basis basis, double v, double t) const override;
  WithPressureAndQuality Cvvt(Basis basis, double v, double t) const override;
  WithPressureAndQuality tvu(Basis basis, double v, double u) const override;
  /// Whether a volume v at t that is no gas is one that the liquid has at more than one pressure, as within about a
  /// kelvin below Tc just above pc, where the fading of its root's shift makes the liquid's volume rise with the
  /// pressure: pvt and Uvt refuse such a volume, and a fluid that has this compound's volume but for a trace has no one
  /// pressure there either.
  bool LiquidVolumeRecurs(Basis basis, double v, double t) const;
  /// Refuses the liquid at (p, t) whose volume recurs (see above): the (p, t) functions that give its volume give none
  /// there, as a volume that rises with the pressure is no state of a fluid, and pvt has no one pressure for it. Its
  /// enthalpy and entropy, and the slopes of those, stand.
  void CheckLiquidVolumeFalls(double p, double t) const;
  /// Refuses the liquid at (p, t) where its volume rises with the pressure, for the speed of sound and the isentropic
  /// exponent, which build on that slope.
  void CheckLiquidCompresses(double p, double t) const;
  /// The volume of the stable phase at (p, t) as the equation gives it, for the searches along an isotherm or an isobar
  /// that pass where it recurs.
  WithQuality VptAnywhere(Basis basis, double p, double t) const;

  // Transport properties.
  double Viscptg(double p, double t) const override;
  double Viscptl(double p, double t) const override;
  WithQuality Viscpt(double p, double t) const override;
  double ViscpSatg(double p) const override;
  double ViscpSatl(double p) const override;
  double VisctSatg(double t) const override;
  double VisctSatl(double t) const override;
  double Lambdaptg(double p, double t) const override;
  double Lambdaptl(double p, double t) const override;
  WithQuality Lambdapt(double p, double t) const override;
  WithTemperature LambdapSatg(double p) const override;
  WithTemperature LambdapSatl(double p) const override;
  WithPressure LambdatSatg(double t) const override;
  WithPressure LambdatSatl(double t) const override;
  double Sigmapx(double p, double x) const override;

  // Lower and higher heating value.
  double LHVC(Basis basis) const override;
  double HHVC(Basis basis) const override;

  /// Supplies the departures from the ideal gas and the vapour pressure. Not owned.
  const TPC_PhaseModel* PhaseModel = nullptr;

  double SolverTMin = -200.0, SolverTMax = 1000.0;  ///< the range that the inverse functions search, C
  /// The zero point of a refrigerant variant, per kmol; subtracted from the ideal-gas enthalpy and entropy.
  double RefEnthalpy = 0.0, RefEntropy = 0.0;
  /// The refrigerant variant made from this compound, which follows it into the flowsheet. Not owned.
  TCompound* RefrigerantVariant = nullptr;
  double CpRangeSelector = 0.0;  ///< the temperature, C, whose coefficient range SetCpCoefs and its kin use
  int AqueousSpeciesIndex = 0;   ///< 1 to 30; 0 for a compound without an aqueous species

  double Tb = 0.0;  ///< normal boiling point, K
  double Zc = 0.0;
  double VcCubeRoot = 0.0;  ///< of the critical volume in cm3/mol
  double Omega = 0.0;       ///< the tabulated acentric factor, which Soave's equation uses
  double Dipole = 0.0;      ///< debye
  /// Redlich-Kwong a, the covolume b, and Soave's a at the critical point, for p in Pa and V in m3/kmol.
  double RKa = 0.0, RKb = 0.0, SRKac = 0.0;

  bool HasVPCorrelation = false;  ///< take the vapour pressure from the correlation, not from the equation of state
  VapourPressureType VPType = VapourPressureType::None;
  double VPA = 0.0, VPB = 0.0, VPC = 0.0, VPD = 0.0;
  double VPTMin = 0.0, VPTMax = 0.0;  ///< K

  HardSphereData HardSphere;
  GasViscosityData GasViscosity;
  LiquidViscosityData LiquidViscosity;
  GasConductivityData GasConductivity;
  LiquidConductivityData LiquidConductivity;

  bool HasUnifacData = false;
  int UnifacGroupCount = 0;
  std::bitset<109> UnifacGroups;                      ///< the subgroups present, 1 to 108
  std::array<std::uint8_t, 109> UnifacGroupCounts{};  ///< occurrences by subgroup
  double UnifacR = 0.0, UnifacQ = 0.0, UnifacL = 0.0;

  bool HasPCSAFTData = false;
  double PCSAFTm = 0.0;      ///< segment number
  double PCSAFTSigma = 0.0;  ///< segment diameter, angstrom
  double PCSAFTEpsK = 0.0;   ///< dispersion energy over Boltzmann's constant, K

 protected:
  // Checks that the property operations of this class and its descendants share. They push no level on the Pile.

  /// CheckPressure and CheckTemperature.
  void CheckState(double p, double t) const;
  /// CheckState, and whether the liquid is the stable phase.
  bool LiquidIsStable(double p, double t) const;
  /// CheckState and DetRegionA. Where the side is not admitted, raises GasFound for a gas and LiquidFound for a liquid
  /// property, unless SuppressCompoundErrors is on.
  void CheckPhase(FluidSide side, double p, double t) const;
  /// CheckPressure, and that p lies between `lowest` and the critical pressure.
  void CheckSaturationPressure(double p, double lowest) const;
  /// CheckTemperature, and that t is not above the critical temperature.
  void CheckSaturationTemperature(double t) const;
  /// Two-phase states at a given temperature end here, 0.05 K short of the critical point, C.
  double HottestTwoPhaseTemperature() const { return GetTCrit() - 273.2; }

 private:
  /// The range checks and FluidProp, with the pressure moved a little towards the side.
  double SideProperty(FluidSide side, FluidProperty property, double p, double t) const;
  /// The pressure and vapour fraction at (v, t) that the phase model gives, before the check of the pressure's range.
  WithQuality ModelPressureAtVolume(Basis basis, double v, double t) const;
  /// The pressure at which the operations of `side` give the volume that the phase model has at `pModel`, bar.
  double PressureOfSide(FluidSide side, double pModel, double t) const;
  // The saturation temperature or pressure, after the checks of the saturated and the two-phase operations.
  double CheckedTSat(double p) const;
  double CheckedPSat(double t) const;
  double CheckedTwoPhasePressure(double t) const;

  int registered_id_ = 0;
  mutable bool estimates_done_ = false;
  mutable EstimatedData estimates_;
};

}  // namespace kalvor
