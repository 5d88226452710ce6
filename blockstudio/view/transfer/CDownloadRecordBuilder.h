#pragma once
// The records a download sends for the diagram's function blocks, in the
// newer firmware's layout and in the older one's: each block's fixed fields
// and, for every connected input, the operand of its source read off the
// diagram's pins and blocks. The older download also shortens the diagram's
// block names to the form such relays know.
#include "diagram/CItemList.h"
#include "diagram/CPinList.h"
#include "diagram/CWireList.h"

#include "core/CString.h"
#include "core/Types.h"
#include "protocol/CharacterPoints.h"

class CItemBase;

class CDownloadRecordBuilder {
public:
    CDownloadRecordBuilder(CItemList& items, CPinList& pins, CWireList& wires)
        : m_Items(items), m_Pins(pins), m_Wires(wires)
    {
    }

    // ---- Records of the newer download ----
    // Every record is built in a buffer of kNewRecordBufferSize bytes
    // filled with '0'; a stored LCD character has kCharacterBytes bytes.
    static constexpr int kNewRecordBufferSize = 256;
    static constexpr int kCharacterBytes = kCharacterPointBytes;
    // The finished "DW" record of the function block (fixed fields, input
    // operands, checksum); the command index to send it with, or 0, and
    // the record untouched past its '0' fill, for a block without a record.
    int BuildNewBlockRecord(const CItemBase& block, BYTE* record);
    // Writes, for every connected input of the block named name, the
    // operand of its source into the slot that the record of the command
    // index has for it; inputs without a slot, and other indexes, write
    // nothing.
    void FillNewInputSlots(const CItemBase& block, const CString& name, BYTE* record,
                           int commandIndex);
    // The operand text of the source of the block's input with the ordinal
    // (a block's name, " A01", "AT02", ...); " " when there is none.
    CString GetInputSourceText(const CItemBase& block, int ordinal);
    // "HHH" at the position for the text "High", "LLL" for "Low"; TRUE when
    // it wrote one of them.
    static BOOL EncodeConstantOperand(BYTE* record, const CString& text, int position);

    // ---- The download for older firmware ----
    // The finished "DW" record of the function block in the older layout;
    // the command index to send it with, or 0 for a block without one.
    int BuildOldBlockRecord(const CItemBase& block, BYTE* record);
    // Writes, for every connected input of the block named name, the
    // operand of its source into the slot that the frame of the command
    // index has for it (block records and the older "OW" frames).
    void FillOldInputSlots(const CItemBase& block, const CString& name, BYTE* record,
                           int commandIndex);
    // The operand text of the analog source of the block's input with the
    // ordinal ("A01", "T02", "AT01" ...); " " when there is none.
    CString GetOldAnalogSourceText(const CItemBase& block, int ordinal);
    // Shortens every function block name of the diagram to "B" and its last
    // two digits, the form such relays know.
    void NormalizeNamesForOldFirmware();
    static CString NormalizeOldName(const CString& name);

private:
    // The operand a split point passes on, from its label.
    CString OperandOfSplitPoint(const CString& label);

    CItemList& m_Items;
    CPinList& m_Pins;
    CWireList& m_Wires;
};
