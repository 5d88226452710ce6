#pragma once
// The model a relay's reported code stands for, by edition: each edition
// word has its own order of models, so the same code gives a different
// model index in each. The suite's own edition word lists the suite's model
// table.
#include "core/CString.h"

constexpr int NO_MODEL = -2;
// The suite's own edition word (the resource library's edition string).
constexpr const char* SUITE_EDITION_WORD = "Tamble";

// The model index of relayCode in the edition's list. A code the list
// lacks gives 0 in some editions and currentIndex in the others (and for
// an edition word without a list). NO_MODEL when the edition knows only a
// few codes and relayCode is none of them.
int EditionModelIndex(const CString& edition, int relayCode, int currentIndex);
