// The combustion calculation of a gas-fired boiler, from the gas and combustion functions.
#include <utility>

#include "examples.h"
#include "formula.h"
#include "report.h"

namespace {

constexpr double kPressure = 1.01325;  // bar
constexpr double kAmbient = 15.0;      // C
constexpr double kFiring = 10e3;       // kW, on the lower heating value
constexpr double kNoCO = 0.0, kNoNO = 0.0;

/// Builds the mixture "Gas" cell by cell.
void DefineFuel() {
  for (const auto& [compound, percent] :
       {std::pair{"CH4", 89.0}, {"C2H6", 5.5}, {"C3H8", 1.5}, {"CO2", 1.5}, {"N2", 2.5}}) {
    Value(SetMixData_, "Gas", compound, percent, "[MOLE%]");
  }
}

/// Builds the mixture "Flue". Its argon, less than 1 %, counts as nitrogen.
void DefineFlueGas(double lambda) {
  double rest = 100.0;
  for (const auto& [compound, content] : {std::pair{"O2", &O2Flue_}, {"CO2", &CO2Flue_}, {"H2O", &H2OFlue_}}) {
    const double percent = Value(content, "Gas", "Air", lambda, kNoCO, kNoNO);
    Value(SetMixData_, "Flue", compound, percent, "[MOLE%]");
    rest -= percent;
  }
  Value(SetMixData_, "Flue", "N2", rest, "[MOLE%]");
}

}  // namespace

void BoilerCombustion() {
  Title("Combustion in a 10 MW gas-fired boiler");
  DefineFuel();
  const double lhv = Value(LHV_, "Gas", "[KG]");
  const double fuelFlow = kFiring / lhv;
  Print({{"Lower heating value", lhv / 1000.0, "MJ/kg", 2},
         {"Higher heating value", Value(HHV_, "Gas", "[KG]") / 1000.0, "MJ/kg", 2},
         {"Wobbe index", Value(WobbeIndex_, "Gas", "[HHV]") / 1000.0, "MJ/Nm3", 2},
         {"Fuel flow", Value(Nm3Gas_, "Gas", 3600.0 * fuelFlow), "Nm3/h"}});

  // The stack loss is the heat that the flue gas would give up if it cooled to ambient without condensing.
  constexpr double kStack = 140.0;  // C
  const Table table{
      {"lambda", "-", 3}, {"air", "kg/s", 3}, {"flame", "C", 0}, {"dew point", "C", 1}, {"stack loss", "%", 2}};
  for (const auto& [label, oxygen] :
       {std::pair{"1 % O2 in the flue gas", 1.0}, {"3 % O2 in the flue gas", 3.0}, {"6 % O2 in the flue gas", 6.0}}) {
    const double lambda = Value(LambdaO2_, "Gas", "Air", oxygen, kNoCO, kNoNO);
    const double airFlow = fuelFlow * Value(MSpecOx_, "KG", "Gas", "Air", lambda);
    const double tFlame = Value(TCombLambda_, "Gas", "Air", lambda, kAmbient, kAmbient, kPressure, kNoCO, kNoNO);
    DefineFlueGas(lambda);
    const double cp = Value(CpGas_, "Flue", kPressure, (kStack + kAmbient) / 2.0);
    const double loss = (fuelFlow + airFlow) * cp * (kStack - kAmbient);
    table.Row(label, {lambda, airFlow, tFlame, Value(TGasDew_, "Flue", kPressure), 100.0 * loss / kFiring});
  }
}
