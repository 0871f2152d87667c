/*
 * Fills a name-keyed list with curves and numbers and reads them back by kind. Each entry holds
 * two owning pointers, of which the adding methods set exactly one, so a lookup tells the kind by
 * which pointer is null and raises on a mismatch. Names are trimmed when added, while a lookup
 * hands its name to IndexOf as given.
 */
#include "foundation/table_list.h"

#include "foundation/error.h"
#include "foundation/pile.h"
#include "platform/text.h"

namespace kalvor {

KALVOR_UNIT("MATHLIB");

namespace {

constexpr double kLargestNumber = 1e100;

template <class T>
const T& OfItsKind(const std::unique_ptr<T>& object, std::string_view name) {
  if (!object) throw ESimError("ERROR IN TTABLESTRINGLIST", {Format("Entry %s is of another kind.", name)});
  return *object;
}

}  // namespace

void TTableStringList::AddTables(TableMaker make, Names names, TGenTable::Values x, TGenTable::Values y) {
  KALVOR_ROUTINE("TTableStringList.Add_1DTable");
  // Tested before the loop, so vectors of unequal length leave the list unchanged.
  if (x.size() != y.size()) {
    throw ESimError("ERROR IN TTABLESTRINGLIST.ADD_1DTABLE METHOD",
                    {Format("Number of elements in xVector (%4d) is not equal to number of elements in yVector (%4d)",
                            x.size(), y.size())});
  }
  for (const std::string_view name : names) {
    auto table = make(std::string(Trim(name)));
    table->StartDataInput();
    table->xValues(x);
    table->CurveData(y, 1.0);
    table->EndDataInput();
    // Listed only once its data input has ended: a table that raises while being filled is freed,
    // but the names added before it stay.
    Add(Trim(name), std::make_unique<TableOrNumber>(TableOrNumber{std::move(table), nullptr}));
  }
}

void TTableStringList::AddNumber(Names names, double value) {
  KALVOR_ROUTINE("TTableStringList.AddNumber");
  for (const std::string_view name : names) {
    auto number = std::make_unique<TDouble>("", value, -kLargestNumber, kLargestNumber);
    Add(Trim(name), std::make_unique<TableOrNumber>(TableOrNumber{nullptr, std::move(number)}));
  }
}

const TGenTable& TTableStringList::Table(std::string_view name) const {
  // The reference points into the entry, which the list owns, so it must not outlive that entry.
  return OfItsKind((*this)[IndexOf(name)].object->table, name);
}

double TTableStringList::Number(std::string_view name) const {
  return OfItsKind((*this)[IndexOf(name)].object->number, name).GetValue();
}

}  // namespace kalvor
