#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "kalvor/variant.h"

// Every export of kalvor.h behind one interface, for the tests that call them all.
namespace kalvor {

/// A number serves for any parameter, a text or a ready-made variant for a variant parameter.
using Argument = std::variant<double, std::string, KalvorVariant>;

struct Answer {
  double number = 0.0;
  std::string text;

  bool operator==(const Answer&) const = default;
};

struct Parameter {
  enum class Kind { Integer, Real, Variant };

  std::string_view name;
  Kind kind;
};

struct Export {
  std::string_view name;
  std::vector<Parameter> parameters;
  Answer (*invoke)(void* address, const std::vector<Argument>& arguments);
};

/// All but `ShowDialog`, which waits for a user.
const std::vector<Export>& AllExports();

struct Call {
  Call(const Export& function, std::vector<Argument> arguments)
      : function(&function), arguments(std::move(arguments)) {}
  Call(std::string_view name, std::vector<Argument> arguments);

  /// As a formula would spell it.
  std::string Text() const;

  const Export* function;
  std::vector<Argument> arguments;
};

/// Makes a call in the copy of the library that is linked into the test program.
Answer CallLinked(const Call& call);

}  // namespace kalvor
