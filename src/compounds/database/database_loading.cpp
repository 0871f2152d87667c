/*
 * Fills a database compound in steps. The first step finds the compound by ID, names it and
 * records the ID in CurrentDBCompoundID; the later ones look that ID up again and write one group
 * of properties each. Because this ID is shared state, the steps of two compounds must not be
 * interleaved.
 */
#include "compounds/database/database_loading.h"

#include "compounds/kinds/database_compound.h"
#include "compounds/kinds/heat_capacity.h"
#include "compounds/registry.h"
#include "foundation/error.h"
#include "platform/message_box.h"
#include "platform/text.h"

namespace kalvor {
namespace {

constexpr std::string_view kErrorTitle = "ERROR IN INITDBCDATA_NAME_AND_STOECH ROUTINE";

TDBCompound& DatabaseCompound(int id) {
  // The cast gives null for a null pointer and for a compound of another kind, so both cases end
  // in the error.
  auto* compound = dynamic_cast<TDBCompound*>(CompoundByID(id));
  if (compound == nullptr) throw ESimError(kErrorTitle, {Format("Compound ID = %4d is no database compound.", id)});
  return *compound;
}

TDBCompound& OpenCompound() { return DatabaseCompound(CurrentDBCompoundID); }

}  // namespace

void InitDBData1(int id, std::string_view name, std::span<const std::uint8_t> elements, std::span<const int> counts) {
  // Checked before anything is written: a duplicate name leaves the compound, the name list and
  // the open ID as they were.
  if (CompoundNameList.Find(name)) {
    ShowMessage(Format("Error in InitDBData1 Routine. %s is an already existing name.", Trim(name)));
    throw ESimError(kErrorTitle, {Format("Compound ID = %4d,  Given Name = %s", id, Trim(name))});
  }
  TDBCompound& compound = DatabaseCompound(id);
  compound.SetNameAndFormula(name, elements, counts);
  CompoundNameList.Add(compound.Name, compound.ID);
  // Set last, so that a failure above does not change which compound is open.
  CurrentDBCompoundID = id;
}

void InitDBData2(const CriticalData& critical) {
  OpenCompound().SetCriticalData(critical.Tb, critical.Tc, critical.pc, critical.Zc, critical.omega, critical.dipole);
}

void InitDBData3(const StandardFormation& formation) {
  TDBCompound& compound = OpenCompound();
  compound.Combustible = formation.combustible;
  compound.Hf = formation.dHf;
  // From G = H - T S. For example, dHf = -100000 and dGf = -70185 at 298.15 K give -29815 / 298.15
  // = -100 kJ/(kmol K).
  compound.Sf = (formation.dHf - formation.dGf) / kStandardTemperature;
}

void InitDBData4(const CubicHeatCapacity& cp) {
  TDBCompound& compound = OpenCompound();
  // The database cubic has no E / T^2 term, hence the fifth coefficient of zero. The enthalpy and
  // entropy coefficients below derive from this set and must be recomputed when it changes.
  compound.CpCoefs = {cp.A, cp.B, cp.C, cp.D, 0.0};
  compound.CalcHeatingValues();
  compound.HCoefs = EnthalpyCoefs(compound.CpCoefs);
  compound.SCoefs = EntropyCoefs(compound.CpCoefs);
}

void InitDBData5(const VapourPressureCoefs& coefs, const VapourPressureRange& range) {
  SetVapourPressure(OpenCompound(), coefs, range);
}

void InitDBData6(const ViscosityCoefs& coefs) { SetViscosityCoefs(OpenCompound().LiquidViscosity, coefs); }

void InitDBData7(const ViscosityRange& range) { SetViscosityRange(OpenCompound().LiquidViscosity, range); }

void InitDBData8(const LatiniData& latini) { SetLatiniData(OpenCompound().LiquidConductivity, latini); }

}  // namespace kalvor
