// The two parts of a gas that carries a fuel, and their shares: copying, normalising, joining, records and streams.
#include "fuels/dirty_composition.h"

#include "compounds/compound.h"
#include "foundation/block_stream.h"
#include "foundation/error.h"
#include "foundation/guarded_math.h"
#include "fuels/standard_fuels.h"
#include "mixtures/composition/standard_mixtures.h"

namespace kalvor {

KALVOR_UNIT("PROPLIB1");

TDirtyComposition::TDirtyComposition(const PhaseModelSet& models) : TComposition(models) {
  FuelPart.FuelLabel = Soot->FuelLabel;
}

TDirtyComposition::TDirtyComposition(std::string_view name, std::span<const TPhaseModel* const> models)
    : TDirtyComposition() {
  KALVOR_ROUTINE("TDirtyComposition.Init");
  AcceptSetOfPhaseModels(models);
  Create(name);
}

std::unique_ptr<TComposition> TDirtyComposition::NewOfDerivedClass() const {
  // The new object shares the phase models but receives neither the gas nor the fuel of this one.
  return std::make_unique<TDirtyComposition>(PhaseModels);
}

void TDirtyComposition::SetFuelComposition(const TGenComposition* fuel) {
  KALVOR_ROUTINE("TDirtyComposition.SetFuelComposition");
  if (fuel != nullptr) {
    FuelPart.Assign(*fuel);
  } else {
    FuelPart.Zero();
  }
}

// ---- The shares ----

void TDirtyComposition::SetxFuelkg(double x) {
  KALVOR_ROUTINE("TDirtyComposition.SetxFuelkg");
  x_fuel_kg_ = x;
  if (std::abs(x) < kNegligibleFuel) {
    FuelPart.Zero();
    x_fuel_kmol_ = 0.0;
  } else {
    // Called for its side effects: it derives the molar share from the new mass share and
    // refreshes the cached molar mass.
    MW();
  }
}

void TDirtyComposition::SetxFuelkmol(double y) {
  KALVOR_ROUTINE("TDirtyComposition.SetxFuelkmol");
  x_fuel_kmol_ = y;
  if (!HasFuel(y)) {
    x_fuel_kg_ = 0.0;
    FuelPart.Zero();
    return;
  }
  const double fuel = FuelPart.MW() * y;
  // The reverse of MW(), from molar share to mass share. With y = 0.5, fuel at 12 and gas at 28
  // kg/kmol, the mixture weighs 14 + 6 = 20 and the mass share is 6 / 20 = 0.3.
  x_fuel_kg_ = DivDbl(fuel, CacheMW(TComposition::MW() * (1.0 - y) + fuel));
}

double TDirtyComposition::MW() const {
  KALVOR_ROUTINE("TDirtyComposition.MW");
  const bool hasGas = HasGas(x_fuel_kg_);
  const double ofGas = hasGas ? TComposition::MW() : 0.0;
  // A fuel share without any elements counts as no fuel, so the result is the molar mass of the
  // gas alone.
  if (!HasFuel(x_fuel_kg_) || !FuelPart.HasElements()) {
    x_fuel_kmol_ = 0.0;
    return MWCache = ofGas;
  }
  const double gasKmol = hasGas ? DivDbl(1.0 - x_fuel_kg_, ofGas) : 0.0;
  const double fuelKmol = DivDbl(x_fuel_kg_, FuelPart.MW());
  // Both amounts are kmol per kg of mixture. A mass share of 0.3 with 12 and 28 kg/kmol gives
  // 0.025 each, hence a molar share of 0.5 and a molar mass of 1 / 0.05 = 20. Although the method
  // is const, it stores this share.
  x_fuel_kmol_ = DivDbl(fuelKmol, gasKmol + fuelKmol);
  return CacheMW(1.0 / (gasKmol + fuelKmol));
}

void TDirtyComposition::DropFinishedShares() {
  if (SelfNormaliseDone) x_fuel_kg_ = x_fuel_kmol_ = 0.0;
}

// ---- Copying and normalising ----

void TDirtyComposition::Zero() {
  TComposition::Zero();
  FuelPart.Zero();
}

void TDirtyComposition::CountComp() {
  TComposition::CountComp();
  FuelPart.CountComp();
}

void TDirtyComposition::Assign(const TGenComposition& source, bool /*CountOnly*/) {
  KALVOR_ROUTINE("TDirtyComposition.Assign");
  constexpr double kAllButATrace = 0.9999999999999;
  // Must come before the shares are dropped, or assigning an object to itself could clear them.
  if (&source == this) return;
  DropFinishedShares();
  const TFuelComposition* fuel = FuelOf(&source);
  if (source.AsMixture() != nullptr) {
    TComposition::Assign(source);
    if (fuel == nullptr) return;
    FuelPart.Assign(*fuel);
    // The fuel is assigned first, because setting the share computes the molar share from the
    // fuel's molar mass.
    SetxFuelkg(source.GetxFuelkg());
  } else if (fuel != nullptr) {
    // A source that is fuel alone gets steam as its gas part, with a share just short of 1, so
    // about 1e-13 is left for the gas.
    TComposition::Assign(*SteamVapour);
    FuelPart.Assign(*fuel);
    SetxFuelkg(kAllButATrace);
    Fractions[id::kH2O] = 1.0 - x_fuel_kg_;
  }
}

void TDirtyComposition::AssignTo(TGenComposition& target) const {
  KALVOR_ROUTINE("TDirtyComposition.AssignTo");
  // A pure fuel can take only the fuel part; the gas and the shares are not passed on.
  if (auto* fuel = dynamic_cast<TFuelComposition*>(&target)) {
    fuel->Assign(FuelPart);
    return;
  }
  TComposition::AssignTo(target);
  target.SetFuelComposition(&FuelPart);
  target.SetxFuelkg(x_fuel_kg_);
}

double TDirtyComposition::Normalise(const TGenComposition& source, bool NoMW) {
  KALVOR_ROUTINE("TDirtyComposition.Normalise");
  // Read before the shares are dropped, which would clear it when `source` is this object.
  const double share = source.GetxFuelkg();
  DropFinishedShares();
  const double sum = HasGas(share) ? TComposition::Normalise(source, NoMW) : 0.0;
  if (HasFuel(share) && FuelOf(&source)->HasElements()) {
    FuelPart.Normalise(source);
    SetxFuelkg(share);
  }
  return sum;
}

double TDirtyComposition::Join(std::span<const TGenComposition* const> parts) {
  KALVOR_ROUTINE("TDirtyComposition.Join");
  // Withdraws the permission given by AllowEmptyFuel below on every way out, exceptions included.
  const DisallowEmptyFuelOnExit guard;
  PositionVector gas;
  double gasMass = 0.0;
  for (const TGenComposition* part : parts) {
    const TComposition* mixture = part != nullptr ? part->AsMixture() : nullptr;
    // Such a part adds no gas, but the fuel join below still receives it.
    if (mixture == nullptr || !HasGas(mixture->GetxFuelkg())) continue;
    for (int i = FirstFlowsheetCompound; i <= LastFlowsheetCompound; ++i) {
      // Entries are summed as kmol and weighed with their molar masses, so each part counts by its
      // amount. The sums stay local until all parts have been read, since this object may be one
      // of them.
      gas[i] += (*mixture)[i];
      gasMass += CompoundAt(i).GetMW() * (*mixture)[i];
    }
  }
  AllowEmptyFuel();
  const double fuelMass = FuelPart.Join(parts);

  // The base class's Zero, because the one of this class would also wipe the fuel just joined.
  TComposition::Zero();
  Fractions = gas;
  if (gasMass > 0.0) x_fuel_kg_ = 0.0;  // An old share of 1 would keep the gas from being normalised.
  SelfNormalise();
  // Set last, when both parts have their final composition: 3 kg of gas and 1 kg of fuel give a
  // share of 0.25.
  SetxFuelkg(DivDbl(fuelMass, gasMass + fuelMass));
  return gasMass + fuelMass;
}

// ---- Listing, records and streams ----

void TDirtyComposition::OutputComposition(std::vector<std::string>& lines) const {
  KALVOR_ROUTINE("TDirtyComposition.OutputComposition");
  TComposition::OutputComposition(lines);
  lines.insert(lines.end(), {"", Format("Weight fraction fuel %6.4f [-].", x_fuel_kg_)});
  FuelPart.OutputComposition(lines);
}

TDirtyCompRecord TDirtyComposition::GetDirty() const {
  TDirtyCompRecord record = TComposition::GetDirty();
  // Without fuel elements the record describes the gas alone, and its fuel fields stay as the base
  // class left them.
  if (!FuelPart.HasElements()) return record;
  if (!HasGas(x_fuel_kg_)) record.Clean = HeliumCleanRecord;
  record.Fuel = GetFuel();
  // One common factor, the fuel's molar mass, scales the amounts, so their ratios do not change.
  for (double& kg : record.Fuel.Amount) kg *= FuelPart.MW();
  record.SetFuelFraction(x_fuel_kg_);
  return record;
}

void TDirtyComposition::ReadData(TBlockStream& stream) {
  KALVOR_ROUTINE("TDirtyComposition.ReadData");
  TComposition::ReadData(stream);
  FuelPart.ReadData(stream);
  // Both shares are restored directly and not through the setters, which would recompute one from
  // the other or clear the fuel. The order must match Store: gas, fuel, mass share, molar share.
  x_fuel_kg_ = stream.ReadValue<double>();
  x_fuel_kmol_ = stream.ReadValue<double>();
}

void TDirtyComposition::Store(TBlockStream& stream) const {
  KALVOR_ROUTINE("TDirtyComposition.Store");
  TComposition::Store(stream);
  FuelPart.Store(stream);
  stream.WriteValue(x_fuel_kg_);
  stream.WriteValue(x_fuel_kmol_);
}

}  // namespace kalvor
