#pragma once

#include "toolkit/form_description.h"

// The description's texts in the user's language: every property the
// vocabulary calls translatable, of every widget and action. Names, paths and
// choices stay as written, so that no identifier is looked up as a message.
void TranslateTexts(form_description::FormDescription& description);
