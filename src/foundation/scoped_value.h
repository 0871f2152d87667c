#pragma once

#include <type_traits>
#include <utility>

namespace kalvor {

/// Gives a variable its present value back when the scope ends, also when it ends in an error.
template <class T>
class ScopedValue {
 public:
  explicit ScopedValue(T& variable) : variable_(variable), saved_(variable) {}

  /// Sets the variable for the length of the scope.
  ScopedValue(T& variable, std::type_identity_t<T> value)
      : variable_(variable), saved_(std::exchange(variable, std::move(value))) {}

  ScopedValue(const ScopedValue&) = delete;
  ScopedValue& operator=(const ScopedValue&) = delete;
  ~ScopedValue() { variable_ = std::move(saved_); }

  const T& Saved() const { return saved_; }

 private:
  T& variable_;
  T saved_;
};

}  // namespace kalvor
