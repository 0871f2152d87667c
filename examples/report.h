// The layout of the printed tables.
#pragma once

#include <cstdio>
#include <initializer_list>
#include <vector>

// Print and Table share both widths, so that their figures line up beneath each other. A longer
// label is not cut but pushes its row to the right.
inline constexpr int kLabelWidth = 34;
inline constexpr int kColumnWidth = 11;

inline void Title(const char* text) { std::printf("\n=== %s ===\n", text); }

struct Figure {
  const char* label;
  double value;
  const char* unit;
  int decimals = 1;
};

inline void Print(std::initializer_list<Figure> figures) {
  std::printf("\n");
  for (const auto& [label, value, unit, decimals] : figures) {
    // Each * takes an int from the arguments, ahead of the value it formats: the label's width,
    // then the column's width and the decimals.
    std::printf("  %-*s%*.*f %s\n", kLabelWidth, label, kColumnWidth, decimals, value, unit);
  }
}

/// Prints its heading when it is made, and then row by row.
class Table {
 public:
  struct Column {
    const char* name;
    const char* unit;
    int decimals;
  };

  Table(std::initializer_list<Column> columns) : columns_(columns) {
    // Pointers to members let one loop print two heading lines, first all the names and then all
    // the units.
    for (const auto line : {&Column::name, &Column::unit}) {
      std::printf("\n  %*s", kLabelWidth, "");
      for (const Column& column : columns_) std::printf("%*s", kColumnWidth, column.*line);
    }
    std::printf("\n");
  }

  void Row(const char* label, std::initializer_list<double> values) const {
    std::printf("  %-*s", kLabelWidth, label);
    auto column = columns_.begin();
    // Values pair with columns by position, and nothing checks the count: a row must not hold more
    // values than there are columns.
    for (const double value : values) std::printf("%*.*f", kColumnWidth, column++->decimals, value);
    std::printf("\n");
  }

 private:
  std::vector<Column> columns_;
};
