#pragma once
// The steps both uploads share: the checked exchange of one frame, the
// progress window, where new blocks start, the analog input settings, the
// editable characters, the system and extension settings read back, and
// the end of an upload (the message about operands the model lacks, the
// display of a monitored relay). Every read goes into the view at once.
#include "core/CPoint.h"
#include "core/CString.h"
#include "core/Types.h"
#include "protocol/RelayFrame.h"

#include <cstddef>
#include <memory>

class CItemBase;
class CModelType;
class CPin;

class CTamblePCView;
class CUploadDecoder;

// An operand family read record by record ("OR"): its letter, the text and
// range of its step in the progress window, its command, and how many
// operands: the model's count where modelCount names one, else count.
struct UploadCoilFamily {
    char letter;
    UINT progressText;
    int range;
    int commandIndex;
    int count;
    int CModelType::*modelCount;
};

class CUploadSteps {
public:
    explicit CUploadSteps(CTamblePCView& view);

    // The frame is built in Frame(); FALSE when the exchange failed (it has
    // reported itself). Reply() holds the answer.
    BOOL Send(int commandIndex);
    // Send of a function block read: one request, whatever the record's
    // length.
    BOOL SendBlockRead(int commandIndex);
    BYTE* Frame() { return m_Frame; }
    const BYTE* Reply() const { return m_Reply; }

    // The start of an upload: no names kept, no operand missing yet; "MR",
    // which the relay must answer before the diagram is emptied; the
    // progress window at its blocks step (0 to blockRange). FALSE when the
    // document has no model or "MR" failed (the diagram is then as it was).
    BOOL Begin(int blockRange);
    // The model the document had when the upload began.
    const CModelType& Model() const;
    // The end of a complete upload: the program modified, the message about
    // operands the model lacks, the display of a monitored relay, a repaint.
    void End();
    // A step's text and range in the progress window, and its position.
    void SetStep(UINT textId, int range);
    void SetPosition(int position);
    // Where every new block starts: 10 units in, or centred in a view wider
    // or taller than the sheet.
    CPoint StartPosition() const;
    // The block at the start position joins the item list and becomes the
    // view's pending block for its points.
    CItemBase& Place(std::unique_ptr<CItemBase> block, const CPoint& at);
    // A decoded block placed with the points the reply names; nothing when
    // there is no block.
    void PlaceWithPoints(CUploadDecoder& decoder, std::unique_ptr<CItemBase> block, const CPoint& at);
    // The block record in the reply placed with its points. FALSE for a
    // record that cannot be right ("module data error!" shown), which ends
    // the upload.
    BOOL PlaceBlockRecord(CUploadDecoder& decoder, const CPoint& at);
    // Every operand of the family, one exchange each, placed as it comes;
    // FALSE when an exchange failed.
    BOOL ReadCoilFamily(CUploadDecoder& decoder, const UploadCoilFamily& family, const CPoint& at);
    template <size_t N>
    BOOL ReadCoilFamilies(CUploadDecoder& decoder, const UploadCoilFamily (&families)[N], const CPoint& at)
    {
        for (const UploadCoilFamily& family : families) {
            if (!ReadCoilFamily(decoder, family, at))
                return FALSE;
        }
        return TRUE;
    }

    // "AR" for 4 channels, 8 after version text 1.6; a failed channel keeps
    // its values and the next is read.
    void ReadAnalogSettings();
    // The 40 editable characters ("UR" 05-2C); FALSE at the first failure.
    BOOL ReadCharacters();
    // "SR" and "XR": kept when they answer, passed over when not.
    void ReadSystemFlags();
    void ReadExtensionSettings();
    // The wires of the end: none at first, then input by input one from
    // the first output of the owner and label given (none when no block
    // has it).
    void RemoveWires();
    void LinkToOutput(CPin& input, const CString& owner, const CString& label);
    // Timer ('T') or counter ('C') number n is used by the program read.
    BOOL IsNumberUsed(char family, int n) const;
    // "module data error!" or the operands the model lacks.
    static void ShowMessage(UINT textId);

private:
    // Blocks and points gone (wires are made anew at the end), repainted.
    void EmptyDiagram();
    // After a read that monitoring started: every block and wire shows
    // monitored values.
    void ShowForMonitoring();

    CTamblePCView& m_View;
    BYTE m_Frame[RELAY_FRAME_BUFFER_SIZE] = {};
    BYTE m_Reply[RELAY_FRAME_BUFFER_SIZE] = {};
};
