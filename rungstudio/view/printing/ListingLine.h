#pragma once
// One line of the printed listing: the element, its mode and its values,
// each printed in a column of its own. The three texts are kept apart until
// they are drawn, so no text can move into another column, whatever it
// holds.
#include "core/CString.h"

struct ListingLine {
    CString element;
    CString mode;
    CString values;

    bool operator==(const ListingLine& other) const
    {
        return element == other.element && mode == other.mode && values == other.values;
    }
};
