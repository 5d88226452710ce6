#pragma once
// An analog channel's offset edit: "+" or "-" and up to two digits of a
// number in -50..50; a refused text puts the previous one back.
#include "dialogs/analog/AnalogTexts.h"
#include "dialogs/blocks/CCheckedEntry.h"

class COffsetEntry : public CCheckedEntry {
public:
    explicit COffsetEntry(int nIDC) : CCheckedEntry(nIDC) {}

protected:
    bool IsAcceptable(const CString& text) const override { return IsOffsetText(text); }
    CString WidestText() const override { return "+00"; }
    bool SelectAllOnRefusal() const override { return false; }
};
