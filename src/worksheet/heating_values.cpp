// The exports that tell what a named composition is worth as a fuel: heating values, Wobbe index and exergy.
#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "compounds/compound.h"
#include "foundation/error.h"
#include "foundation/guarded_math.h"
#include "foundation/units.h"
#include "fuels/checked_routines.h"
#include "kalvor/kalvor.h"
#include "refrigerants/variant_compound.h"
#include "worksheet/gas_export.h"
#include "worksheet/gas_properties.h"

namespace kalvor {

// Computes heating values, a Wobbe index and an exergy for a gas that a worksheet names. Each
// export runs its work inside a guard, looks the gas up by name and passes it on by reference. The
// heating value is found per kg first; the heat of the supply state is then added, and a division
// by the normal volume comes last. Compounds without heating values of their own are first
// replaced by others, mass for mass.
double NormalVolume(TComposition& gas) { return VGas(&gas, Basis::PerKg, kAtmosphere, 0.0); }

namespace {

/// The gas with each compound in place of which another gives the heating values; the same per kg.
TComposition Burning(const TComposition& gas) {
  TComposition burning(gas);
  // The loop walks the compounds of the original, so emptying and adding entries in the copy
  // cannot disturb it.
  for (const int position : gas.Present()) {
    const TCompound& compound = CompoundAt(position);
    const std::optional<int> burnsAs = HeatingValuesOf(compound.ID);
    if (!burnsAs) throw ESimError("The heating values of " + compound.Name + " are not known.");
    if (*burnsAs == compound.ID) continue;
    // Mass is kept, not moles: 0.2 mol of a compound with molar mass 30 becomes 0.4 mol of one
    // with 15, added to what is already there. The fractions then no longer sum to one, hence the
    // normalisation after the loop.
    const double kg = burning[position] * compound.GetMW();
    burning[position] = 0.0;
    burning.SetComp(*burnsAs, burning.GetComp(*burnsAs) + kg / Compound(*burnsAs).GetMW());
  }
  burning.SelfNormalise();
  return burning;
}

}  // namespace

double GasHeatingValue(TComposition& gas, HeatingValueKind kind) {
  constexpr double kArgonTrace = 1e-8;
  // This changes the caller's gas, which stays a mixture afterwards.
  if (gas.PureCompoundID != 0) {
    gas[id::kAr] = kArgonTrace;
    gas.PureCompoundID = 0;
    gas.SelfNormalise();
  }
  const auto perKg = [kind](const TComposition& fuel) {
    return kind == HeatingValueKind::Higher ? fuel.HHVC(Basis::PerKg) : fuel.LHVC(Basis::PerKg);
  };
  const auto hasItsOwn = [](int position) {
    // An empty optional equals no ID, so a compound with unknown heating values also leads to
    // Burning, which raises the error that names it.
    return HeatingValuesOf(CompoundAt(position).ID) == CompoundAt(position).ID;
  };
  return std::ranges::all_of(gas.Present(), hasItsOwn) ? perKg(gas) : perKg(Burning(gas));
}

namespace {

enum class Per { Kg, Nm3 };

constexpr auto kUnits = std::to_array<Keyword<Per>>({{"[KG]", Per::Kg}, {"[NM3]", Per::Nm3}});
constexpr auto kKinds =
    std::to_array<Keyword<HeatingValueKind>>({{"[LHV]", HeatingValueKind::Lower}, {"[HHV]", HeatingValueKind::Higher}});

/// The state in which a fuel is supplied.
struct Supply {
  double p;
  double t;
};

/// With a supply state the value includes the heat that the gas gives up in cooling to the reference state.
double HeatingValue(const KalvorVariant& name, HeatingValueKind kind, const KalvorVariant& keyword,
                    std::optional<Supply> supply = {}) {
  constexpr double kReferenceTemperature = 15.0;  // C
  const Per unit = MatchKeyword(keyword, kUnits).meaning;
  TComposition gas = NamedGas(name);
  double value = GasHeatingValue(gas, kind);
  if (supply) {
    const double h = HGas(&gas, Basis::PerKg, supply->p, supply->t);
    // Both enthalpies are taken after GasHeatingValue may have altered the gas, so they share one
    // composition and their zero cancels. A supply at 1.01325 bar and 15 C adds nothing.
    value += h - HGas(&gas, Basis::PerKg, kAtmosphere, kReferenceTemperature);
  }
  // kJ/kg over m3/kg gives kJ/m3: 50000 at 1.25 m3/kg becomes 40000.
  return unit == Per::Nm3 ? DivDbl(value, NormalVolume(gas)) : value;
}

double Exergy(const TComposition& gas, double p, double h) {
  return ExMixph(&gas, p, h + VariantEnthalpyOffset(gas.PureCompoundID));
}

}  // namespace
}  // namespace kalvor

using namespace kalvor;

double KALVOR_CALL LHV_(KalvorVariant Mix, KalvorVariant Unit) {
  return Guarded(ErrorValue, {}, [&] { return HeatingValue(Mix, HeatingValueKind::Lower, Unit); });
}

double KALVOR_CALL HHV_(KalvorVariant Mix, KalvorVariant Unit) {
  return Guarded(ErrorValue, {}, [&] { return HeatingValue(Mix, HeatingValueKind::Higher, Unit); });
}

double KALVOR_CALL LHVSens_(KalvorVariant Mix, double p, double t, KalvorVariant Unit) {
  return Guarded(ErrorValue, {p, t}, [&] { return HeatingValue(Mix, HeatingValueKind::Lower, Unit, Supply{p, t}); });
}

double KALVOR_CALL HHVSens_(KalvorVariant Mix, double p, double t, KalvorVariant Unit) {
  return Guarded(ErrorValue, {p, t}, [&] { return HeatingValue(Mix, HeatingValueKind::Higher, Unit, Supply{p, t}); });
}

double KALVOR_CALL WobbeIndex_(KalvorVariant Mix, KalvorVariant Kind) {
  return Guarded(ErrorValue, {}, [&] {
    const HeatingValueKind kind = MatchKeyword(Kind, kKinds).meaning;
    const TComposition gas = NamedGas(Mix);
    return WobbeIndex(&gas, kind);
  });
}

double KALVOR_CALL ExGasph_(KalvorVariant Mix, double p, double h) { return GasExport(Exergy, Mix, p, h); }
