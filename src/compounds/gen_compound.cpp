// The construction of the abstract compound, and the properties that follow from H, S and V by their definitions.
#include "compounds/gen_compound.h"

#include <limits>

#include "compounds/elements.h"
#include "compounds/gas_constant.h"
#include "compounds/properties/saturation_shifts.h"
#include "compounds/registry.h"
#include "foundation/error.h"
#include "foundation/guarded_math.h"
#include "foundation/units.h"
#include "platform/message_box.h"

namespace kalvor {

KALVOR_UNIT("BasCompCalc");

namespace {

// The enthalpy and the volume must be on the same basis, both per kmol or both per kg; the factor
// turns bar m3 into kJ.
double InternalEnergy(double h, double p, double v) { return h - kKJPerBarM3 * p * v; }

}  // namespace

// The ID is set only after the check, so a refused compound does not take over the number of an
// existing one.
void TGenCompound::Init(int id) {
  if (CompoundByID(id) != nullptr) {
    const std::string text = Format("A Compound with ID = %4d is already instanciated.", id);
    ShowMessage(text);
    throw ESimError("ERROR IN TGENCOMPOUND.INIT CONSTRUCTOR.", {text});
  }
  ID = id;
}

void TGenCompound::InitStoech(int id, std::string_view name, std::span<const std::uint8_t> elements,
                              std::span<const int> counts) {
  Init(id);
  SetNameAndFormula(name, elements, counts);
}

void TGenCompound::SetNameAndFormula(std::string_view name, std::span<const std::uint8_t> elements,
                                     std::span<const int> counts) {
  // Clears the counts of an earlier formula; the loop writes only the elements listed.
  ElementCount = {};
  for (std::size_t j = 0; j < elements.size(); ++j) {
    GeneralIntRangeCheck("Element index", elements[j], 0, static_cast<int>(ElementCount.size()) - 1);
    // There may be more counts than elements but not fewer. An element listed twice keeps its last
    // count, not the sum.
    GeneralIntRangeCheck("Index of the element count", static_cast<int>(j), 0, static_cast<int>(counts.size()) - 1);
    // The counts are stored in one byte, so 256 would wrap to 0 without this check.
    GeneralIntRangeCheck("Element count", counts[j], 0, std::numeric_limits<std::uint8_t>::max());
    ElementCount[elements[j]] = static_cast<std::uint8_t>(counts[j]);
  }
  Name = name.substr(0, kMaxNameLength);
  molar_mass_ = 0.0;
  for (int element = 0; element < kElementCount; ++element) molar_mass_ += ElementCount[element] * AtomicMass(element);
}

void TGenCompound::AssignCompound(const TGenCompound& source) {
  // The assignment below would overwrite these two entropies, so they are saved first and put
  // back, and the compound keeps its own.
  const double entropyLow = CombustionEntropyLow;
  const double entropyHigh = CombustionEntropyHigh;
  *this = source;
  CombustionEntropyLow = entropyLow;
  CombustionEntropyHigh = entropyHigh;
}

double TGenCompound::MolarBasisFactor(Basis basis) const {
  // Multiplies a value per kmol: at a molar mass of 20 kg/kmol, 1000 kJ/kmol times 1/20 is 50
  // kJ/kg. A basis other than these two gives 0, and so a zero property.
  return basis == Basis::PerKmol ? 1.0 : basis == Basis::PerKg ? DivDbl(1.0, molar_mass_) : 0.0;
}

double TGenCompound::XUnsat(double dT) const {
  KALVOR_ROUTINE("TGenCompound.XUnsat");
  // A difference of exactly 0 counts as gas.
  return dT >= 0.0 ? 1.0 : 0.0;
}

double TGenCompound::Gpts(Basis basis, double p, double t) const {
  KALVOR_ROUTINE("TGenCompound.Gpts");
  const double s = Spts(basis, p, t);
  // The product T S needs the absolute temperature, while t is in degrees Celsius.
  return Hpts(basis, p, t) - Kelvin(t) * s;
}

WithTemperature TGenCompound::Gpxs(Basis basis, double p, double x) const {
  KALVOR_ROUTINE("TGenCompound.Gpxs");
  const double h = Hpxs(basis, p, x);
  // The temperature that comes with the entropy is used in the product and also returned, so the
  // result and its t belong together.
  const auto [s, t] = Spxs(basis, p, x);
  return {h - Kelvin(t) * s, t};
}

double TGenCompound::Uptg(Basis basis, double p, double t) const {
  KALVOR_ROUTINE("TGenCompound.Uptg");
  const double v = Vptg(basis, p, t);
  return InternalEnergy(Hptg(basis, p, t), p, v);
}

double TGenCompound::Uptl(Basis basis, double p, double t) const {
  KALVOR_ROUTINE("TGenCompound.Uptl");
  const double v = Vptl(basis, p, t);
  return InternalEnergy(Hptl(basis, p, t), p, v);
}

double TGenCompound::Upts(Basis basis, double p, double t) const {
  KALVOR_ROUTINE("TGenCompound.Upts");
  const double v = Vpts(basis, p, t);
  return InternalEnergy(Hpts(basis, p, t), p, v);
}

WithQuality TGenCompound::Upt(Basis basis, double p, double t) const {
  KALVOR_ROUTINE("TGenCompound.Upt");
  const double v = Vpt(basis, p, t);
  const auto [h, x] = Hpt(basis, p, t);
  return {InternalEnergy(h, p, v), x};
}

WithTemperature TGenCompound::UpSatg(Basis basis, double p) const {
  KALVOR_ROUTINE("TGenCompound.UpSatg");
  const auto [h, t] = HpSatg(basis, p);
  // Only the volume is taken at the shifted pressure, which moves the state off the saturation
  // line to the gas side, where rounding in t cannot turn it into liquid. The product p v keeps
  // the true p.
  return {InternalEnergy(h, p, Vptg(basis, kIntoGas * p, t)), t};
}

WithTemperature TGenCompound::UpSatl(Basis basis, double p) const {
  KALVOR_ROUTINE("TGenCompound.UpSatl");
  const auto [h, t] = HpSatl(basis, p);
  return {InternalEnergy(h, p, Vptl(basis, kIntoLiquid * p, t)), t};
}

WithPressure TGenCompound::UtSatg(Basis basis, double t) const {
  KALVOR_ROUTINE("TGenCompound.UtSatg");
  const double p = pSat(t);
  // Here the shift acts on the whole evaluation, enthalpy, volume and product alike, but the
  // pressure returned is the unshifted saturation pressure.
  return {Uptg(basis, kJustGas * p, t), p};
}

WithPressure TGenCompound::UtSatl(Basis basis, double t) const {
  KALVOR_ROUTINE("TGenCompound.UtSatl");
  const double p = pSat(t);
  return {Uptl(basis, kJustLiquid * p, t), p};
}

WithTemperature TGenCompound::Upx(Basis basis, double p, double x) const {
  KALVOR_ROUTINE("TGenCompound.Upx");
  const double h = Hpx(basis, p, x);
  const auto [v, t] = Vpx(basis, p, x);
  return {InternalEnergy(h, p, v), t};
}

WithPressure TGenCompound::Utx(Basis basis, double t, double x) const {
  KALVOR_ROUTINE("TGenCompound.Utx");
  // The volume comes first because its call also yields the pressure that the product p v needs.
  const auto [v, p] = Vtx(basis, t, x);
  return {InternalEnergy(Htx(basis, t, x), p, v), p};
}

double TGenCompound::Umptx(Basis basis, double p, double t, double x) const {
  KALVOR_ROUTINE("TGenCompound.Umptx");
  constexpr double kOffSaturation = 0.01;  // K, enough for Upt to find the phase that x names
  // Near saturation p and t alone do not settle the phase, so x does: with t = 100 a liquid is
  // evaluated at 99.99 and a gas at 100.01. Between the two limits the state is a mixture, fixed
  // by p and x, and t is not used.
  if (x < kDriestLiquid) return Upt(basis, p, t - kOffSaturation);
  if (x > kWettestGas) return Upt(basis, p, t + kOffSaturation);
  return Upx(basis, p, x);
}

WithTemperature TGenCompound::Upxs(Basis basis, double p, double x) const {
  KALVOR_ROUTINE("TGenCompound.Upxs");
  const double v = Vpxs(basis, p, x);
  const auto [h, t] = Hpxs(basis, p, x);
  return {InternalEnergy(h, p, v), t};
}

WithTemperatureAndQuality TGenCompound::Uptx(Basis basis, PtxMode mode, double p, double t, double x) const {
  KALVOR_ROUTINE("TGenCompound.Uptx");
  const WithTemperatureAndQuality v = Vptx(basis, mode, p, t, x);
  // The volume call settles t and x for the given mode, and the enthalpy call starts from those
  // results, not from the arguments, so that both properties describe one state.
  const WithTemperatureAndQuality h = Hptx(basis, mode, p, v.t, v.x);
  return {InternalEnergy(h.value, p, v.value), h.t, h.x};
}

}  // namespace kalvor
