// The data of a compound: construction, copying, storing, and what is derived from the given values.
#include "compounds/compound.h"

#include <algorithm>

#include "compounds/elements.h"
#include "compounds/eos/lee_kesler.h"
#include "compounds/eos/lkp_model.h"
#include "compounds/gas_constant.h"
#include "compounds/registry.h"
#include "compounds/solution/unifac_groups.h"
#include "foundation/block_stream.h"
#include "foundation/error.h"
#include "foundation/guarded_math.h"
#include "foundation/units.h"

namespace kalvor {

// Fills a compound's constants from a stream, a setter or another compound, then works out what
// follows from them. Init must come first to attach the phase model and enter the registry, which
// the destructor clears again. Load and SetCriticalData share one derivation of the critical
// volume, and both mark the cached estimates stale so that Estimates makes them anew. Load and
// Store share one item list, so the two directions cannot drift apart. The ideal-gas functions at
// the end are zero or empty defaults; the energies built on them call the virtual ones and so
// follow a descendant's overrides.
KALVOR_UNIT("COMPLIB0");

namespace {

/// The stored items that a compound does not hold in their stored form.
struct StoredItems {
  std::uint8_t nameLength = 0;
  std::array<char, TGenCompound::kMaxNameLength> name{};
  std::uint8_t combustible = 0;
  double molarMass = 0.0, Tc = 0.0, pc = 0.0;
};

/// Hands each item of a compound's record to `transfer`, in the order of the stream.
template <class Self, class Transfer>
void TransferRecord(Self& c, StoredItems& items, Transfer transfer) {
  constexpr std::size_t kStoredElements = 17;
  // These two structs travel as raw bytes, so a change in their size would shift everything behind
  // them in the record.
  static_assert(sizeof(LiquidViscosityData) == 72 && sizeof(LiquidConductivityData) == 64);
  // The fold over the comma operator runs left to right, which keeps the items in the order
  // written.
  const auto each = [&](auto&... item) { (transfer(std::span(&item, 1)), ...); };
  each(items.nameLength, items.name, items.combustible, items.molarMass);
  transfer(std::span(c.ElementCount).first(kStoredElements));
  each(c.Hf, c.Sf, c.HRefCorrection, c.SRefCorrection, c.Tb, items.Tc, items.pc, c.Omega, c.Zc, c.Dipole);
  each(c.RKa, c.RKb, c.SRKac, c.LiquidViscosity, c.LiquidConductivity);
}

double HeatingValueIn(Basis basis, double perKmol, double molarMass) {
  if (basis == Basis::PerKg) return DivDbl(perKmol, molarMass);
  return basis == Basis::PerKmol ? perKmol : 0.0;
}

// Needs Zc, Tc and pc in place. With Zc 0.27, Tc 300 K and pc 50 bar the volume is 0.1347 m3/kmol,
// or 134.7 cm3/mol, and its cube root 5.13.
void DeriveCriticalVolume(TCompound& c) {
  constexpr double kCm3PerMol = 1000.0;  // in one m3/kmol
  c.SetVCrit(DivDbl(c.Zc * kGasConstant * c.GetTCrit(), c.GetpCrit() * kPascalPerBar) * kCm3PerMol);
  c.VcCubeRoot = Power(c.GetVCrit(), 1.0 / 3.0);
}

}  // namespace

TCompound::~TCompound() {
  // A compound that never went through Init has id 0 here; Init accepts ids from 1 up, so slot 0
  // belongs to no compound.
  registry_detail::ById[static_cast<std::size_t>(registered_id_)] = nullptr;
  // The entry is nulled, not erased, so the other compounds keep their positions.
  std::ranges::replace(registry_detail::ByPosition, this, nullptr);
}

void TCompound::Init(int id) {
  // Comes before anything else because the id indexes the registry below.
  GeneralIntRangeCheck("Compound ID", id, 1, kMaxCompoundID);
  TGenCompound::Init(id);
  PhaseModel = LKPModel.get();
  registered_id_ = id;
  registry_detail::ById[static_cast<std::size_t>(id)] = this;
}

void TCompound::AssignCompound(const TGenCompound& source) {
  TGenCompound::AssignCompound(source);
  // A source that is no TCompound has only the general data to give, which the base has copied by
  // now.
  const auto* other = dynamic_cast<const TCompound*>(&source);
  if (other == nullptr) return;

  const auto copy = [&](auto... member) { ((this->*member = other->*member), ...); };
  using C = TCompound;
  copy(&C::SolverTMin, &C::SolverTMax, &C::RefEnthalpy, &C::RefEntropy, &C::CpRangeSelector, &C::AqueousSpeciesIndex);
  copy(&C::Tb, &C::Zc, &C::VcCubeRoot, &C::Omega, &C::Dipole, &C::RKa, &C::RKb, &C::SRKac);
  copy(&C::HasVPCorrelation, &C::VPType, &C::VPA, &C::VPB, &C::VPC, &C::VPD, &C::VPTMin, &C::VPTMax);
  copy(&C::HardSphere, &C::GasViscosity, &C::LiquidViscosity, &C::GasConductivity, &C::LiquidConductivity);

  // The estimates go by the source's ID, which the copy need not keep.
  if (other->Tb > 0.0) other->Estimates();
  // Copied last, so that the copy takes over finished estimates. A source without a boiling point
  // passes on its flag as it stands. registered_id_ is not copied: the target keeps its own place
  // in the registry.
  copy(&C::estimates_done_, &C::estimates_);
}

// The heating values, the gas transport data and the vapour-pressure correlation are not in the
// record and keep what they held before.
void TCompound::Load(TBlockStream& stream) {
  StoredItems items;
  TransferRecord(*this, items, [&](auto item) { stream.Read(std::as_writable_bytes(item)); });
  Name.assign(items.name.data(), items.nameLength);
  Combustible = items.combustible != 0;
  SetMW(items.molarMass);
  SetTCrit(items.Tc);
  SetpCrit(items.pc);
  // The critical volume is not stored either; it needs the Tc and pc set just above and the Zc
  // that the record brought.
  DeriveCriticalVolume(*this);
  estimates_done_ = false;
}

void TCompound::Store(TBlockStream& stream) const {
  StoredItems items{.combustible = Combustible, .molarMass = GetMW(), .Tc = GetTCrit(), .pc = GetpCrit()};
  // `copy` returns the number of characters taken, at most kMaxNameLength: a longer name is cut,
  // and a shorter one leaves zeros behind it.
  items.nameLength = static_cast<std::uint8_t>(Name.copy(items.name.data(), items.name.size()));
  TransferRecord(*this, items, [&](auto item) { stream.Write(std::as_bytes(item)); });
}

void TCompound::SetCriticalData(double boilingPoint, double Tc, double pc, double criticalZ, double omega,
                                double dipole) {
  Tb = boilingPoint;
  SetTCrit(Tc);
  SetpCrit(pc);
  Zc = criticalZ;
  Omega = omega;
  Dipole = dipole;
  DeriveCriticalVolume(*this);

  constexpr double kAttraction = 0.42748 * kGasConstant * kGasConstant;
  constexpr double kCovolume = 0.08664 * kGasConstant;
  const double P = pc * kPascalPerBar;
  // Both constants want p in Pa, hence P. For Tc 300 K and pc 50 bar, RKb comes to 0.0432 m3/kmol.
  SRKac = kAttraction * Tc * Tc / P;
  // Redlich-Kwong divides its a by the root of T, so this factor makes both attraction terms equal
  // at Tc.
  RKa = SRKac * SqrRoot(Tc);
  RKb = kCovolume * Tc / P;
  estimates_done_ = false;
}

void TCompound::SetUniFacData(bool hasData, std::span<const std::string_view> names,
                              std::span<const std::uint8_t> counts) {
  KALVOR_ROUTINE("TCompound.SetUniFacData");
  constexpr std::string_view kTitle = "ERROR IN TCOMPOUND.SETUNIFACDATA METHOD";
  constexpr std::size_t kMaxGroups = 5;

  HasUnifacData = hasData;
  // Without data the group fields stay as they were; HasUnifacData tells whether they count.
  if (!hasData) return;
  UnifacGroupCount = static_cast<int>(names.size());
  if (names.empty()) throw ESimError(kTitle, {"No unifac groups given"});
  if (names.size() > kMaxGroups) throw ESimError(kTitle, {"To many unifac groups given (>5)"});
  if (counts.size() != names.size()) {
    throw ESimError(kTitle,
                    {Format("Number of unifac groups given (%4d) must match number of data given for thes groups (%4d)",
                            names.size(), counts.size())});
  }

  UnifacR = 0.0;
  UnifacQ = 0.0;
  for (std::size_t k = 0; k < names.size(); ++k) {
    const TUNIFACGroup* group = FindUNIFACGroup(names[k]);
    if (group == nullptr) continue;
    const auto subgroup = static_cast<std::size_t>(group->SubGroup);
    UnifacGroups.set(subgroup);
    UnifacGroupCounts[subgroup] = counts[k];
    UnifacR += counts[k] * group->R;
    UnifacQ += counts[k] * group->Q;
  }
  constexpr double kHalfCoordinationNumber = 5.0;
  // Two of a group with R 0.9 and Q 0.8 give UnifacR 1.8, UnifacQ 1.6 and UnifacL 5 * 0.2 - 0.8 =
  // 0.2.
  UnifacL = kHalfCoordinationNumber * (UnifacR - UnifacQ) - (UnifacR - 1.0);
}

// Unlike SetUniFacData, stores the three parameters even when hasData is false.
void TCompound::SetPCSAFTData(bool hasData, double m, double sigma, double epsK) {
  HasPCSAFTData = hasData;
  PCSAFTm = m;
  PCSAFTSigma = sigma;
  PCSAFTEpsK = epsK;
}

void TCompound::CalcHeatingValues() {
  // Of the condensation of water at 25 C, kJ/kmol and kJ/(kmol K).
  constexpr double kCondensationEnthalpy = 43988.15898;
  constexpr double kCondensationEntropy = 108.94;

  // Stands before the early return so that water gets its value without being marked combustible.
  if (ID == id::kH2O) HHV = kCondensationEnthalpy;
  if (!Combustible) return;

  // The kmol of each product, and of oxygen needed, when one kmol burns completely.
  const double co2 = ElementCount[element::kC];
  const double so2 = ElementCount[element::kS];
  const double hcl = ElementCount[element::kCl];
  // Chlorine takes its hydrogen first, and the rest becomes water: CH3Cl gives one HCl and one
  // H2O, and needs 1.5 O2.
  const double h2o = (ElementCount[element::kH] - hcl) / 2.0;
  const double n2 = ElementCount[element::kN] / 2.0;
  const double o2 = co2 + so2 + h2o / 2.0 - ElementCount[element::kO] / 2.0;

  // The factors are the formation values of the gaseous products at 25 C.
  LHV = Hf + 393500.0 * co2 + 296900.0 * so2 + 241830.0 * h2o + 92310.0 * hcl;
  HHV = LHV + kCondensationEnthalpy * h2o;
  CombustionEntropyLow = Sf - 2.87 * co2 - 11.22 * so2 + 44.45 * h2o - 10.08 * hcl;
  CombustionEntropyHigh = CombustionEntropyLow + kCondensationEntropy * h2o;

  // The library's zero is the products at 0 C with the water liquid, hence the higher values. The factors are what each
  // product, and oxygen, gains from 0 to 25 C.
  HRefCorrection = HHV - Hf + 913.89877 * co2 + 1889.23776 * h2o + 728.07523 * hcl + 984.8643 * so2 + 727.84653 * n2 -
                   732.78787 * o2;
  SRefCorrection = CombustionEntropyHigh - Sf + 3.20068 * co2 + 15.93089 * h2o + 2.55046 * hcl + 3.44943 * so2 +
                   2.54966 * n2 - 2.56691 * o2;
}

double TCompound::LHVC(Basis basis) const {
  KALVOR_ROUTINE("TCompound.LHVC");
  // Reads the stored value; CalcHeatingValues is not run on demand, as the estimates are.
  return HeatingValueIn(basis, LHV, GetMW());
}

double TCompound::HHVC(Basis basis) const {
  KALVOR_ROUTINE("TCompound.HHVC");
  return HeatingValueIn(basis, HHV, GetMW());
}

void TCompound::EstimateMissingData() const {
  if (!Electrolyte) {
    // Carbon dioxide sublimes at 1 atm; this is where its liquid's vapour-pressure curve would reach that pressure.
    constexpr double kBoilingPointOfCO2 = 186.0;
    const double boilingPoint = ID == id::kCO2 ? kBoilingPointOfCO2 : Tb;
    const double Tc = GetTCrit();
    const double pc = GetpCrit();
    const double theta = DivDbl(boilingPoint, Tc);
    // With Tb 180 K, Tc 300 K and pc 50 bar, theta is 0.6 and dHvb about 14370 kJ/kmol. The
    // formula takes pc in bar, whereas the density needs it in Pa.
    estimates_ = {
        .TbEstimate = boilingPoint,
        .OmegaLK = lee_kesler::AcentricFactor(theta, pc),
        .RhoC = DivDbl(pc * kPascalPerBar / (Tc * kGasConstant), Zc),
        .dHvb = DivDbl(1.093 * kGasConstantKJ * Tc * theta * (ELog(pc) - 1.013), 0.93 - theta),  // Riedel
        .ZRA = Zc,
    };
  }
  // Set for an electrolyte too, or Estimates would come back here on every call.
  estimates_done_ = true;
}

double TCompound::CpGasId(double) const { return 0.0; }
double TCompound::HGasId(double) const { return 0.0; }
double TCompound::SGasId(double, double) const { return 0.0; }
CoefficientSet TCompound::CpCoefsAt(double) const { return {}; }

double TCompound::CpCoef(int index, double T) const {
  const CoefficientSet set = CpCoefsAt(T);
  // The range test runs before the cast, which would turn a negative index into a huge one.
  return index >= 0 && index < std::ssize(set) ? set[static_cast<size_t>(index)] : 0.0;
}

// Adding nothing is the right default for zero coefficients: the caller's running sum passes
// through unchanged.
void TCompound::SetCpCoefs(CoefficientSet&) const {}
void TCompound::SetHCoefs(CoefficientSet&) const {}
void TCompound::SetSCoefs(CoefficientSet&) const {}

double TCompound::UGasId(double T) const {
  KALVOR_ROUTINE("TCompound.UGasId");
  // For an ideal gas p v is R T, so u = h - R T; with this class's zero enthalpy that is about
  // -2494 kJ/kmol at 300 K.
  return HGasId(T) - kGasConstantKJ * T;
}

double TCompound::GGasId(double p, double T) const { return HGasId(T) - T * SGasId(p, T); }

}  // namespace kalvor
