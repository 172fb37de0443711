#!/usr/bin/env python3
"""Writes cli/composed_form_table.h from Python's Unicode database:

  python3 cli/tools/make_composed_form_table.py > cli/composed_form_table.h
  clang-format -i cli/composed_form_table.h

The program reads no Unicode data at run time and links no library for it;
the table holds what the quick check for the composed form (NFC) needs, and
nothing more. Code points this database does not know are treated as ones
that may change, so a newer Unicode cannot make the check say yes wrongly.
"""
import unicodedata

LAST = 0x10FFFF


def ranges(predicate):
    out, start = [], None
    for cp in range(LAST + 2):
        inside = cp <= LAST and predicate(cp)
        if inside and start is None:
            start = cp
        elif not inside and start is not None:
            out.append((start, cp - 1))
            start = None
    return out


def is_surrogate(cp):
    return 0xD800 <= cp <= 0xDFFF


# The second character of every pair that composes into one: after such a
# character the composed form may differ from the text (quick check "maybe").
second = set(range(0x1161, 0x1176)) | set(range(0x11A8, 0x11C3))  # Hangul V and T
for cp in range(LAST + 1):
    if is_surrogate(cp):
        continue
    c = chr(cp)
    d = unicodedata.decomposition(c)
    if d and not d.startswith('<') and unicodedata.normalize('NFC', c) == c:
        parts = d.split()
        if len(parts) == 2:
            second.add(int(parts[1], 16))


def may_change(cp):
    if is_surrogate(cp):
        return False  # UTF-8 cannot hold one
    c = chr(cp)
    if unicodedata.category(c) == 'Cn' and not 0xF0000 <= cp:
        return True  # unknown here: perhaps a mark of a newer Unicode
    return cp in second or unicodedata.normalize('NFC', c) != c


def combining(cp):
    return 0 if is_surrogate(cp) else unicodedata.combining(chr(cp))


classes = []
start = None
for cp in range(LAST + 2):
    value = combining(cp) if cp <= LAST else 0
    if start is not None and value != classes_value:
        classes.append((start, cp - 1, classes_value))
        start = None
    if value and start is None:
        start, classes_value = cp, value

print(f"""#pragma once

// Made by cli/tools/make_composed_form_table.py from Unicode {unicodedata.unidata_version}; do not edit.

#include <cstdint>

struct CodePointRange {{
  char32_t first, last;
}};

struct CombiningClassRange {{
  char32_t first, last;
  uint8_t combiningClass;
}};

// Code points after which text may not be in its composed form: those that
// never stay in it, those that may join the character before them, and those
// this table's Unicode had not assigned.
inline constexpr CodePointRange kMayChangeInComposedForm[] = {{""")
for a, b in ranges(may_change):
    print(f"    {{0x{a:04X}, 0x{b:04X}}},")
print("""};

// Every code point whose canonical combining class is above 0.
inline constexpr CombiningClassRange kCombiningClasses[] = {""")
for a, b, v in classes:
    print(f"    {{0x{a:04X}, 0x{b:04X}, {v}}},")
print("};")
