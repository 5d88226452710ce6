#pragma once
// What the writes of a program for newer and for older firmware share: the
// exchanges, the progress window's steps, the untouched elements, and the
// steps both take alike (the analog input settings, the data links, the
// user glyphs, the password and the station number). Each write sends its
// elements in its own frames (WriteElement).
#include "grid/CUntouchedElements.h"

#include "core/Types.h"
#include "protocol/RelayFrame.h"

class CQM5LADDERView;
class CProgressDlg;

class CProgramWriteSteps {
public:
    explicit CProgramWriteSteps(CQM5LADDERView& view);
    virtual ~CProgramWriteSteps() = default;

protected:
    // One element's frame; TRUE when sent or nothing to send.
    virtual BOOL WriteElement(int kind, int number) = 0;

    // One step of the progress window and the elements 1 to last of a kind
    // that are used and touched.
    template <class Usage>
    BOOL WriteUsedElements(UINT caption, int range, int kind, int last, const Usage& used)
    {
        Step(caption, range);
        for (int n = 1; n <= last; ++n) {
            Position(n);
            if (used.IsUsed(n) && !IsUntouched(kind, n) && !WriteElement(kind, n))
                return FALSE;
        }
        return TRUE;
    }
    // Channels 1 to 4, or to 8 when the relay's firmware text reads above
    // 1.6, that hold other than the plain settings.
    BOOL WriteAnalogInputs();
    BOOL WriteDataLinks();
    // User glyphs 0 to count - 1 under the command index.
    BOOL WriteGlyphs(int count, int commandIndex);
    BOOL WritePasswordAndStation();

    BOOL IsUntouched(int kind, int number) const;
    BOOL HasModelBit(int bit) const;
    BOOL Send(int commandIndex);
    BOOL SendSized(int length, int commandIndex);
    void Step(UINT caption, int range);
    void Position(int position);

    CQM5LADDERView& m_View;
    CProgressDlg& m_Progress;
    CUntouchedElements m_Untouched;
    BYTE m_Frame[RELAY_FRAME_BUFFER_SIZE] = {};
    BYTE m_Reply[RELAY_FRAME_BUFFER_SIZE] = {};
};
