#pragma once
// What differs between the editors' response table editors: the texts, from
// each editor's own string table, and how each tells the user a refusal.
#include "core/Types.h"

struct TableEditorTexts {
    UINT nRecordName;            // before a record's number
    UINT nLimit;                 // Add refused: the table is full
    UINT nRoot;                  // the tree's root
    UINT nSettings;              // after the number in the page's title
    UINT nOn;                    // the states of the page's lists
    UINT nOff;
    void (*showNotice)(UINT nIDText);
};
