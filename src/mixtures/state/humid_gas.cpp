// Saturating a gas by injection, and its wet-bulb temperature.

#include <array>
#include <cmath>
#include <limits>

#include "compounds/compound.h"
#include "compounds/secant.h"
#include "foundation/error.h"
#include "foundation/guarded_math.h"
#include "mixtures/composition/route.h"
#include "mixtures/composition/standard_mixtures.h"
#include "mixtures/composition/temporary.h"
#include "mixtures/equilibrium/phase_tools.h"
#include "platform/message_box.h"
#include "steam/engine/conventions.h"

namespace kalvor {

KALVOR_UNIT("PROPLB0");

namespace {

constexpr int kMaxPasses = 100;
constexpr std::string_view kTooManyPasses = "Too many iterations in HSatGas";
/// A gas is saturated at t when its dew point lies this close below t, K.
constexpr double kSaturationTolerance = 1e-4;

/// A copy of a mixture without the fuel that it may carry.
struct GasPart : TemporaryCopy {
  explicit GasPart(const TComposition& mixture) : TemporaryCopy(mixture) { get()->SetxFuelkg(0.0); }
};

/// The dew points of one gas at one pressure, by the amount injected. The search for saturation starts from the same
/// amounts at every temperature, so a wet-bulb temperature would otherwise compute most of them several times.
class KnownDewPoints {
 public:
  template <class DewPoint>
  double At(double amount, DewPoint dewPoint) {
    for (size_t i = 0; i < count_; ++i) {
      if (known_[i].amount == amount) return known_[i].t;
    }
    const double t = dewPoint();
    if (count_ < known_.size()) known_[count_++] = {amount, t};
    return t;
  }

  void Forget() { count_ = 0; }

 private:
  struct Point {
    double amount;
    double t;
  };
  std::array<Point, 48> known_{};
  size_t count_ = 0;
};

/// Injection into 1 kg of a gas at (p, t). Amounts are in kmol.
class Humidifier {
 public:
  Humidifier(const TComposition& gas, const TComposition& injection, TComposition& outlet, KnownDewPoints& dewPoints,
             double p, double t)
      : gas_(gas), injection_(injection), outlet_(outlet), dew_points_(dewPoints), liquid_(gas), p_(p), t_(t) {
    const Temporary normalised(gas);
    normalised->Normalise(gas);
    normalised->SetxFuelkg(0.0);
    n_gas_ = DivDbl(1.0, normalised->MW());
  }

  bool SaturatedAlready() { return Superheat(kProbe * n_gas_) < 0.0; }
  /// Whether the dew point lies at t, within the tolerance of the search for the saturating amount.
  bool SaturatedAtDewPoint() { return Superheat(kProbe * n_gas_) <= kSaturationTolerance; }
  SaturatedGas Drain(Basis unit);
  /// The amount that brings the dew point to t; none when the dew point does not respond.
  std::optional<double> SaturatingAmount();
  SaturatedGas Inject(Basis unit, double amount);
  SaturatedGas Separate(Basis unit, TComposition* liquidOut);

 private:
  void Mix(double nGas, double nInjected);
  /// How far the gas stays above its dew point, K.
  double Superheat(double amount);
  double AmountByWaterPressure(double estimate);

  /// The trace of injection gives even a dry gas the 1e-6 of water that a dew point needs, and moves no other.
  static constexpr double kProbe = 2e-6;  // kmol/kmol

  const TComposition& gas_;
  const TComposition& injection_;
  TComposition& outlet_;
  KnownDewPoints& dew_points_;
  const Temporary liquid_;
  const double p_;
  const double t_;
  double n_gas_;
};

void Humidifier::Mix(double nGas, double nInjected) {
  TComposition gas;
  TComposition injected;
  for (const int i : gas_.Present()) gas[i] = nGas * gas_[i];
  for (const int i : injection_.Present()) injected[i] = nInjected * injection_[i];
  outlet_.Join(std::array<const TGenComposition*, 2>{&gas, &injected});
}

double Humidifier::Superheat(double amount) {
  const auto dewPoint = [&] {
    Mix(n_gas_, amount);
    PositionVector K;
    return outlet_.TDewBasic(p_, liquid_, K).t;
  };
  return t_ - dew_points_.At(amount, dewPoint);
}

SaturatedGas Humidifier::Drain(Basis unit) {
  const auto flash = GasPart(gas_)->XptDef(Basis::PerKmol, p_, t_, outlet_, liquid_);
  const double h = outlet_.HGas(Basis::PerKmol, p_, t_);
  return {unit == Basis::PerKg ? h * n_gas_ : h, InjectionRatio(gas_, outlet_, unit, n_gas_, flash.xVapour),
          flash.xIce};
}

// A dew point jumps by its own tolerance, and by 0.05 K where ice gives way to water, so no amount may bring it to t.
// On the fast route it is where the gas is saturated with water, and that condition is smooth at a given temperature.
double Humidifier::AmountByWaterPressure(double estimate) {
  constexpr double kTolerance = 1e-7;
  const auto deficit = [this](double amount) {
    Mix(n_gas_, amount);
    return 1.0 - DivDbl(p_ * outlet_[id::kH2O], outlet_.pSatMixFixedGas(p_, t_));
  };
  Secant secant(deficit, estimate, 1.01 * estimate);
  while (!(std::abs(secant.F()) < kTolerance)) {
    CheckStepCount(kTooManyPasses, secant.Steps() + 1, kMaxPasses);
    secant.StepTo(std::max(0.0, secant.Proposal()));
  }
  return secant.X();
}

std::optional<double> Humidifier::SaturatingAmount() {
  constexpr double kFirstMass = 0.1;  // kg
  constexpr double kSecondRatio = 1.1;
  constexpr double kLeastRatio = 0.75, kMostRatio = 1.5;  // of one step
  constexpr double kFlatSlope = 1e-9;
  constexpr double kShortestChord = 1e-9;
  constexpr double kMostInjected = 100.0;  // kmol/kmol
  constexpr int kLeastPasses = 3;

  const Temporary normalised(injection_);
  normalised->Normalise(injection_);
  const double first = DivDbl(kFirstMass, normalised->MW());
  Secant secant([this](double amount) { return Superheat(amount); }, first, kSecondRatio * first);
  do {
    if (std::abs(secant.Slope()) < kFlatSlope) return std::nullopt;
    if (secant.Steps() == kMaxPasses && Thermodynamics == Thermo::FastThermodynamics) {
      return AmountByWaterPressure(secant.X());
    }
    CheckStepCount(kTooManyPasses, secant.Steps() + 1, kMaxPasses);
    secant.StepWithin(kLeastRatio, kMostRatio, kShortestChord);
    if (secant.X() > kMostInjected * n_gas_) {
      throw ESimError("ERROR IN HSatGas.", {"Mixture injection ratio too high to attain saturation."});
    }
  } while (!(std::abs(secant.F()) < kSaturationTolerance) || secant.Steps() < kLeastPasses);
  return secant.X();
}

SaturatedGas Humidifier::Inject(Basis unit, double amount) {
  const double nInjected = DivDbl(amount, 1.0 - injection_.GetxFuelkmol());
  const double nGas = DivDbl(n_gas_, 1.0 - gas_.GetxFuelkmol());
  Mix(nGas, nInjected);
  const double ratio = unit == Basis::PerKg ? injection_.MW() * nInjected / (gas_.MW() * nGas) : nInjected / nGas;
  return {outlet_.HGas(unit, p_, t_), ratio};
}

SaturatedGas Humidifier::Separate(Basis unit, TComposition* liquidOut) {
  const auto flash = GasPart(gas_)->XptDef(unit, p_, t_, outlet_, liquid_);
  if (liquidOut != nullptr) liquidOut->Assign(*liquid_);
  dew_points_.Forget();
  return {TComposition::HMixed(outlet_, liquid_, {p_, t_, flash.xVapour, flash.xIce}, unit), flash.xVapour - 1.0};
}

/// A gas saturated by injection; or, where the injection cannot move its dew point and that lies at t, the gas flashed
/// as it is.
struct Saturation {
  SaturatedGas gas;
  bool dewPointMoves = true;
};

Saturation Saturate(const TComposition& gas, Basis unit, double p, double t, TComposition* GasOut,
                    TComposition* injection, KnownDewPoints& dewPoints) {
  KALVOR_ROUTINE("TComposition.HSatGas");
  if (GasOut == &gas) {
    ShowMessage("Function HSatGas: identical GasIn and Gasout composition Objects. ", MessageKind::Warning);
    throw ESimError("GasIn and GasOut are identical composition objects in HSatGas function", {" "});
  }
  const Temporary outlet(gas, GasOut);
  Humidifier humidifier(gas, injection != nullptr ? *injection : *SteamVapour, outlet, dewPoints, p, t);
  const ScopedValue route(Thermodynamics, OnAqueousRoute() ? Thermodynamics : Thermo::DefaultThermo);
  TComposition::CheckTemperature(t, p);
  if (humidifier.SaturatedAlready()) return {humidifier.Drain(unit)};
  const std::optional<double> amount = humidifier.SaturatingAmount();
  if (amount) return {humidifier.Inject(unit, *amount)};
  // Superheated steam, say, stays so whatever water is sprayed in at t: no gas is saturated there.
  if (!humidifier.SaturatedAtDewPoint()) {
    throw ESimError("ERROR IN HSatGas.",
                    {"The injection does not move the dew point of the mixture up to the temperature."});
  }
  return {humidifier.Separate(unit, injection), false};
}

void RaiseTooManyPasses() {
  GeneralRangeCheck("Too many iterations in TWetBulb routine", kMaxPasses + 1, 1, kMaxPasses);
}

/// What the water of a stream gives off as it freezes at (p, t), in `unit` of the stream.
double HeatOfFreezing(const TComposition& stream, Basis unit, double p, double t) {
  const TGenCompound& water = Compound(id::kH2O);
  const double share = unit == Basis::PerKg ? DivDbl(stream[id::kH2O] * water.GetMW(), stream.MW()) : stream[id::kH2O];
  return share * (water.Hptl(unit, p, t) - water.Hpts(unit, p, t));
}

}  // namespace

double InjectionRatio(const TComposition& inlet, const TComposition& outlet, Basis unit, double a, double b) {
  double amount = 0.0;
  double mass = 0.0;
  for (const int i : inlet.Present()) {
    const double gained = a * b * outlet[i] - a * inlet[i];
    amount += gained;
    mass += CompoundAt(i).GetMW() * gained;
  }
  return unit == Basis::PerKg ? mass : DivDbl(amount, a);
}

// A gas below the triple point holds the water that ice holds, so there it takes up ice, and the heat of fusion goes
// into the balance of the saturator.
double SaturatorCondensateEnthalpy(TComposition& stream, Basis unit, double p, double t) {
  const double hLiquid = stream.HLiq(unit, Speciation::Determine, p, t);
  return t < steam::kTripleTemperature ? hLiquid - HeatOfFreezing(stream, unit, p, t) : hLiquid;
}

SaturatedGas TComposition::HSatGas(Basis unit, double p, double t, TComposition* GasOut, TComposition* injection) {
  KnownDewPoints dewPoints;
  return Saturate(*this, unit, p, t, GasOut, injection, dewPoints).gas;
}

// A secant on the energy balance of the saturator, from the dew point, where nothing is injected.
SaturatedGas TComposition::TWetBulb(double p, double t, TComposition* GasOut, TComposition* injection) {
  KALVOR_ROUTINE("TComposition.TWetBulb");
  constexpr double kAllVapour = 0.999999;
  constexpr double kLongestStep = 10.0;    // K
  constexpr double kShortestChord = 1e-4;  // K
  constexpr double kTolerance = 0.01;      // kJ/kmol
  constexpr double kNoise = 1.0;           // kJ/kmol, about 0.02 K
  constexpr double kResolution = 0.02;     // K

  const Temporary outlet(*this, GasOut);
  const TemporaryCopy steam(*SteamVapour);
  TComposition& stream = injection != nullptr ? *injection : *steam;
  const GasPart gas(*this);
  const TemporaryPhases split(*this);
  MixState inlet{p, t};
  const double hInlet = gas->HMix(Basis::PerKmol, inlet, StateKey::Temperature, split);
  if (inlet.xVapour < kAllVapour) {
    outlet->Assign(*split.Vap);
    return {t, inlet.xVapour - 1.0};
  }

  PositionVector K;
  const double tDew = gas->TDewBasic(p, split.Liq, K).t;
  KnownDewPoints dewPoints;
  SaturatedGas saturated;
  bool dewPointMoves = true;
  // The bulb is wet with water or, below the triple point, with ice, which the gas takes up with its heat of fusion.
  bool iced = false;
  const auto surplusAt = [&](double at) {
    const Saturation saturation = Saturate(gas, Basis::PerKmol, p, at, outlet.get(), &stream, dewPoints);
    saturated = saturation.gas;
    dewPointMoves = saturation.dewPointMoves;
    if (at == tDew) return saturated.value - hInlet;
    double hCondensate = stream.HLiq(Basis::PerKmol, Speciation::Determine, p, at);
    if (iced) hCondensate -= HeatOfFreezing(stream, Basis::PerKmol, p, at);
    return (1.0 + saturated.xInject) * saturated.value - (hInlet + saturated.xInject * hCondensate);
  };
  const double atDewPoint = surplusAt(tDew);
  // Water cannot move the dew point of steam. Sprayed in, it cools the steam to saturation, and evaporates by the heat
  // that the steam gives up.
  if (!dewPointMoves) {
    const double hSaturated = gas->HGas(Basis::PerKmol, p, tDew);
    const double hLiquid = SaturatorCondensateEnthalpy(stream, Basis::PerKmol, p, tDew);
    outlet->Assign(*gas);
    return {tDew, DivDbl(hInlet - hSaturated, hSaturated - hLiquid)};
  }
  // No gas is saturated with water at or above the water's boiling point: a step that would reach it goes half way.
  const double tBoil = p < kWaterCriticalPressure ? Compound(id::kH2O).TSat(p) : kUnlimited;
  const auto solve = [&] {
    Secant secant(surplusAt, tDew, atDewPoint, tDew + 1.0);
    double tBest = tDew, leastSurplus = kNoise;
    // The last trials whose balance fell short and ran over.
    double tShort = std::numeric_limits<double>::quiet_NaN(), tOver = tShort;
    for (int pass = 0; pass < kMaxPasses; ++pass) {
      const double next = LimitToRange(secant.X() - kLongestStep, secant.X() + kLongestStep, secant.Proposal());
      secant.MoveTo(next < tBoil ? next : (secant.X() + tBoil) / 2.0);
      if (secant.Step() > kShortestChord) secant.RenewSlope();
      (secant.F() < 0.0 ? tShort : tOver) = secant.X();
      const double surplus = std::abs(secant.F());
      if (surplus < kTolerance) return SaturatedGas{secant.X(), saturated.xInject};
      if (surplus < leastSurplus) {
        tBest = secant.X();
        leastSurplus = surplus;
      }
    }
    // The jumps of the dew points can keep the balance from closing any better. In a gas rich in steam under
    // pressure, where a hundredth of a kelvin moves the water taken up by a per cent, the noise is larger, but the
    // last trials on either side still fix the temperature.
    if (leastSurplus == kNoise) {
      if (!(std::abs(tOver - tShort) < kResolution)) RaiseTooManyPasses();
      tBest = (tShort + tOver) / 2.0;
    }
    secant.MoveTo(tBest);
    return SaturatedGas{secant.X(), saturated.xInject};
  };
  // The balance rises with the temperature, but steps down by the heat of fusion where the bulb thaws, so that a gas
  // may close it both over water, a little above the triple point, and over ice below it: the bulb is then ice. The
  // step spans the balance of less than this above the triple point, K.
  constexpr double kThawingRange = 5.0;
  if (!(tDew < steam::kTripleTemperature)) return solve();
  const std::optional<SaturatedGas> overWater = Attempt(solve);
  if (overWater && !(overWater->value < steam::kTripleTemperature + kThawingRange)) return *overWater;
  iced = true;
  if (const auto overIce = Attempt(solve); overIce && overIce->value < steam::kTripleTemperature) return *overIce;
  if (!overWater) RaiseTooManyPasses();
  // The saturated gas is that of the bulb of water.
  iced = false;
  surplusAt(overWater->value);
  return *overWater;
}

}  // namespace kalvor
