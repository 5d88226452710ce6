#pragma once
// The version of a program file, taken from its header text ("Quav Ver:3.6")
// and the brand word that heads it. The version decides which rows and
// record forms a file holds. Some thresholds are compared with the version
// as converted and others with the version rounded to single precision; the
// two differ near the single-precision constants (3.1 and 3.2 round away
// from their decimal texts), and files written over the years depend on the
// exact comparisons.
#include "core/CString.h"
#include "core/Types.h"

class CProgramFileVersion {
public:
    explicit CProgramFileVersion(const CString& header);

    // The converted version is above the single-precision threshold.
    BOOL IsAbove(float threshold) const { return m_dValue > double(threshold); }
    // The version rounded to single precision is above the threshold.
    BOOL IsSingleAbove(float threshold) const { return m_fValue > threshold; }

    // The characters before the header's first blank; empty without a blank.
    static CString BrandWord(const CString& header);

    double m_dValue;   // the text after the first colon as a decimal number
    float m_fValue;
};
