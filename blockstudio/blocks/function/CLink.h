#pragma once
// Data link L: shares a run of bit operands with the other relays of a
// network through the link bits, numbered 1 to 64 in eight groups of eight,
// one group per station.
#include "blocks/CItemBase.h"

class CLink : public CItemBase {
    DECLARE_SERIAL(CLink)

public:
    CLink();
    CItemBase* Clone() const override;

    int m_nMode;      // 0: the own station's group of link bits; 1: a group the user chose
    int m_nFamily;    // operand family of the linked bits: 0 I, 1 X, 2 Q, 3 Y, 4 M, 5 N
    int m_nFirst;     // number of the first linked operand
    int m_nLinkBit;   // first link bit: group * 8 + 1
    int m_nCount;     // number of linked bits, 1 to 8
    int m_nStation;   // the station's group (station number mod 8), kept for mode 0
};
