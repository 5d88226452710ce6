/*
 * Reads the block records of old program files and enters their data registers in the allocation
 * table. ReadOldBlocks passes ReadOldClassPart to the general section reader as a hook, which
 * reads the class parts that differ and declines the others. Fields are read strictly in file
 * order, so swapping two reads would shift values without any error. MarkOldRegisterNames is a
 * separate later step: it needs the finished block list and an allocation table already built for
 * the file's model.
 */
#include "document/CTamblePCDoc.h"
#include "document/legacy/OldBlockRecords.h"

#include "blocks/BlockTypes.h"
#include "document/BlockRecords.h"
#include "diagram/CItemList.h"
#include "models/CResourceTable.h"
#include "blocks/HexText.h"
#include "document/legacy/OldHmiLines.h"
#include "document/ProgramRecordIO.h"

#include "blocks/function/CAR.h"
#include "blocks/function/CArithmeticBlock.h"
#include "blocks/function/CDR.h"
#include "blocks/CHMI.h"
#include "blocks/function/CMX.h"
#include "blocks/function/CPID.h"
#include "blocks/function/CShift.h"

namespace {

// Text byte and glyph code alternate in the file, cell by cell. All 48 cells are collected first
// because the conversion to the wider display works on whole lines.
void ReadOldHMI(CProgramRecordIO& io, CHMI& hmi)
{
    io.Int(hmi.m_nShowFlag);
    char text[COldHmiLines::kOldCells];
    int glyph[COldHmiLines::kOldCells];
    for (int k = 0; k < COldHmiLines::kOldCells; ++k) {
        io.Byte(text[k]);
        io.Int(glyph[k]);
    }
    COldHmiLines::TakeOldLines(hmi, text, glyph);
}

// Both values are read as full ints, and nothing else of the class is stored.
void ReadOldShift(CProgramRecordIO& io, CShift& shift)
{
    io.Int(shift.m_nFamily);
    io.Int(shift.m_nBits);
}

// AS and MD.
void ReadOldArithmetic(CProgramRecordIO& io, CArithmeticBlock& block)
{
    io.Int(block.m_nV1);
    io.Int(block.m_nV2);
    io.Int(block.m_nV3);
}

void ReadOldPID(CProgramRecordIO& io, CPID& pid)
{
    io.Int(pid.m_nSetValue);
    io.Int(pid.m_nProcessValue);
    io.Int(pid.m_nSampleTime);
    io.Int(pid.m_nGain);
    io.Int(pid.m_nIntegralTime);
    io.Int(pid.m_nDerivativeTime);
    io.Int(pid.m_nOption);
}

void ReadOldMX(CProgramRecordIO& io, CMX& mx)
{
    io.Int(mx.m_nPreset1);
    io.Int(mx.m_nPreset2);
    io.Int(mx.m_nPreset3);
    io.Int(mx.m_nPreset4);
}

void ReadOldAR(CProgramRecordIO& io, CAR& ar)
{
    io.Int(ar.m_nLevel1);
    io.Int(ar.m_nLevel2);
    io.Int(ar.m_nLevel3);
    io.Int(ar.m_nLevel4);
    io.Int(ar.m_nRate);
    io.Float(ar.m_fGain);
    io.Int(ar.m_nOffset);
}

// The old parts that differ from the current ones; the others (analog and
// 1 kHz inputs, PWM and comparator in their short forms, link, timer,
// counter, clock, V, split point) are read as in current files.
BOOL ReadOldClassPart(CProgramRecordIO& io, CItemBase& block)
{
    // TRUE means the part has been dealt with, FALSE that it has the current layout and is still
    // to be read.
    switch (block.m_nType) {
    case BlockType::Hmi:
        ReadOldHMI(io, static_cast<CHMI&>(block));
        return TRUE;
    case BlockType::Shift:
        ReadOldShift(io, static_cast<CShift&>(block));
        return TRUE;
    // These return TRUE although nothing is read. With FALSE the current form of the part would be
    // tried on bytes that belong to what follows.
    case BlockType::AtInput:
    case BlockType::AqOutput:   // no part of their own
        return TRUE;
    case BlockType::DataRegister:
        io.Int(static_cast<CDR&>(block).m_nPreset);
        return TRUE;
    case BlockType::AddSubtract:
    case BlockType::MulDiv:
        ReadOldArithmetic(io, static_cast<CArithmeticBlock&>(block));
        return TRUE;
    case BlockType::Pid:
        ReadOldPID(io, static_cast<CPID&>(block));
        return TRUE;
    case BlockType::Multiplexer:
        ReadOldMX(io, static_cast<CMX&>(block));
        return TRUE;
    case BlockType::Ramp:
        ReadOldAR(io, static_cast<CAR&>(block));
        return TRUE;
    case BlockType::Modbus:
    case BlockType::TruthTable:   // codes without a class in old files
        // This call has to leave by exception, since a return would run on into the default case
        // and report an ordinary block.
        io.ThrowDamaged();
    default:
        return FALSE;
    }
}

}  // namespace

void CTamblePCDoc::ReadOldBlocks(CProgramRecordIO& io, CProgramImage& image, BOOL withExtraText)
{
    // Only these two switches are turned off for old files; the other record forms keep their
    // defaults.
    BlockRecordForms oldForms;
    oldForms.bPwmWithKind = FALSE;
    oldForms.bCompareWithValues = FALSE;
    ReadBlockSection(io, image, oldForms, withExtraText, ReadOldClassPart);
}

void MarkOldRegisterNames(CResourceTable& table, const CItemList& items)
{
    COperandFamily& registers = table.GetFamily(CResourceTable::FAMILY_DR);
    for (const CItemBase* block : items.m_items) {
        if (block->m_nType != BlockType::DataRegister)
            continue;
        // The last two characters are read as hexadecimal, so a name ending in 1F gives register
        // 31.
        const int n = ParseHex(block->m_strName.Right(2));
        // Numbers start at 1 and the name list at 0, so register 31 has its name in slot 30. Both
        // sizes are checked before either is written.
        if (n >= 1 && n <= registers.GetSize() && size_t(n) <= registers.m_names.size()) {
            registers.SetUsed(n, TRUE);
            registers.m_names[size_t(n - 1)] = block->m_strName;
        }
        // Two blocks with the same name share one mark but are counted twice here.
        --registers.m_nFree;
    }
}
