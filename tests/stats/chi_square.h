#pragma once

#include <cmath>

// Upper 1e-6 point of the standard normal distribution.
inline constexpr double kZ = 4.753424308822899;

// Critical value of chi-square with `dof` degrees of freedom at p = 1e-6,
// by the Wilson-Hilferty approximation: (X/k)^(1/3) is close to normal with
// mean 1 - 2/(9k) and variance 2/(9k). In this far tail the approximation
// errs on the safe side: checked against the exact incomplete gamma function,
// the bound for 73 degrees is 145.76 (exact 145.41, real tail 9.1e-7) and for
// 4 degrees 35.21 (exact 33.38, real tail 4.2e-7), so a correct generator
// fails less often than once in a million runs.
inline double ChiSquareBound(int dof) {
  const double v = 2.0 / (9.0 * dof);
  return dof * std::pow(1.0 - v + kZ * std::sqrt(v), 3.0);
}
