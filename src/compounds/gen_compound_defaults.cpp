// A compound answers 0 for every property that its class does not implement.
#include "compounds/gen_compound.h"

namespace kalvor {

// Reads nothing and leaves the stream where it was, which matches Store below writing nothing. The
// two belong together: a class that overrides only one of them shifts the reading position for
// whatever follows in the stream.
void TGenCompound::Load(TBlockStream&) {}
void TGenCompound::Store(TBlockStream&) const {}
// Touches neither the formula nor the formation data, so LHV, HHV, the combustion entropies and
// the reference corrections keep the values they had, 0.0 in a newly constructed compound.
void TGenCompound::CalcHeatingValues() {}
// Being const, an override can store its estimates only in mutable or otherwise indirect data.
// Here there is no equation of state to supply, so nothing is done.
void TGenCompound::EstimateMissingData() const {}
// Returns normally and drops the error code and the values, so a caller working on a plain base
// object runs on past the call. Code after it must not rely on an exception having ended the
// function.
void TGenCompound::RaiseCompoundError(CompoundError, std::initializer_list<double>) const {}
// Compares nothing and does not go through RaiseCompoundError; a class that overrides only
// RaiseCompoundError therefore still gets no bounds errors from here.
void TGenCompound::CheckBounds(CompoundError, double, double, double) const {}
// Does not look at pLow and pHigh. With the default range of 1.0e-8 to 1000 bar, a pressure of
// 2000 passes without a word; a class that wants the range enforced has to override this.
void TGenCompound::CheckPressure(double) const {}
// Likewise ignores tLow and tHigh, so 1600 C passes although the default upper limit is 1500.
void TGenCompound::CheckTemperature(double) const {}

// The arguments here and below are unnamed because they are not used: negative, infinite or NaN
// input gives the same 0 as a sensible state.
double TGenCompound::pSat(double) const { return 0.0; }
// The 0 is a plain number in the unit of the result, here 0 C, which is also a possible saturation
// temperature. A caller cannot tell from the value that the class has no saturation line.
double TGenCompound::TSat(double) const { return 0.0; }
double TGenCompound::ptx(double, double) const { return 0.0; }
double TGenCompound::Tpx(double, double) const { return 0.0; }
double TGenCompound::pUnsat(double, double) const { return 0.0; }
// Does not call TSat. A class that overrides TSat alone still gets 0 here: with TSat(p) = 100 and
// dT = 5 the answer stays 0, not 105, until TUnsat is overridden as well.
double TGenCompound::TUnsat(double, double) const { return 0.0; }

// An ideal gas has Z = 1, so this 0 marks no physical limit. Code that divides by Z, or by the
// volume from Vptg, has to know that the class implements them.
double TGenCompound::Zptg(double, double) const { return 0.0; }
// The basis is ignored, so MolarBasisFactor is not reached and a compound without a molar mass
// raises nothing here. Gptg is also not put together from Hptg and Sptg; a class with those two
// must still supply it.
double TGenCompound::Gptg(Basis, double, double) const { return 0.0; }
double TGenCompound::Hptg(Basis, double, double) const { return 0.0; }
double TGenCompound::Sptg(Basis, double, double) const { return 0.0; }
double TGenCompound::Vptg(Basis, double, double) const { return 0.0; }
double TGenCompound::Cpptg(Basis, double, double) const { return 0.0; }
double TGenCompound::Wptg(double, double) const { return 0.0; }
double TGenCompound::Kappaptg(double, double) const { return 0.0; }
double TGenCompound::JTCoefptg(double, double) const { return 0.0; }

double TGenCompound::Zptl(double, double) const { return 0.0; }
double TGenCompound::Gptl(Basis, double, double) const { return 0.0; }
double TGenCompound::Hptl(Basis, double, double) const { return 0.0; }
double TGenCompound::Sptl(Basis, double, double) const { return 0.0; }
double TGenCompound::Vptl(Basis, double, double) const { return 0.0; }
double TGenCompound::Cpptl(Basis, double, double) const { return 0.0; }
double TGenCompound::Wptl(double, double) const { return 0.0; }
double TGenCompound::Kappaptl(double, double) const { return 0.0; }
double TGenCompound::JTCoefptl(double, double) const { return 0.0; }

// The enthalpy, entropy and volume of the solid are the inputs for its Gibbs and internal
// energies, through G = H - T S and U = H - p V. With the three zeros below, both come to 0; a
// class that overrides only some of them gets energies lacking the other terms.
double TGenCompound::Hpts(Basis, double, double) const { return 0.0; }
double TGenCompound::Spts(Basis, double, double) const { return 0.0; }
double TGenCompound::Vpts(Basis, double, double) const { return 0.0; }

// Does not choose between Zptg and Zptl. Overriding the single-phase operations leaves this group
// at its defaults, so the choice of the stable phase needs its own overrides.
WithQuality TGenCompound::Zpt(double, double) const { return {}; }
WithQuality TGenCompound::Gpt(Basis, double, double) const { return {}; }
WithQuality TGenCompound::Hpt(Basis, double, double) const { return {}; }
WithQuality TGenCompound::Spt(Basis, double, double) const { return {}; }
WithQuality TGenCompound::Vpt(Basis, double, double) const { return {}; }
WithQuality TGenCompound::Cppt(Basis, double, double) const { return {}; }
WithQuality TGenCompound::Wpt(double, double) const { return {}; }
WithQuality TGenCompound::Kappapt(double, double) const { return {}; }
WithQuality TGenCompound::JTCoefpt(double, double) const { return {}; }
// An implemented Xpt lies slightly below 0 for liquid or above 1 for gas. Exactly 0 belongs to
// neither side, so a test such as x < 0 does not take this default for liquid.
double TGenCompound::Xpt(double, double) const { return 0.0; }

// Neither saturation nor the single-phase gas is consulted, so dT = 0 does not fall back to
// ZpSatg, nor dT > 0 to Zptg.
double TGenCompound::ZpUnsat(double, double) const { return 0.0; }
double TGenCompound::GpUnsat(Basis, double, double) const { return 0.0; }
double TGenCompound::HpUnsat(Basis, double, double) const { return 0.0; }
double TGenCompound::SpUnsat(Basis, double, double) const { return 0.0; }
double TGenCompound::VpUnsat(Basis, double, double) const { return 0.0; }
double TGenCompound::ZtUnsat(double, double) const { return 0.0; }
double TGenCompound::GtUnsat(Basis, double, double) const { return 0.0; }
double TGenCompound::HtUnsat(Basis, double, double) const { return 0.0; }
double TGenCompound::StUnsat(Basis, double, double) const { return 0.0; }
double TGenCompound::VtUnsat(Basis, double, double) const { return 0.0; }

// The empty braces build the result struct without calling TSat, so the temperature that comes
// with the value is not the saturation temperature of p, even in a class that has overridden TSat.
WithTemperature TGenCompound::ZpSatg(double) const { return {}; }
WithTemperature TGenCompound::GpSatg(Basis, double) const { return {}; }
WithTemperature TGenCompound::HpSatg(Basis, double) const { return {}; }
WithTemperature TGenCompound::SpSatg(Basis, double) const { return {}; }
WithTemperature TGenCompound::VpSatg(Basis, double) const { return {}; }
WithTemperature TGenCompound::CppSatg(Basis, double) const { return {}; }
WithTemperature TGenCompound::WpSatg(double) const { return {}; }
WithTemperature TGenCompound::KappapSatg(double) const { return {}; }
WithTemperature TGenCompound::ZpSatl(double) const { return {}; }
WithTemperature TGenCompound::GpSatl(Basis, double) const { return {}; }
WithTemperature TGenCompound::HpSatl(Basis, double) const { return {}; }
WithTemperature TGenCompound::SpSatl(Basis, double) const { return {}; }
WithTemperature TGenCompound::VpSatl(Basis, double) const { return {}; }
WithTemperature TGenCompound::CppSatl(Basis, double) const { return {}; }
WithTemperature TGenCompound::WpSatl(double) const { return {}; }
WithTemperature TGenCompound::KappapSatl(double) const { return {}; }

// As with the group at p, pSat is not called, and the pressure in the result says nothing about t.
WithPressure TGenCompound::ZtSatg(double) const { return {}; }
WithPressure TGenCompound::GtSatg(Basis, double) const { return {}; }
WithPressure TGenCompound::HtSatg(Basis, double) const { return {}; }
WithPressure TGenCompound::StSatg(Basis, double) const { return {}; }
WithPressure TGenCompound::VtSatg(Basis, double) const { return {}; }
WithPressure TGenCompound::CptSatg(Basis, double) const { return {}; }
WithPressure TGenCompound::WtSatg(double) const { return {}; }
WithPressure TGenCompound::KappatSatg(double) const { return {}; }
WithPressure TGenCompound::ZtSatl(double) const { return {}; }
WithPressure TGenCompound::GtSatl(Basis, double) const { return {}; }
WithPressure TGenCompound::HtSatl(Basis, double) const { return {}; }
WithPressure TGenCompound::StSatl(Basis, double) const { return {}; }
WithPressure TGenCompound::VtSatl(Basis, double) const { return {}; }
WithPressure TGenCompound::CptSatl(Basis, double) const { return {}; }
WithPressure TGenCompound::WtSatl(double) const { return {}; }
WithPressure TGenCompound::KappatSatl(double) const { return {}; }

WithTemperature TGenCompound::Zpx(double, double) const { return {}; }
WithTemperature TGenCompound::Gpx(Basis, double, double) const { return {}; }
WithTemperature TGenCompound::Hpx(Basis, double, double) const { return {}; }
WithTemperature TGenCompound::Spx(Basis, double, double) const { return {}; }
WithTemperature TGenCompound::Vpx(Basis, double, double) const { return {}; }
// The 1e19 that stands for an infinite two-phase heat capacity has to come from an override; this
// default gives 0 even for x strictly between 0 and 1.
WithTemperature TGenCompound::Cppx(Basis, double, double) const { return {}; }
WithTemperature TGenCompound::Wpx(double, double) const { return {}; }
// Returns a bare double, unlike its neighbours and unlike Kappatx, so no temperature comes with
// it. An override must keep this return type, or it does not compile.
double TGenCompound::Kappapx(double, double) const { return 0.0; }
WithTemperature TGenCompound::JTCoefpx(double, double) const { return {}; }
WithPressure TGenCompound::Ztx(double, double) const { return {}; }
WithPressure TGenCompound::Gtx(Basis, double, double) const { return {}; }
WithPressure TGenCompound::Htx(Basis, double, double) const { return {}; }
WithPressure TGenCompound::Stx(Basis, double, double) const { return {}; }
WithPressure TGenCompound::Vtx(Basis, double, double) const { return {}; }
WithPressure TGenCompound::Cptx(Basis, double, double) const { return {}; }
WithPressure TGenCompound::Wtx(double, double) const { return {}; }
WithPressure TGenCompound::Kappatx(double, double) const { return {}; }

// x selects nothing here: 0, 0.5 and 1 give the same 0, and the liquid, gas and two-phase
// operations are not called.
double TGenCompound::Zmptx(double, double, double) const { return 0.0; }
double TGenCompound::Gmptx(Basis, double, double, double) const { return 0.0; }
double TGenCompound::Hmptx(Basis, double, double, double) const { return 0.0; }
double TGenCompound::Smptx(Basis, double, double, double) const { return 0.0; }
double TGenCompound::Vmptx(Basis, double, double, double) const { return 0.0; }
double TGenCompound::Cpmptx(Basis, double, double, double) const { return 0.0; }
double TGenCompound::Wmptx(double, double, double) const { return 0.0; }
double TGenCompound::Kappamptx(double, double, double) const { return 0.0; }
double TGenCompound::JTCoefmptx(double, double, double) const { return 0.0; }
// A separate virtual function from Kappamptx, despite the same arguments. Overriding one leaves
// the other at 0.
double TGenCompound::Kappaptx(double, double, double) const { return 0.0; }

// The mode is not examined, and the t and x passed in are not copied to the result, so a caller
// should keep its own copies rather than read them back from a default answer.
WithTemperatureAndQuality TGenCompound::Gptx(Basis, PtxMode, double, double, double) const { return {}; }
WithTemperatureAndQuality TGenCompound::Hptx(Basis, PtxMode, double, double, double) const { return {}; }
WithTemperatureAndQuality TGenCompound::Sptx(Basis, PtxMode, double, double, double) const { return {}; }
WithTemperatureAndQuality TGenCompound::Vptx(Basis, PtxMode, double, double, double) const { return {}; }
WithTemperatureAndQuality TGenCompound::Cpptx(Basis, PtxMode, double, double, double) const { return {}; }

WithTemperature TGenCompound::Hpxs(Basis, double, double) const { return {}; }
WithTemperature TGenCompound::Spxs(Basis, double, double) const { return {}; }
WithTemperature TGenCompound::Vpxs(Basis, double, double) const { return {}; }

// Writes nothing to ExtraOutputs, whichever two outputs are selected. A caller that reads them
// after this default finds what an earlier call left there. The returned temperature of 0 is again
// a valid reading in C.
WithQuality TGenCompound::Tph(Basis, double, double, ExtraOutput, ExtraOutput) const { return {}; }
WithQuality TGenCompound::Tps(Basis, double, double, ExtraOutput, ExtraOutput) const { return {}; }
WithQuality TGenCompound::Tpv(Basis, double, double, ExtraOutput, ExtraOutput) const { return {}; }

WithQuality TGenCompound::Sph(Basis, double, double) const { return {}; }
WithQuality TGenCompound::Vph(Basis, double, double) const { return {}; }
WithQuality TGenCompound::Hps(Basis, double, double) const { return {}; }
WithQuality TGenCompound::Vps(Basis, double, double) const { return {}; }
WithTemperatureAndQuality TGenCompound::phs(Basis, double, double) const { return {}; }
// Here the struct is fully defined by its initialisers: value, p and t are each 0.0.
WithPressureAndTemperature TGenCompound::Xhs(Basis, double, double) const { return {}; }
WithQuality TGenCompound::pvt(Basis, double, double) const { return {}; }
WithPressureAndQuality TGenCompound::Uvt(Basis, double, double) const { return {}; }
WithPressureAndQuality TGenCompound::Svt(Basis, double, double) const { return {}; }
WithPressureAndQuality TGenCompound::Xvt(Basis, double, double) const { return {}; }
WithPressureAndQuality TGenCompound::Cvvt(Basis, double, double) const { return {}; }
double TGenCompound::Cvvtl(Basis, double, double) const { return 0.0; }
double TGenCompound::Cvvtg(Basis, double, double) const { return 0.0; }
WithPressureAndQuality TGenCompound::tvu(Basis, double, double) const { return {}; }

// These six take no basis, so an implementation could not tell whether s or h is meant per kmol or
// per kg.
double TGenCompound::Hts(double, double) const { return 0.0; }
double TGenCompound::Hsx(double, double) const { return 0.0; }
double TGenCompound::Sth(double, double) const { return 0.0; }
double TGenCompound::Shx(double, double) const { return 0.0; }
double TGenCompound::Xth(double, double) const { return 0.0; }
double TGenCompound::Xts(double, double) const { return 0.0; }

double TGenCompound::Viscptg(double, double) const { return 0.0; }
double TGenCompound::Viscptl(double, double) const { return 0.0; }
WithQuality TGenCompound::Viscpt(double, double) const { return {}; }
// The saturated viscosities return a bare double, while the saturated conductivities below return
// a struct with the temperature or pressure.
double TGenCompound::ViscpSatg(double) const { return 0.0; }
double TGenCompound::ViscpSatl(double) const { return 0.0; }
double TGenCompound::VisctSatg(double) const { return 0.0; }
double TGenCompound::VisctSatl(double) const { return 0.0; }
double TGenCompound::Lambdaptg(double, double) const { return 0.0; }
double TGenCompound::Lambdaptl(double, double) const { return 0.0; }
WithQuality TGenCompound::Lambdapt(double, double) const { return {}; }
WithTemperature TGenCompound::LambdapSatg(double) const { return {}; }
WithTemperature TGenCompound::LambdapSatl(double) const { return {}; }
WithPressure TGenCompound::LambdatSatg(double) const { return {}; }
WithPressure TGenCompound::LambdatSatl(double) const { return {}; }
double TGenCompound::Sigmapx(double, double) const { return 0.0; }

// Does not read the LHV member. With LHV set to 800000 kJ/kmol, LHVC(Basis::PerKmol) still answers
// 0 unless the class overrides it; the same holds for HHVC and HHV.
double TGenCompound::LHVC(Basis) const { return 0.0; }
double TGenCompound::HHVC(Basis) const { return 0.0; }

}  // namespace kalvor
