/*
 * Four disjoint ASCII sets; a static_assert in BuildPool stops the build if a character repeats.
 */
#pragma once

#include <string_view>

inline constexpr std::string_view LowerSet = "abcdefghijklmnopqrstuvwxyz";
inline constexpr std::string_view UpperSet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
inline constexpr std::string_view DigitSet = "0123456789";
inline constexpr std::string_view SpecialSet = "$@&#!+%.,;-=";
