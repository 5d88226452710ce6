#pragma once
// Reads a relay's program into a relay image, one exchange a row block,
// element, register block or glyph, with the progress window's caption and
// bar moved per step. Three sequences share the steps: the program read takes
// only the elements the rows just read use (the data registers, screens and
// glyphs whole) and the settings; the compare's read takes every element of
// every kind, in an order of its own, and of the HMI screens only their
// modes; the read of a relay of older firmware takes every element of its
// shorter tables, in the older layouts, for the conversion of an older
// program to turn into the current one. Either stops at the first failed exchange (the transaction has
// reported it) and leaves the progress window with its caption and bar.
// Nothing of the view's program changes here.
#include "core/Types.h"
#include "protocol/RelayFrame.h"

class CLadderRelayImage;
class CProgressDlg;
class CQM5LADDERView;

class CRelayImageRead {
public:
    CRelayImageRead(CQM5LADDERView& view, CLadderRelayImage& image);

    // The whole program and the settings; TRUE when every exchange went
    // through.
    BOOL ReadProgram();
    // The program the compare lays beside the view's; TRUE when every
    // exchange went through.
    BOOL ReadForCompare();
    // The program of a relay of firmware 2.5 or lower, in the older layouts
    // (12-character rows, raw operand characters); TRUE when every exchange
    // went through.
    BOOL ReadProgramOld();

private:
    // "SRM": the row format and the settings it carries.
    BOOL ReadRowSettings();
    BOOL ReadRows();
    BOOL ReadOldRows();
    // Elements 1 to last of a kind: all of them, or those the image's rows
    // use.
    BOOL ReadElements(UINT caption, int range, int kind, int last, BOOL usedOnly);
    BOOL ReadScreenModes();
    BOOL ReadAnalogInputs();
    BOOL ReadDataRegisters();
    BOOL ReadAnalogOutputs();
    BOOL ReadRegisterValues();
    BOOL ReadGlyphs(int count);
    BOOL ReadSettingsTail();
    // "SR": marker clear and settings 3 to 5; "XR": the selector and the
    // option bits.
    BOOL ReadSystemSettings();
    BOOL ReadXSettings();

    BOOL IsUsed(int kind, int number) const;
    BOOL Send(int commandIndex);
    // The length of the reply just taken: the layout of the command, or
    // the other layout its record may come in.
    int ReplyLength(int commandIndex) const;
    void Step(UINT caption, int range);
    void Position(int position);

    CQM5LADDERView& m_View;
    CLadderRelayImage& m_Image;
    CProgressDlg& m_Progress;
    const int m_nModelCode;
    // The elements travel in the older frames.
    BOOL m_bOlderFrames = FALSE;
    BYTE m_Frame[RELAY_FRAME_BUFFER_SIZE] = {};
    BYTE m_Reply[RELAY_FRAME_BUFFER_SIZE] = {};
};
