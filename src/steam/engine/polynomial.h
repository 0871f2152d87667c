#pragma once

// The IAPWS formulations are sums of terms n a^i b^j. Their tables are known at compile time, so each sum unrolls into
// straight-line code in which the exponents of a derivative are folded into the coefficients and every power is formed
// once, by multiplication.

#include <cstddef>

namespace kalvor::steam {

/// The term n a^i b^j.
struct Term {
  int i;
  int j;
  double n;
};

/// x^N by squaring. The compiler shares the intermediate powers between the terms of a sum.
template <int N>
[[gnu::always_inline]] constexpr double IntegerPower(double x) {
  if constexpr (N < 0) {
    return IntegerPower<-N>(1.0 / x);
  } else if constexpr (N == 0) {
    return 1.0;
  } else if constexpr (N % 2 == 1) {
    return IntegerPower<N - 1>(x) * x;
  } else {
    const double root = IntegerPower<N / 2>(x);
    return root * root;
  }
}

/// The factor that differentiating x^exponent `order` times brings down.
constexpr double DerivativeFactor(int exponent, int order) {
  double factor = 1.0;
  for (int k = 0; k < order; ++k) factor *= exponent - k;
  return factor;
}

/// The sum of the `Terms` at (a, b), differentiated `OrderA` times by a and `OrderB` times by b. It is added in halves,
/// which lets the processor overlap the additions.
template <const auto& Terms, int OrderA = 0, int OrderB = 0, std::size_t First = 0, std::size_t End = Terms.size()>
[[gnu::always_inline]] constexpr double SumOfTerms(double a, double b) {
  if constexpr (End - First > 1) {
    constexpr std::size_t kMiddle = (First + End) / 2;
    return SumOfTerms<Terms, OrderA, OrderB, First, kMiddle>(a, b) +
           SumOfTerms<Terms, OrderA, OrderB, kMiddle, End>(a, b);
  } else {
    constexpr Term kTerm = Terms[First];
    constexpr double kFactor = DerivativeFactor(kTerm.i, OrderA) * DerivativeFactor(kTerm.j, OrderB);
    if constexpr (kFactor == 0.0) {
      return -0.0;  // Unlike +0, adding it changes nothing, so the compiler may leave the addition out.
    } else {
      return kFactor * kTerm.n * IntegerPower<kTerm.i - OrderA>(a) * IntegerPower<kTerm.j - OrderB>(b);
    }
  }
}

}  // namespace kalvor::steam
