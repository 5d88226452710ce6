// The steps both uploads share; see CUploadSteps.h.
#include "view/upload/CUploadSteps.h"
#include "view/panel/CBlockRelayPanel.h"

#include "view/CTamblePCView.h"
#include "toolwindows/TransferProgress.h"
#include "view/upload/CUploadDecoder.h"
#include "view/upload/UploadDecoders.h"
#include "view/upload/UploadRecordFields.h"

#include "blocks/CItemBase.h"
#include "diagram/PanelSetupSettings.h"
#include "dialogs/CMessageDlg.h"
#include "document/CTamblePCDoc.h"
#include "models/CModelType.h"
#include "models/CResourceTable.h"
#include "protocol/CRelayProtocol.h"
#include "protocol/RelayCommandTable.h"
#include "protocol/RelayReply.h"

#include "core/CRect.h"
#include "ui/docview/CWinApp.h"

#include "fbd_read_ids.h"

#include <cstdlib>
#include <cstring>

namespace {

enum : int {
    // "AR": the gain, the sign and the offset.
    ANALOG_GAIN_POS = 7,
    // One character stands between the three gain digits (7 to 9) and the two offset digits (11
    // and 12).
    ANALOG_SIGN_POS = 10,
    ANALOG_OFFSET_POS = 11,
    // "UR": the character's 64 digits.
    CHARACTER_TEXT_POS = 9,
};

constexpr int kStartInset = 10;
constexpr double kEightChannelsAbove = 1.6;
constexpr int kCharacters = 40;
constexpr int kFirstCharacter = 5;
constexpr int kCharacterRead = 64;   // "UR", built in place

} // namespace

CUploadSteps::CUploadSteps(CTamblePCView& view) : m_View(view)
{
}

// Sends what stands in m_Frame, so the request must be built first. Each exchange uses the same
// m_Reply, so a reply has to be decoded before the next one is sent.
BOOL CUploadSteps::Send(int commandIndex)
{
    return CRelayProtocol::Exchange(m_Frame, commandIndex, m_Reply);
}

BOOL CUploadSteps::SendBlockRead(int commandIndex)
{
    return CRelayProtocol::ReadBlockRecord(m_Frame, commandIndex, m_Reply) != 0;
}

// Prepares an upload and empties the diagram; the steps that follow need it to have returned TRUE.
// The coil names and the unavailable flag are reset here, so nothing from an earlier upload
// carries over.
BOOL CUploadSteps::Begin(int blockRange)
{
    g_DecodedCoilNames.clear();
    m_View.Panel().m_nPanelSetupPage = 1;
    m_View.m_Upload.m_bElementUnavailable = 0;
    if (!m_View.GetDocument()->m_pModel)
        return FALSE;
    CRelayProtocol::BuildReadMode(m_Frame);
    // The relay must answer before the diagram is emptied, so a failed connection leaves the open
    // program in place.
    if (!Send(RELAY_CMD_READ_MODE))
        return FALSE;
    BeginTransferProgress(m_View, *m_View.m_pProgressDlg, TRUE);
    SetStep(IDS_READ_BLOCKS, blockRange);
    EmptyDiagram();
    return TRUE;
}

// Dereferences the model without a test; Begin has already refused a document that has none.
const CModelType& CUploadSteps::Model() const
{
    return *m_View.GetDocument()->m_pModel;
}

void CUploadSteps::End()
{
    m_View.GetDocument()->SetModifiedFlag();
    // Set while the blocks were created, for example when no fast input was free; the upload still
    // counts as finished.
    if (m_View.m_Upload.m_bElementUnavailable)
        ShowMessage(IDS_READ_UNAVAILABLE);
    ShowForMonitoring();
    // The panel's menu starts again over the program read; its block is gone.
    m_View.Panel().m_pPanelItem = nullptr;
    if (m_View.Panel().m_Panel.DisplayMode() == 2) {
        m_View.Panel().m_nPanelEditState = 0;
        m_View.Panel().ResetPanelMenu();
    }
    m_View.Redraw(TRUE);
}

void CUploadSteps::SetStep(UINT textId, int range)
{
    SetTransferProgressStep(*m_View.m_pProgressDlg, textId, range);
}

void CUploadSteps::SetPosition(int position)
{
    SetTransferProgressPosition(*m_View.m_pProgressDlg, position);
}

void CUploadSteps::EmptyDiagram()
{
    m_View.ForgetDiagramPlaces();
    m_View.FreeAllBlocks();
    m_View.m_Pins.Clear();
    m_View.Redraw(TRUE);
}

// Centres the sheet in the window, each direction by itself. A zoomed sheet 600 wide in a client
// area of 1000 starts at 200; one as wide as the window or wider starts at 10.
CPoint CUploadSteps::StartPosition() const
{
    CRect client;
    m_View.GetClientRect(&client);
    const float zoom = m_View.m_fZoom;
    const int sheetWidth = int(m_View.m_nPagesAcross * m_View.m_nPageCellWidth * zoom);
    const int sheetHeight = int(m_View.m_nPagesDown * m_View.m_nPageCellHeight * zoom);
    const auto inset = [](int room, int sheet) {
        return sheet < room ? int((room - sheet) * 0.5) : kStartInset;
    };
    return CPoint(inset(client.Width(), sheetWidth), inset(client.Height(), sheetHeight));
}

// The block must not be null. The item list receives the bare pointer, and m_pPendingItem tells
// the making of points which block they belong to.
CItemBase& CUploadSteps::Place(std::unique_ptr<CItemBase> block, const CPoint& at)
{
    block->m_nX = at.x;
    block->m_nY = at.y;
    CItemBase* placed = block.release();
    m_View.m_Items.Append(placed);
    m_View.m_pPendingItem = placed;
    return *placed;
}

void CUploadSteps::PlaceWithPoints(CUploadDecoder& decoder, std::unique_ptr<CItemBase> block, const CPoint& at)
{
    // A decoder that gives no block has nothing to place, and that is no error.
    if (!block)
        return;
    Place(std::move(block), at);
    // Must follow Place, since CreateUploadedPoints works on the pending item, and must come
    // before the next exchange overwrites the record in m_Reply.
    decoder.AddPoints(m_Reply);
}

// FALSE only for a data error, after telling the user. A record that decodes to no block returns
// TRUE, so the upload can go on.
BOOL CUploadSteps::PlaceBlockRecord(CUploadDecoder& decoder, const CPoint& at)
{
    bool dataError = false;
    std::unique_ptr<CItemBase> block = decoder.DecodeBlock(m_Reply, dataError);
    if (dataError) {
        ShowMessage(IDS_READ_DATA_ERROR);
        return FALSE;
    }
    PlaceWithPoints(decoder, std::move(block), at);
    return TRUE;
}

BOOL CUploadSteps::ReadCoilFamily(CUploadDecoder& decoder, const UploadCoilFamily& family, const CPoint& at)
{
    SetStep(family.progressText, family.range);
    // modelCount points to a member of the model; when it is set, the model decides how many coils
    // are read, otherwise the family's fixed count does.
    const int count = family.modelCount ? Model().*family.modelCount : family.count;
    for (int i = 0; i < count; ++i) {
        SetPosition(i);
        // The relay numbers coils from 1, the loop from 0. When an exchange fails, the coils
        // placed so far stay in the diagram.
        CRelayProtocol::BuildCoilRead(m_Frame, i + 1, family.commandIndex);
        if (!Send(family.commandIndex))
            return FALSE;
        PlaceWithPoints(decoder, decoder.DecodeCoil(m_Reply, family.letter), at);
    }
    return TRUE;
}

void CUploadSteps::ReadAnalogSettings()
{
    // Version "1.6" still gives 4 channels, "1.7" gives 8; text that is no number reads as 0 and
    // gives 4.
    const int channels = std::atof(m_View.m_strFirmware.c_str()) > kEightChannelsAbove ? 8 : 4;
    for (int channel = 1; channel <= channels; ++channel) {
        CRelayProtocol::BuildAnalogRead(m_Frame, channel);
        if (!Send(RELAY_CMD_ANALOG_READ))
            continue;
        const int k = channel - 1;
        const int offset = UploadField::TwoDigits(m_Reply, ANALOG_OFFSET_POS);
        // Every character but '+' counts as minus: "-05" stores sign 0 and offset -5, "+05" stores
        // 1 and 5.
        const bool plus = m_Reply[ANALOG_SIGN_POS] == '+';
        m_View.m_nAnalogGain[k] = UploadField::Decimal(m_Reply, ANALOG_GAIN_POS, ANALOG_GAIN_POS + 2);
        m_View.m_nAnalogSign[k] = plus ? 1 : 0;
        m_View.m_nAnalogOffset[k] = plus ? offset : -offset;
    }
}

BOOL CUploadSteps::ReadCharacters()
{
    SetStep(IDS_READ_CHARACTERS, kCharacters);
    for (int i = 0; i < kCharacters; ++i) {
        SetPosition(i);
        CRelayProtocol::WriteFrameHeader(m_Frame);
        std::memcpy(m_Frame + 5, "UR", 2);
        // The character's number goes out as two hexadecimal digits, high one first: i = 0 asks
        // for "05", i = 39 for 44, which is "2C".
        m_Frame[7] = BYTE(CRelayProtocol::NibbleToHex((i + kFirstCharacter) >> 4));
        m_Frame[8] = BYTE(CRelayProtocol::NibbleToHex((i + kFirstCharacter) & 0xF));
        // Comes last, when the header, the command and the number are all in the frame.
        CRelayProtocol::FinishFrame(m_Frame, CRelayCommandTable::RequestLength(kCharacterRead));
        if (!Send(kCharacterRead))
            return FALSE;
        // Each character has its own stretch of m_CharPoints; those already read stay there if a
        // later read fails.
        DecodeCharacterPoints(reinterpret_cast<const char*>(m_Reply + CHARACTER_TEXT_POS),
                                             m_View.m_CharPoints + i * CDownloadRecordBuilder::kCharacterBytes);
    }
    return TRUE;
}

// A reply with a field that is no digit keeps the settings as they were.
void CUploadSteps::ReadSystemFlags()
{
    CRelayProtocol::BuildSystemRead(m_Frame);
    CRelaySystemFlags flags;
    if (!Send(RELAY_CMD_SYSTEM_READ) || !CRelayReply::DecodeSystemFlags(m_Reply, RELAY_FRAME_BUFFER_SIZE, flags))
        return;
    // Bytes 9 to 12 in their order.
    const PanelSetupSetting fields[] = {SETUP_FLAG9, SETUP_FLAG10, SETUP_FLAG11, SETUP_COUNTER_RETAIN};
    for (int k = 0; k < 4; ++k)
        m_View.m_nPanelSetup[fields[k]] = flags.m_anFlag[k];
}

void CUploadSteps::ReadExtensionSettings()
{
    CRelayProtocol::BuildXRead(m_Frame);
    CRelayExtension extension;
    if (!Send(RELAY_CMD_X_READ) || !CRelayReply::DecodeExtension(m_Reply, RELAY_FRAME_BUFFER_SIZE, extension))
        return;
    m_View.m_nPanelSetup[SETUP_EXTENSION_UNITS] = extension.m_nUnits;
    m_View.m_nPanelSetup[SETUP_EXTENSION_FLAGS] = extension.m_nFlags;
    // One number carries both settings: 3 gives 1 here and 1 for the keys, 2 gives 0 and 1.
    m_View.m_nPanelSetup[SETUP_EXTENSION_FLAG] = extension.m_nFlags % 2;
    m_View.m_nPanelSetup[SETUP_KEYS_AS_INPUTS] = extension.m_nFlags / 2;
}

void CUploadSteps::RemoveWires()
{
    m_View.m_Wires.m_wires.clear();
    // The count is held apart from the vector and must be reset with it.
    m_View.m_Wires.m_nCount = 0;
}

// Joins the input to the first output with this owner and label. When there is none, the input
// keeps its source number and no wire is made.
void CUploadSteps::LinkToOutput(CPin& input, const CString& owner, const CString& label)
{
    for (int j = 0; j < m_View.m_Pins.m_nCount; ++j) {
        const CPin& output = m_View.m_Pins.m_pins[size_t(j)];
        // The direction must be compared too, because a timer, for one, has both an output "1" and
        // an input "1".
        if (output.m_nDirection == 1 && output.m_strOwner == owner && output.m_strLabel == label) {
            input.m_nSourcePin = output.m_nNumber;
            m_View.AddLink(output, input, TRUE);
            return;
        }
    }
}

// 'T' asks the timers, any other letter the counters. A number below 1 or a missing operand table
// counts as unused.
BOOL CUploadSteps::IsNumberUsed(char family, int n) const
{
    const COperandFamily* operands
        = UploadFamily(m_View, family == 'T' ? CResourceTable::FAMILY_TIMER : CResourceTable::FAMILY_COUNTER);
    return n >= 1 && operands && operands->IsUsed(n);
}

void CUploadSteps::ShowMessage(UINT textId)
{
    CMessageDlg message(nullptr);
    message.m_strText.LoadString(textId);
    message.DoModal();
}

void CUploadSteps::ShowForMonitoring()
{
    if (!m_View.m_bMonitoring)
        return;
    m_View.ShowMonitoredValues();
    if (CWnd* main = AfxGetMainWnd())
        main->Invalidate(TRUE);
}
