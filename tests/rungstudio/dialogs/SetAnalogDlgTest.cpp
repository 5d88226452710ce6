// Set Analog run by the view's command and by the HMI text editor's button:
// the records OK stores, the keystroke checks of the gain and offset edits,
// and the "AW" frames a linked relay receives.
#include "rungstudio/view/transfer/TransferFixture.h"

#include "dialogs/analog/CLadderSetAnalogDlg.h"
#include "dialogs/hmi/CLadderHmiTextDlg.h"
#include "view/CQM5LADDERView.h"

#include "rungstudio_hmi_ids.h"

#include <array>
#include <functional>

namespace {

using Record = std::array<BYTE, 4>;

// Runs Set Analog with typed gains and offsets, then compares the stored records with the frames
// the test relay received. A gain is kept as a hundreds digit and a BCD pair, an offset as a sign
// byte and a BCD pair, so gain 250 becomes 2, 0x50. Inputs count from 1 and the control ids
// alternate gain, offset, which is why GainId and OffsetId step by two: input 3 lies 4 past the
// first. Records and relay have to be set up before Run, since storing and sending are over when
// it returns.
int GainId(int input) { return IDC_SET_ANALOG_GAIN1 + 2 * (input - 1); }
int OffsetId(int input) { return IDC_SET_ANALOG_OFFSET1 + 2 * (input - 1); }

class SetAnalog : public TransferFixture {
protected:
    // The handler has to be in place before the command is sent, because SendMessage returns only
    // once the modal dialog has closed. That also keeps the captured references to act and button
    // valid while the handler runs.
    void Run(const std::function<void(CDialog&)>& act, int button = IDOK)
    {
        m_backend.OnDialog(CLadderSetAnalogDlg::IDD, [&](CDialog& shown) {
            act(shown);
            CHeadlessBackend::ClickButton(&shown, button);
        });
        m_view->SendMessage(WM_COMMAND, ID_LADDER_SET_ANALOG, 0);
    }
    Record Stored(int input) const
    {
        const BYTE* record = m_view->m_AnalogInTable.Record(input);
        return {record[1], record[2], record[3], record[4]};
    }
    // Gain 10 and offset 0, the values for which OK sends no frame.
    void SetDefaults()
    {
        for (int input = 1; input <= 8; ++input) {
            BYTE* record = m_view->m_AnalogInTable.Record(input);
            record[1] = 0, record[2] = 0x10, record[3] = 0, record[4] = 0;
        }
    }
    static CString Text(CDialog& dialog, int id) { return dialog.GetDlgItem(id)->GetWindowText(); }
    size_t AwCount() const { return size_t(m_relay.RequestCount("AW")); }
    std::vector<std::string> AwPayloads() const
    {
        std::vector<std::string> sent;
        for (const std::string& payload : Payloads())
            if (payload.compare(0, 2, "AW") == 0)
                sent.push_back(payload);
        return sent;
    }
};

TEST_F(SetAnalog, DefaultInputsAreStoredButNotSentAndOthersAreSent)
{
    SetDefaults();
    m_view->m_bLinked = TRUE;
    RelayIs(false, true, "31", "310");
    Run([](CDialog& dialog) {
        // An empty offset is stored as 0, so input 2 stays at its defaults.
        dialog.SetDlgItemText(OffsetId(2), "");
        dialog.SetDlgItemText(GainId(1), "5");
        dialog.SetDlgItemText(OffsetId(1), "-");
        dialog.SetDlgItemText(OffsetId(1), "-5");
        dialog.SetDlgItemText(GainId(8), "999");
    });
    // Gain 5 gives 0 and 0x05; offset -5 gives the sign byte 0x10 and then 0x05.
    EXPECT_EQ(Stored(1), (Record{0, 0x05, 0x10, 0x05}));
    EXPECT_EQ(Stored(2), (Record{0, 0x10, 0, 0}));
    EXPECT_EQ(Stored(8), (Record{9, 0x99, 0, 0}));
    const std::vector<std::string> sent = AwPayloads();
    ASSERT_EQ(sent.size(), 2u);
    // After AW come the input digit, three gain digits, the sign and two offset digits: 1, 005,
    // -05.
    EXPECT_EQ(sent[0], "AW1005-05");
    EXPECT_EQ(sent[1], "AW8999+00");
    EXPECT_TRUE(m_doc->IsModified());
}

TEST_F(SetAnalog, OlderFirmwareTakesInputsOneToFourOnly)
{
    SetDefaults();
    RelayIs(false, true, "16", "160");
    Run([](CDialog& dialog) {
        // Gain 20 differs from the default 10 on all eight inputs, so a frame that is not sent is
        // due to the firmware and not to the default rule.
        for (int input = 1; input <= 8; ++input)
            dialog.SetDlgItemText(GainId(input), "20");
    });
    EXPECT_EQ(AwCount(), 4u);
    EXPECT_EQ(Stored(8), (Record{0, 0x20, 0, 0}));
}

TEST_F(SetAnalog, AFailedWriteEndsTheSendingAndKeepsTheValues)
{
    SetDefaults();
    RelayIs(false, true, "31", "310");
    m_relay.InjectFaultAfter("AW", 2, CTestRelay::Fault::ErrorReply, -1);
    m_backend.OnDialog(CLadderMessageDlg::IDD, [](CDialog& dialog) { CHeadlessBackend::ClickButton(&dialog, IDOK); });
    Run([](CDialog& dialog) {
        for (int input = 1; input <= 8; ++input)
            dialog.SetDlgItemText(GainId(input), "30");
    });
    // The third input's exchange fails (however often the link asks
    // again); the inputs after it are never sent.
    const std::vector<std::string> sent = AwPayloads();
    // Also guards the call to back() below, which needs a vector that is not empty.
    ASSERT_GE(sent.size(), 3u);
    for (const std::string& payload : sent)
        EXPECT_LE(payload[2], '3') << payload;
    EXPECT_EQ(sent.back().substr(0, 3), "AW3");
    // Input 8 was never sent, yet its record holds the new gain: storing does not depend on the
    // relay's answer.
    EXPECT_EQ(Stored(8), (Record{0, 0x30, 0, 0}));
}

TEST_F(SetAnalog, OffsetAndGainTypingIsCheckedAtEachKeystroke)
{
    const struct {
        const char* typed;
        bool taken;
    } offsets[] = {{"0", false}, {"+0", true}, {"-0", true}, {"-50", true}, {"60", false},
                   {"-51", false}, {"+500", false}, {"7", true}, {"", true}};
    Run([&](CDialog& dialog) {
        for (const auto& c : offsets) {
            // Puts an accepted text in first, so that a refusal is seen as +1 staying. The limits
            // are -50 and +50, and a bare 0 is refused while +0 passes.
            dialog.SetDlgItemText(OffsetId(3), "+1");
            dialog.SetDlgItemText(OffsetId(3), c.typed);
            EXPECT_EQ(Text(dialog, OffsetId(3)), c.taken ? c.typed : "+1") << c.typed;
        }
        for (const char* refused : {"1000", "0"}) {
            dialog.SetDlgItemText(GainId(4), "12");
            dialog.SetDlgItemText(GainId(4), refused);
            EXPECT_EQ(Text(dialog, GainId(4)), "12") << refused;
        }
    }, IDCANCEL);
}

TEST_F(SetAnalog, OffsetsAreStoredNormalised)
{
    // The number is filled up to two digits and a typed sign is kept, but a missing sign is not
    // added: 7 becomes 07, a lone minus becomes -00.
    EXPECT_EQ(CLadderSetAnalogDlg::NormalisedOffset(""), "00");
    EXPECT_EQ(CLadderSetAnalogDlg::NormalisedOffset("+5"), "+05");
    EXPECT_EQ(CLadderSetAnalogDlg::NormalisedOffset("-"), "-00");
    EXPECT_EQ(CLadderSetAnalogDlg::NormalisedOffset("7"), "07");
    EXPECT_EQ(CLadderSetAnalogDlg::NormalisedOffset("-12"), "-12");
}

TEST_F(SetAnalog, TheHmiEditorsButtonRunsIt)
{
    SetDefaults();
    m_view->m_bLinked = FALSE;
    m_backend.OnDialog(CLadderSetAnalogDlg::IDD, [](CDialog& shown) {
        shown.SetDlgItemText(GainId(2), "250");
        CHeadlessBackend::ClickButton(&shown, IDOK);
    });
    // The button runs Set Analog from inside the editor's own modal loop, so both handlers must be
    // registered before DoModal. Cancelling the editor afterwards does not undo what Set Analog
    // stored.
    m_backend.OnDialog(CLadderHmiTextDlg::IDD, [](CDialog& shown) {
        CHeadlessBackend::ClickButton(&shown, IDC_HMI_SET_ANALOG_BTN);
        CHeadlessBackend::ClickButton(&shown, IDCANCEL);
    });
    CLadderHmiTextDlg editor(m_view);
    editor.DoModal();
    EXPECT_EQ(Stored(2), (Record{2, 0x50, 0, 0}));
    EXPECT_EQ(AwCount(), 0u);
}

} // namespace
