// A stand-in for a worksheet, which needs nothing but the library's exports.
//
//   Sheet sheet;
//   Cell& steam = sheet.Add(PCFeed_, 1, "H2O", 10.0, 40.0, 3200.0);
//   Cell& turbine = sheet.Add(Expander_, 2, "ISENTROPIC", steam, 0.85, 0.05);
//   sheet.Recalculate();
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "examples/call.h"

namespace sheet {

/// A formula with its last result.
class Cell {
 public:
  Cell() = default;
  Cell(const Cell&) = delete;
  Cell& operator=(const Cell&) = delete;

  /// Enters a call of an export. Its arguments are those of `Call`, or other cells, on which it then depends.
  template <class Export, class... Arguments>
  Cell& Set(Export function, const Arguments&... arguments) {
    precedents_.clear();
    formula_ = [function, ... kept = Keep(arguments)] { return Call(function, kept...); };
    return *this;
  }

  /// Enters a reference to another cell. Pointing it at one further down closes a recycle.
  Cell& Set(const Cell& other) {
    precedents_.clear();
    formula_ = Keep(other);
    return *this;
  }

  /// Makes it depend on a cell that is none of its arguments, as `ET_` does in a workbook.
  Cell& After(const Cell& other) {
    precedents_.push_back({&other, other.version_});
    return *this;
  }

  const std::string& Value() const { return text_; }
  /// Whether the result is the name of a stream, and no error text.
  bool IsStream() const { return text_.ends_with('+') || text_.ends_with('-'); }

  void Calculate() {
    for (auto& [cell, seen] : precedents_) seen = cell->version_;
    const std::string before = std::exchange(text_, formula_());
    // Only these two mean something by a result that repeats. A fork's repeats when `SecondStream_` turns its sign
    // back.
    const bool settled = text_ == before && (text_.starts_with("FLUID_JUNCTION") || text_.starts_with("VAPOUR_HUMID"));
    if (!settled) ++version_;
  }

  bool IsOutOfDate() const {
    for (const auto& [cell, seen] : precedents_) {
      if (seen != cell->version_) return true;
    }
    return false;
  }

 private:
  struct Precedent {
    const Cell* cell;
    int seen;
  };

  template <class Argument>
  static Argument Keep(Argument argument) {
    return argument;
  }

  std::function<std::string()> Keep(const Cell& cell) {
    After(cell);
    return [&cell] { return cell.Value(); };
  }

  std::function<std::string()> formula_;
  std::vector<Precedent> precedents_;
  std::string text_;
  int version_ = 0;
};

class Sheet {
 public:
  /// A new cell below the others, with a formula as for `Cell::Set`. It is calculated as it is entered.
  template <class... Formula>
  Cell& Add(const Formula&... formula) {
    Cell& cell = cells_.emplace_back().Set(formula...);
    cell.Calculate();
    return cell;
  }

  /// Calculates all cells from the top, and then again those whose precedents have changed, until none has: this is
  /// how a circular reference is iterated. Returns the number of passes, which is `maxPasses` if it did not settle.
  int Recalculate(int maxPasses = 2000) {
    for (int passes = 0; passes < maxPasses; ++passes) {
      bool calculated = false;
      for (Cell& cell : cells_) {
        if (passes > 0 && !cell.IsOutOfDate()) continue;
        cell.Calculate();
        calculated = true;
      }
      if (!calculated) return passes;
    }
    return maxPasses;
  }

  /// The results that are no streams, one to a line; empty when every equipment has been calculated.
  std::string Errors() const {
    std::string errors;
    for (const Cell& cell : cells_) {
      if (!cell.IsStream()) errors += cell.Value() + '\n';
    }
    return errors;
  }

 private:
  std::deque<Cell> cells_;
};

}  // namespace sheet
