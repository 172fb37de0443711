#pragma once

#include <string_view>

#include "toolkit/form_description.h"

// The texts of a form description that a user reads or hears: captions,
// titles, hints, accessible names and descriptions. po/form.its names the
// same properties for the translators' template.
bool IsTranslatableProperty(std::string_view name);

// Puts each of those texts of `description` in the user's language, before a
// face builds the window from it; the rest (names, enumerations, paths) stays.
void TranslateFormTexts(form_description::FormDescription& description);
