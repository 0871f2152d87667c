#pragma once

#include <concepts>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "foundation/owning_list.h"
#include "foundation/scalar.h"
#include "foundation/table.h"

namespace kalvor {

/// What a name of a table list stands for: a curve or a number.
struct TableOrNumber {
  std::unique_ptr<TGenTable> table;
  std::unique_ptr<TDouble> number;
};

/// Curves and numbers by name. Names are listed trimmed, and each gets its own copy of the data.
class TTableStringList : public TFO_StringList<TableOrNumber> {
 public:
  using Names = std::span<const std::string_view>;

  /// Adds a table of the given class through the points (x[i], y[i]) under each of the names.
  template <std::derived_from<TGenTable> TableClass = TGenTable>
  void Add_1DTable(Names names, TGenTable::Values x, TGenTable::Values y) {
    AddTables([](std::string name) -> std::unique_ptr<TGenTable> { return std::make_unique<TableClass>(name); }, names,
              x, y);
  }

  /// Adds the number under each of the names.
  void AddNumber(Names names, double value);

  // Both look the name up without regard to case, and raise when it is missing or stands for the other kind.
  const TGenTable& Table(std::string_view name) const;
  double Number(std::string_view name) const;

 private:
  using TableMaker = std::unique_ptr<TGenTable> (*)(std::string name);

  void AddTables(TableMaker make, Names names, TGenTable::Values x, TGenTable::Values y);
};

}  // namespace kalvor
