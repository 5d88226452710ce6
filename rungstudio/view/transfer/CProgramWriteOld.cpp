/*
 * Sends a program to a relay of older firmware, using the older frame builders and smaller element
 * counts. Run chains the steps with &&, so the first failure ends the write. The loops for used
 * elements, analog inputs, data links, glyphs and password come from the base class, which calls
 * back into WriteElement here for the older element layouts.
 */
#include "view/transfer/CProgramWriteOld.h"

#include "frames/OldElementFrames.h"
#include "frames/RowBlockFrames.h"
#include "operands/OperandKinds.h"
#include "check/LadderProgramCheck.h"
#include "view/CQM5LADDERView.h"

#include "protocol/LadderCommandTable.h"
#include "toolwindows/TransferProgress.h"

#include "rungstudio_transfer_ids.h"

namespace {

const int kOldUserGlyphs = 40;
const int kHmiLines = 4;
const int kHmiLineBytes = 16;
const int kOldHmiLineChars = 12;

// An older relay keeps 12 characters of each line: a screen whose record
// and kept characters are all blank holds nothing.
bool HoldsSomething(const CLadderGrid& grid, int screen)
{
    if (grid.m_HmiTable.Record(screen)[1] != ' ')
        return true;
    const BYTE* text = grid.m_HmiScreens[screen - 1];
    for (int line = 0; line < kHmiLines; ++line)
        for (int i = 0; i < kOldHmiLineChars; ++i) {
            const BYTE ch = text[kHmiLineBytes * line + i];
            if (ch != 0 && ch != ' ')
                return true;
        }
    return false;
}

} // namespace

CProgramWriteOld::CProgramWriteOld(CQM5LADDERView& view) : CProgramWriteSteps(view)
{
}

BOOL CProgramWriteOld::Run()
{
    BeginTransferProgress(m_View, m_Progress, TRUE);
    return WriteRows() && WriteBitElements() && WriteScreens() && WriteAnalogInputs() && WritePwm()
        && WriteDataLinks() && WriteGlyphs(kOldUserGlyphs, LADDER_CMD_GLYPH_WRITE_OLD) && WritePasswordAndStation();
}

// Rows 0 to 199; the rows after them stay on the PC.
BOOL CProgramWriteOld::WriteRows()
{
    const RowBlockLayout& layout = OldRowBlockLayout();
    Step(IDS_WRITING_ROWS, layout.nBlockCount);
    for (int block = 1; block <= layout.nBlockCount; ++block) {
        Position(block);
        const int index = BuildOldRowBlockWrite(m_Frame, m_View.m_Text, block);
        // Index 0 means the block has no frame to send; the loop moves on without an exchange.
        if (index && !Send(index))
            return FALSE;
    }
    return TRUE;
}

BOOL CProgramWriteOld::WriteBitElements()
{
    return WriteUsedElements(IDS_WRITING_TIMERS, kOldElementCount, kKindTimer, kOldElementCount, m_View.m_UsedT)
        && WriteUsedElements(IDS_WRITING_COUNTERS, kOldElementCount, kKindCounter, kOldElementCount, m_View.m_UsedC)
        && WriteUsedElements(IDS_WRITING_COMPARATORS, kOldElementCount, kKindCompare, kOldElementCount,
                             m_View.m_UsedG)
        && WriteUsedElements(IDS_WRITING_CLOCKS, kOldElementCount, kKindClock, kOldElementCount, m_View.m_UsedR);
}

// The screens of the used H elements that hold something.
BOOL CProgramWriteOld::WriteScreens()
{
    Step(IDS_WRITING_SCREENS, kOldElementCount);
    for (int screen = 1; screen <= kOldElementCount; ++screen) {
        Position(screen);
        // The tests run from left to right, so a screen that is unused or empty never reaches
        // WriteElement and does not count as a failure.
        if (m_View.m_UsedH.IsUsed(screen) && HoldsSomething(m_View, screen) && !WriteElement(kKindHmi, screen))
            return FALSE;
    }
    return TRUE;
}

BOOL CProgramWriteOld::WritePwm()
{
    if (!HasModelBit(kModelHasPwm))
        return TRUE;
    Step(IDS_WRITING_PWM, 1);
    Position(1);
    // An unused or untouched output gives TRUE with nothing sent; only a failed WriteElement gives
    // FALSE.
    return !m_View.m_UsedP.IsUsed(1) || IsUntouched(kKindPwm, 1) || WriteElement(kKindPwm, 1);
}

BOOL CProgramWriteOld::WriteElement(int kind, int number)
{
    // The builder returns the frame's length along with its command index, and both go to
    // SendSized. Index 0 means nothing to send and counts as success.
    const OldElementRequest request = BuildOldElementWrite(m_Frame, m_View, kind, number);
    return request.nCommandIndex == 0 || SendSized(request.nLength, request.nCommandIndex);
}
