/*
 * Picks an element kind from a cell's kind letter, looking at the character before it only for R
 * and S: D then R is a data register, a blank then R a clock. Lower-case letters give -1.
 */
#include "operands/OperandKinds.h"

int ElementKindFromName(char c0, char c1)
{
    switch (c1) {
    case 'C': return kKindCounter;
    case 'D': return kKindMulDiv;
    case 'G': return kKindCompare;
    case 'H': return kKindHmi;
    case 'I': return kKindPid;
    case 'L': return kKindDataLink;
    case 'M': return kKindMarker;
    case 'N': return kKindMarker2;
    case 'P': return kKindPwm;
    case 'Q': return kKindOutput;
    case 'R': return c0 == 'A' ? kKindRamp : c0 == 'D' ? kKindDataReg : kKindClock;
    case 'S': return c0 == 'A' ? kKindAddSub : kKindShift;
    case 'T': return kKindTimer;
    case 'U': return kKindModbus;
    case 'X': return kKindMux;
    case 'Y': return kKindExtOutput;
    }
    return -1;
}
