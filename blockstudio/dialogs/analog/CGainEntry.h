#pragma once
// An analog channel's gain edit: 0..999; 1000 or a sign puts the previous
// text back.
#include "dialogs/analog/AnalogTexts.h"
#include "dialogs/blocks/CCheckedEntry.h"

class CGainEntry : public CCheckedEntry {
public:
    explicit CGainEntry(int nIDC) : CCheckedEntry(nIDC) {}

protected:
    bool IsAcceptable(const CString& text) const override { return IsGainText(text); }
    CString WidestText() const override { return "000"; }
    bool SelectAllOnRefusal() const override { return false; }
};
