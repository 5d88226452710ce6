#pragma once
// One exchange per block dialog, for placing a block and for editing its
// properties alike: FillBlockDialog gives the dialog every field of the
// block it shows, TakeBlockDialog writes back every field the dialog
// showed when OK was pressed (the label, the parameters, the mode, and the
// current values while the dialog was editable). The number stays with the
// caller: placing takes a free one, editing moves the used flags.
#include "blocks/CItemBase.h"
#include "blocks/HexText.h"
#include "core/CString.h"
#include "document/CTamblePCDoc.h"

class CAR;
class CARDlg;
class CAnalogCompare;
class CAnalogCompareDlg;
class CArithmeticBlock;
class CBL;
class CBLDlg;
class CCounter;
class CCounterDlg;
class CDR;
class CDRDlg;
class CMU;
class CMUDlg;
class CMX;
class CMXDlg;
class CPID;
class CPIDDlg;
class CRTC;
class CRTCDlg;
class CSysSettings;
class CThreeOperandDlg;
class CTimer;
class CTimerDlg;

// The counter's and the comparator's dialogs also offer what the model
// allows: the document's model flags, family and high-speed counters.
void FillBlockDialog(CTimerDlg& dialog, const CTimer& timer);
void FillBlockDialog(CCounterDlg& dialog, const CCounter& counter, const CTamblePCDoc& document);
void FillBlockDialog(CRTCDlg& dialog, const CRTC& clock);
void FillBlockDialog(CAnalogCompareDlg& dialog, const CAnalogCompare& comparator, const CTamblePCDoc& document);
// The relay's register format decides whether a set value may be negative.
void FillBlockDialog(CDRDlg& dialog, const CDR& reg, const CSysSettings& settings);
// AS and MD: three operands each.
void FillBlockDialog(CThreeOperandDlg& dialog, const CArithmeticBlock& block);
void FillBlockDialog(CPIDDlg& dialog, const CPID& pid);
void FillBlockDialog(CMXDlg& dialog, const CMX& mux);
void FillBlockDialog(CARDlg& dialog, const CAR& ramp);
void FillBlockDialog(CMUDlg& dialog, const CMU& modbus);
void FillBlockDialog(CBLDlg& dialog, const CBL& table);

void TakeBlockDialog(const CTimerDlg& dialog, CTimer& timer);
void TakeBlockDialog(const CCounterDlg& dialog, CCounter& counter);
// In the date mode the clock takes the dates, in the others the weekdays.
void TakeBlockDialog(const CRTCDlg& dialog, CRTC& clock);
void TakeBlockDialog(const CAnalogCompareDlg& dialog, CAnalogCompare& comparator);
void TakeBlockDialog(const CDRDlg& dialog, CDR& reg);
void TakeBlockDialog(const CThreeOperandDlg& dialog, CArithmeticBlock& block);
void TakeBlockDialog(const CPIDDlg& dialog, CPID& pid);
void TakeBlockDialog(const CMXDlg& dialog, CMX& mux);
// The level mode has one input less (its pin count), and takes no ramp time
// as the shortest one: the ramp divides by it.
void TakeBlockDialog(const CARDlg& dialog, CAR& ramp);
void TakeBlockDialog(const CMUDlg& dialog, CMU& modbus);
void TakeBlockDialog(const CBLDlg& dialog, CBL& table);

// What every numbered dialog is given: the label, the number as two
// hexadecimal digits, the model and its allocation table (with the table
// the dialog refuses a number another block holds).
template <class Dialog>
void OfferLabelAndNumber(Dialog& dialog, const CItemBase& block, int number, const CTamblePCDoc& document)
{
    dialog.m_strLabel = block.m_strLabel;
    dialog.m_strNumber = FormatHex2(number);
    dialog.m_pModel = document.m_pModel.get();
    dialog.m_pResources = document.m_pResourceTable.get();
}
