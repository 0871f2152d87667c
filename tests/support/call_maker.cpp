/*
 * Builds lists of calls to the exported functions for tests to run: plausible calls, hostile
 * argument values and a long transcript. Plausible arguments come from a table keyed by parameter
 * name and, where a name means different things, by function name. That table hands out names of
 * gases and streams that exist only once certain calls have run, so the populating calls come
 * first. The transcript joins both: it populates, then goes through the exports, and asks for the
 * results of each equipment right after calling it.
 */
#include "tests/support/call_maker.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "platform/format.h"
#include "tests/support/variants.h"

namespace kalvor {
namespace {

using Arguments = std::vector<Argument>;
using Words = std::vector<std::string_view>;

/// The usual values of some parameters, in the exports named or in all. The first row that fits counts.
struct Usual {
  Words parameters;
  // Empty means that the row holds for every function.
  Words functions;
  // A value may stand here twice, as "Book" does beside "Other", which doubles its share in an
  // even draw.
  Arguments values;
};

// Rows for named functions have to stand above the general row of the same parameter, because the
// search stops at the first fit. The p of HSolxt_ gets 0.01 or 0.07 this way; below the general
// row for p it would get values up to 120. The table is built once and lives until the program
// ends, so references to its values stay valid.
const std::vector<Usual>& UsualValues() {
  // clang-format off
  static const Words absorption = {"HSolxt_", "CpSolxt_", "TSolxh_", "TH2OxTSol_", "pH2OxTSol_", "TSolxTH2O_",
      "TSolxpH2O_", "xTSolpH2O_", "xOutRegpH2O_", "MassRatioRegpH2O_", "xOutAbspH2O_", "MassRatioAbspH2O_"};
  // These names must match the exports letter for letter: the getters end in an underscore, the
  // setters do not.
  static const Words lists = {"GetFuelsCompData_", "GetOxidantsCompData_", "GetFactorsCompData_", "SetFuelsCompData",
      "SetOxidantsCompData", "SetFactorsCompData"};
  // PopulatingCalls mixes Flue, Syngas, LPG and Sour and names Biogas, so a change of name there
  // has to be made here too.
  static const Arguments gases = {"Air", "GroningenGas", "Flue", "Syngas", "LPG", "Sour", "WaterVapour", "Biogas",
      "FLUID_PCFEED5+"};
  // The digits are equipment numbers. 1 to 6 are the feeds of PopulatingCalls, and the others
  // follow from EquipmentNumber: FLUID_VALVE11 belongs to Valve_, the third kind, with 9 + 2 = 11,
  // and FLUE_BURNER23 to Burner_, with 9 + 14 = 23.
  static const Arguments streams = {"FLUID_FEED1+", "AIR2-", "FLUID_PCFEED3+", "FLUID_PCFEED4", "FLUID_PCFEED5",
      "FLUID_FEED6", "FLUID_VALVE11", "FLUID_JUNCTION10", "FORK_2_9", "LIQUID_FLASHER12", "FLUID_HEATEX16",
      "FLUE_BURNER23"};
  static const std::vector<Usual> rows = {
      {{"Name"}, {"KalvorWorkBookOpen_", "KalvorWorkBookActivate_", "KalvorWorkBookClose_"}, {"Book", "Book", "Other"}},
      {{"Name"}, {"MolComp_"}, {"CH4", "R134a", "C7H8"}},
      {{"Mix"}, {"SetMixData_"}, {"Flue", "Syngas", "New"}},
      {{"Mix", "Name", "Composition"}, {}, gases},
      {{"Fuel"}, {"Burner_"}, {"FLUID_FEED1", "FLUID_FEED6"}},
      {{"Oxidant", "Gas"}, {"Burner_", "Humidifier_"}, {"AIR2"}},
      {{"Fuel"}, {}, {"GroningenGas", "Syngas", "LPG", "Biogas"}},
      {{"Oxidant"}, {}, {"Air", "Air", "Oxygen"}},
      {{"Inlet"}, {"Reformer_", "ShiftReactor_"}, {"FLUID_FEED6", "FLUID_FEED6", "FLUID_FEED1"}},
      {{"Inlet", "Inlet1", "Inlet2"}, {}, streams},
      {{"Steam"}, {}, {"FLUID_PCFEED3"}},
      {{"Water", "Condensate", "Liquid"}, {}, {"FLUID_PCFEED4"}},
      {{"SepFactors"}, {}, {"Scrubber"}},
      {{"Compound"}, {"PCFeed_"}, {"H2O", "R134a", "R744", "R290"}},
      {{"Comp"}, {"FindCompD"}, {"R22", "RTOLUENE", 3.0}},
      {{"Comp", "Compound"}, {"SetMixData_", "CmpGas_", "StoechAtom_", "MassFracAtom_"}, {"CH4", "H2O", "CO2", "O2", "H2S"}},
      {{"Comp"}, lists, {1.0, 6.0, 8.0, 26.0}},
      {{"Comp"}, {}, {0.0, 0.0, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0, 10.0, 11.0, 12.0}},
      {{"Atom"}, {}, {"C", "H", "O", "S"}},
      {{"Material"}, {}, {"St35.8", "15Mo3", "X20CrMoV121"}},
      {{"Unit"}, {"SetMixData_"}, {"[KMOLES]", "[KG/S]", "[PPMV]"}},
      {{"Unit"}, {"CmpGas_"}, {"[MOLE%]", "[KG/KG]", "[G/KG DRY]"}},
      {{"Unit"}, {"MSpecOx_", "MSpecFlue_"}, {"KG", "NM3"}},
      {{"Unit"}, {}, {"[KG]", "[NM3]"}},
      {{"Kind"}, {}, {"[LHV]", "[HHV]"}},
      {{"Mode"}, {"NOxConv_"}, {"ACT_TO_REF", "REF_TO_ACT"}},
      {{"Option"}, {}, {"FRACTIONAL", "ABSOLUTE"}},
      {{"Side"}, {}, {"INLET", "OUTLET"}},
      {{"CalcOption"}, {"Compressor_", "Expander_"}, {"ISENTROPIC", "POLYTROPIC"}},
      {{"CalcOption"}, {"Heatex_"}, {"DUTY", "TEMPERATURE", "ENTH_DUTY"}},
      {{"CalcOption"}, {"Condenser_"}, {"FLOW", "DUTY"}},
      {{"CalcOption"}, {"Humidifier_"}, {"ADIABATIC", "ISOTHERMAL"}},
      {{"CalcOption"}, {"Burner_"}, {"LAMBDA_DUTY", "LAMBDA_ISOTHERMAL", "DUTY_ISOTHERMAL"}},
      {{"CalcOption"}, {}, {"DUTY", "ISOTHERMAL"}},
      {{"NoEquip"}, {}, {1.0, 2.0, 3.0, 9.0, 12.0, 13.0, 21.0, 22.0, 23.0, 24.0}},
      {{"Index", "Outlet", "OutAdapt", "I", "N"}, {}, {1.0, 2.0}},
      {{"Mode", "Psychro", "Polytropic", "Enable", "CellValue", "Trigger", "Unused"}, {}, {0.0, 1.0}},
      {{"p"}, absorption, {0.01, 0.07}},
      {{"x"}, absorption, {45.0, 60.0}},
      {{"h"}, absorption, {100.0, 180.0}},
      {{"xIn"}, {}, {55.0, 60.0}},
      {{"hIn", "q"}, {}, {90.0, 300.0}},
      {{"tSol"}, {}, {45.0, 85.0}},
      {{"tH2O", "tWet", "dT", "Subcooling", "DevT"}, {}, {5.0, 12.0, 35.0}},
      {{"t"}, {"AirFeed_", "SetAirComposition", "Humidifier_"}, {-10.0, 15.0, 35.0}},
      {{"t"}, {"Reformer_"}, {600.0, 850.0}},
      {{"p", "p1", "p2", "pSep", "pRem"}, {}, {0.1, 1.01325, 3.0, 12.0, 35.0, 120.0}},
      {{"t", "tSep", "tRem", "tFuel", "tOx"}, {}, {-25.0, 5.0, 25.0, 70.0, 150.0, 420.0, 950.0}},
      {{"h", "h1", "u"}, {}, {-150.0, 40.0, 230.0, 430.0, 1500.0, 2900.0}},
      {{"hOx"}, {}, {30.0, 400.0}},
      {{"hFuel"}, {}, {42000.0, 15000.0}},
      {{"s"}, {}, {0.2, 1.1, 1.8, 6.8}},
      {{"v"}, {}, {0.002, 0.03, 0.8}},
      {{"x", "X"}, {}, {0.0, 0.4, 1.0}},
      {{"Eta", "EtaIs", "EtaPol", "Efficiency"}, {}, {0.75, 0.9}},
      {{"Lambda"}, {}, {0.7, 1.0, 1.2, 3.0}},
      {{"m", "mFuel", "Mass", "Volume"}, {}, {0.5, 2.0}},
      {{"mOx"}, {}, {12.0, 60.0}},
      {{"O2", "CO2", "O2Actual", "O2Reference", "Conv"}, {}, {3.0, 8.0}},
      {{"COppm", "NOppm", "NOx"}, {}, {0.0, 50.0}},
      {{"RH"}, {"Humidifier_"}, {-1.0, 80.0, 100.0}},
      {{"RH"}, {}, {20.0, 95.0}},
      {{"Duty", "DutyOrT", "Value1", "Value2"}, {}, {0.0, 300.0, 1100.0}},
      {{"Value"}, {}, {0.3, 20.0}},
  };
  // clang-format on
  return rows;
}

bool Holds(const Words& words, std::string_view word) { return std::ranges::find(words, word) != words.end(); }

const Arguments& UsualFor(const Export& function, const Parameter& parameter) {
  for (const auto& [parameters, functions, values] : UsualValues()) {
    if (Holds(parameters, parameter.name) && (functions.empty() || Holds(functions, function.name))) return values;
  }
  // A new export whose parameter has no fitting row stops here, with both names in the message,
  // instead of being called with a made-up value.
  throw std::invalid_argument(Format("No usual values for %s of %s", parameter.name, function.name));
}

/// Each kind of equipment has a number of its own, so that none replaces another. 1 to 6 are the populating feeds.
double EquipmentNumber(std::string_view function) {
  // The number is this one plus the place in the list, so Fork_ gets 9 and PCFeed_ 28. Inserting
  // or moving a kind shifts those behind it, and the stream names and the NoEquip values in
  // UsualValues have to follow. Zero says that the function is no equipment.
  constexpr int kFirstNumber = 9;
  // clang-format off
  static const Words kinds = {"Fork_", "Junction_", "Valve_", "Flasher_", "Compressor_", "Pump_", "Expander_", "Heatex_",
      "Evaporator_", "Condenser_", "Deaerator_", "Desuperheater_", "Separator_", "Humidifier_", "Burner_", "Reformer_",
      "ShiftReactor_", "Feed_", "AirFeed_", "PCFeed_"};
  // clang-format on
  return Holds(kinds, function) ? kFirstNumber + static_cast<int>(std::ranges::find(kinds, function) - kinds.begin())
                                : 0;
}

// Appends one call for each compound, and the mixture grows with them. The amounts are kilomoles
// and need not add up to 100: those of Flue make 100.05.
void AddMixture(std::vector<Call>& calls, const char* name, std::vector<std::pair<const char*, double>> amounts) {
  for (const auto& [compound, amount] : amounts) calls.push_back({"SetMixData_", {name, compound, amount, "[KMOLES]"}});
}

}  // namespace

// The order matters: the workbook is opened first, and the mixtures come before the feeds, because
// feed 6 is made of Syngas.
std::vector<Call> PopulatingCalls() {
  // The 2 given with the name Biogas returns in its three data calls, whose first values, 60, 39
  // and 1, make 100. Scrubber is tied to its single data call by the 1 in the same way.
  std::vector<Call> calls = {{"KalvorWorkBookOpen_", {"Book"}},        {"SetFuelsName", {"Biogas", 2.0}},
                             {"SetFuelsCompData", {60.0, 2.0, 1.0}},   {"SetFuelsCompData", {39.0, 2.0, 14.0}},
                             {"SetFuelsCompData", {1.0, 2.0, 26.0}},   {"SetFactorsName", {"Scrubber", 1.0}},
                             {"SetFactorsCompData", {90.0, 1.0, 14.0}}};
  AddMixture(calls, "Flue", {{"N2", 72}, {"O2", 3}, {"CO2", 9}, {"H2O", 16}, {"SO2", 0.05}});
  AddMixture(calls, "Syngas", {{"H2", 30}, {"CO", 12}, {"CO2", 5}, {"CH4", 13}, {"H2O", 40}});
  AddMixture(calls, "LPG", {{"C3H8", 60}, {"C2H6", 40}});
  AddMixture(calls, "Sour", {{"H2O", 95}, {"NH3", 3}, {"H2S", 1}, {"CO2", 1}});
  // The first argument is the feed's number, different for each, and it returns in the stream
  // names of UsualValues.
  calls.insert(calls.end(), {{"Feed_", {1.0, "GroningenGas", 1.0, 20.0, 42200.0}},
                             {"AirFeed_", {2.0, 30.0, 1.01325, 15.0, 60.0}},
                             {"PCFeed_", {3.0, "H2O", 5.0, 40.0, 3300.0}},
                             {"PCFeed_", {4.0, "H2O", 20.0, 40.0, 170.0}},
                             {"PCFeed_", {5.0, "R134a", 1.0, 3.0, 410.0}},
                             {"Feed_", {6.0, "Syngas", 2.0, 20.0, 18000.0}}});
  return calls;
}

// Draws a value for each parameter, then overwrites the first one if the function is an equipment,
// so that Valve_ gets 11 whatever was drawn. An equipment must therefore take its number as first
// parameter, and that parameter still needs a row in UsualValues.
Call CallMaker::Plausible(const Export& function) {
  Arguments arguments;
  for (const Parameter& parameter : function.parameters) arguments.push_back(OneOf(UsualFor(function, parameter)));
  if (const double number = EquipmentNumber(function.name); number > 0) arguments.front() = number;
  return {function, arguments};
}

// The lists are built at the first call and returned by reference. A kind other than Integer or
// Real gets the variants.
const Arguments& HostileArguments(Parameter::Kind kind) {
  using Real = std::numeric_limits<double>;
  // The last two are the ends of the 32-bit signed range, which a double holds exactly.
  static const Arguments integers = {0.0, -1.0, 13.0, 27.0, -9999.0, 100000.0, 100001.0, 2147483647.0, -2147483648.0};
  // The last numbers are absolute zero and the critical points of water and R134a.
  static const Arguments reals = {Real::quiet_NaN(),
                                  Real::infinity(),
                                  -Real::infinity(),
                                  1e300,
                                  -1e300,
                                  1e38,
                                  1e9,
                                  0.0,
                                  Real::denorm_min(),
                                  1e-12,
                                  -1.0,
                                  -9999.0,
                                  -273.15,
                                  220.64,
                                  373.946,
                                  40.5928,
                                  101.06};
  // The explicit length of 5 keeps the x behind the null character, where a plain literal would
  // end at "Air".
  static const Arguments variants = [] {
    Arguments all = {"",
                     " ",
                     "+",
                     "-Air",
                     "%s%d%n",
                     "[KG",
                     std::string("Air\0x", 5),
                     "\xED\xA0\x80",
                     std::string(100'000, 'x'),
                     Real::quiet_NaN(),
                     1e300,
                     -1.0};
    // Every type, also by reference and as an array, around a value of zero: null texts, objects and addresses.
    for (const int flag : {0, 0x2000, 0x4000}) {
      // 24 types under three flags make 72 variants. 0x2000 is the array bit of a COM variant type
      // and 0x4000 its by-reference bit, so 0x2000 | 8 = 0x2008 is an array of strings.
      for (int type = 0; type <= 23; ++type) all.emplace_back(RawVariant(flag | type, 0.0));
    }
    // Types beyond the loop's range; 65535 sets all 16 bits, the array and by-reference bits among
    // them.
    for (const uint16_t type : {36, 256, 4095, 65535}) all.emplace_back(RawVariant(type, 0.0));
    return all;
  }();
  return kind == Parameter::Kind::Integer ? integers : kind == Parameter::Kind::Real ? reals : variants;
}

// Each export that is not skipped is called eight times. An equipment adds three questions to each
// of its calls, which makes 32 entries.
std::vector<Call> TranscriptCalls() {
  constexpr int kCallsOfEach = 8;
  // These would change what the others work on, or end in a message box.
  static const Words skipped = {
      "KalvorWorkBookOpen_", "KalvorWorkBookActivate_", "KalvorWorkBookClose_", "ZeroMix_",
      "RefreshCreatedGases", "SetFuelsCompData",        "SetOxidantsCompData",  "EnableErrorMessage"};
  std::vector<Call> calls = PopulatingCalls();
  // Sent once, after the populating calls. The loop skips this export, since a drawn Enable of 1.0
  // would undo the setting.
  calls.push_back({"EnableErrorMessage", {0.0}});
  CallMaker maker(1);
  for (const Export& function : AllExports()) {
    // The test for skipped names sits in the loop condition, so a skipped export draws no
    // arguments at all.
    for (int i = 0; i < kCallsOfEach && !Holds(skipped, function.name); ++i) {
      calls.push_back(maker.Plausible(function));
      // An equipment answers with a name; its numbers have to be asked for.
      if (const double number = EquipmentNumber(function.name); number > 0) {
        // The questions have to follow their call at once, because the next call of the same kind
        // has the same number and replaces the equipment.
        for (const char* result : {"MEquip_", "TEquip_", "HEquip_"}) calls.push_back({result, {number, 1.0}});
      }
    }
  }
  return calls;
}

}  // namespace kalvor
