// The system settings dialog from the view's command: the data registers
// brought into a changed range, the values it stores, the frames a linked
// relay gets by firmware, a failed frame, the station's range, and the
// station taken after OK.
#include "TransferFixture.h"

#include "document/CLadderStatusPanes.h"
#include "grid/LadderRelaySettings.h"

#include "dialogs/link/CLadderSetIDDlg.h"
#include "ui/controls/CComboBox.h"

#include "rungstudio_link_ids.h"

#include <functional>

// Each test runs the real command against the test relay and then checks three places: the view's
// stored settings, the document, and the relay's log of requests. The register helpers work on the
// view's own records, so what they write is what the dialog finds.
class SystemSettings : public TransferFixture {
protected:
    // Runs the command; the handler sets the dialog's controls, then OK is
    // pressed. Whether the dialog stayed open after OK.
    bool RunDialog(const std::function<void(CDialog&)>& setControls)
    {
        // Stays false if the dialog never opens, so a false result alone does not prove that OK
        // closed it; the tests check frames or stored values as well.
        bool stayedOpen = false;
        m_backend.OnDialog(CLadderSetIDDlg::IDD, [&](CDialog& dialog) {
            setControls(dialog);
            CHeadlessBackend::ClickButton(&dialog, IDOK);
            // Has to be asked right after the click, while the dialog object still exists: true
            // means that OK did not end the modal loop.
            stayedOpen = dialog.ContinueModal();
        });
        m_view->SendMessage(WM_COMMAND, ID_LADDER_SYSTEM_SETTINGS, 0);
        return stayedOpen;
    }
    static void Select(CDialog& dialog, int id, int index)
    {
        // The cast is unchecked, so the id must belong to a combo box; the index counts from 0.
        static_cast<CComboBox*>(dialog.GetDlgItem(id))->SetCurSel(index);
    }
    BYTE* Register(int n) { return m_view->m_DataRegTable.Record(n); }
    static void Bytes(BYTE* record, int b1, int b2, int b3)
    {
        // Byte 0 is left alone. The three bytes hold decimal digits: 0x03, 0x27, 0x67 is 3, 27,
        // 67, so 32767; a leading 1 as in 0x11 makes the value negative, and 0x80 marks a
        // reference.
        record[1] = BYTE(b1), record[2] = BYTE(b2), record[3] = BYTE(b3);
    }
    std::vector<int> BytesOf(int n) { return {Register(n)[1], Register(n)[2], Register(n)[3]}; }
};

TEST_F(SystemSettings, TheRegistersFollowTheSignedRange)
{
    m_view->m_bLinked = FALSE;
    Bytes(Register(1), 0x04, 0x00, 0x00);   // 40000
    Bytes(Register(2), 0x80, 0x05, 0x00);   // a reference
    // The largest signed value, which must pass through unchanged.
    Bytes(Register(3), 0x03, 0x27, 0x67);   // 32767
    RunDialog([](CDialog& d) { CHeadlessBackend::ClickButton(&d, IDC_LSETID_SIGNED); });
    // 40000 lies above the signed range and is cut to its upper end, 32767.
    EXPECT_EQ(BytesOf(1), std::vector<int>({0x03, 0x27, 0x67}));
    EXPECT_EQ(BytesOf(2), std::vector<int>({0x80, 0x05, 0x00}));
    EXPECT_EQ(BytesOf(3), std::vector<int>({0x03, 0x27, 0x67}));
    EXPECT_EQ(CLadderRelaySettings(*m_view).SignedValues(), 1);
    EXPECT_EQ(m_view->m_bSignedValues, 1);

    // Set only now, with the signed range in force, because the unsigned range has no place for a
    // negative value.
    Bytes(Register(4), 0x11, 0x23, 0x45);   // -12345
    RunDialog([](CDialog& d) { CHeadlessBackend::ClickButton(&d, IDC_LSETID_UNSIGNED); });
    EXPECT_EQ(BytesOf(4), std::vector<int>({0, 0, 0}));
    EXPECT_EQ(BytesOf(2), std::vector<int>({0x80, 0x05, 0x00}));
    // The cut is final: going back to unsigned does not bring 40000 back.
    EXPECT_EQ(BytesOf(1), std::vector<int>({0x03, 0x27, 0x67}));
    EXPECT_TRUE(m_relay.Requests().empty());
}

TEST_F(SystemSettings, FramesByFirmware)
{
    struct Case {
        const char* firmware;
        const char* version;
        std::vector<std::string> commands;
    };
    const Case cases[] = {
        {"25", "250", {"IW", "SW", "XW"}},
        {"30", "300", {"IW", "SW", "SWM", "XW"}},
        {"31", "310", {"IW", "SW", "SWM", "SWU", "XW"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        RelayIs(false, true, c.firmware, c.version);
        // The log keeps growing over the cases, so only requests from this point on are compared.
        const size_t before = m_relay.Requests().size();
        // No control is touched: OK sends the full set of frames even when nothing was changed.
        EXPECT_FALSE(RunDialog([](CDialog&) {}));
        EXPECT_EQ(Commands(before), c.commands);
    }
}

// The new station: "IW" carries it under the old number, after OK every
// request carries it and the status bar shows it.
TEST_F(SystemSettings, TheNewStationIsTakenAfterOk)
{
    RelayIs(false, true, "31", "310");
    m_relay.SetStation(-1);
    RunDialog([](CDialog& d) { d.SetDlgItemText(IDC_LSETID_STATION, "7"); });
    const std::vector<std::string> requests = m_relay.Requests();
    ASSERT_EQ(Commands(), std::vector<std::string>({"IW", "SW", "SWM", "SWU", "XW"}));
    EXPECT_EQ(LastOf("IW"), "IW07");
    // A raw request carries the station in its characters 2 and 3, outside the payload that LastOf
    // returns.
    EXPECT_EQ(requests.front().substr(2, 2), "03");
    EXPECT_EQ(requests.back().substr(2, 2), "07");
    EXPECT_EQ(m_doc->m_nStationNo, 7);
    EXPECT_EQ(g_nStationNumber, 7);
    EXPECT_EQ(m_frame.panes[CLadderStatusPanes::kPaneStation], "07");
}

TEST_F(SystemSettings, StoredValuesAndTheirFields)
{
    RelayIs(false, true, "31", "310");
    m_view->m_strFirmware = "1.6";
    // The value switch off sends "00"; N markers, the last span: range 8.
    RunDialog([](CDialog& d) {
        CHeadlessBackend::ClickButton(&d, IDC_LSETID_SWM_VALUE_OFF);
        CHeadlessBackend::ClickButton(&d, IDC_LSETID_MARKERS_N);
        Select(d, IDC_LSETID_MARKER_SPAN, 3);
        d.CheckDlgButton(IDC_LSETID_XW_OPTION0, BST_UNCHECKED);
        d.CheckDlgButton(IDC_LSETID_XW_OPTION1, BST_CHECKED);
    });
    // Serves both runs, since it refers to the view's settings and holds no copy of them.
    CLadderRelaySettings settings(*m_view);
    EXPECT_EQ(settings.MarkerRange(), 8);
    EXPECT_EQ(settings.SwmValue(), 0);
    // Places 7 and 8 of the payload hold the value: "SWM1230451" carries 45.
    EXPECT_EQ(LastOf("SWM").substr(7, 2), "00");
    EXPECT_EQ(LastOf("XW").substr(3, 1), "1");   // firmware text 1.6: no second option

    m_view->m_strFirmware = "2.0";
    RunDialog([](CDialog& d) {
        CHeadlessBackend::ClickButton(&d, IDC_LSETID_SWM_VALUE_ON);
        d.SetDlgItemText(IDC_LSETID_SWM_VALUE, "32");
        CHeadlessBackend::ClickButton(&d, IDC_LSETID_MARKERS_M);
        Select(d, IDC_LSETID_MARKER_SPAN, 0);
    });
    EXPECT_EQ(settings.MarkerRange(), 1);
    EXPECT_EQ(settings.SwmValue(), 32);
    EXPECT_EQ(LastOf("SWM").substr(7, 2), "32");
    // This run leaves the option boxes alone; the digit grows from 1 to 3 because firmware text
    // 2.0 lets the second option add its 2.
    EXPECT_EQ(LastOf("XW").substr(3, 1), "3");
}

TEST_F(SystemSettings, AFailedSystemWriteKeepsTheDialogOpenWithTheValuesStored)
{
    RelayIs(false, true, "31", "310");
    // The refusal must outlast the repeats: if a later "SW" were accepted, "SWM" would follow.
    m_relay.InjectFault("SW", CTestRelay::Fault::ErrorReply, -1);
    const size_t before = m_relay.Requests().size();
    const bool stayedOpen = RunDialog([](CDialog& d) { CHeadlessBackend::ClickButton(&d, IDC_LSETID_MARKERS_M); });
    EXPECT_TRUE(stayedOpen);
    // The transaction asks again after a refusal; nothing follows the "SW".
    std::vector<std::string> commands = Commands(before);
    // Stops the test here on an empty list, where front and erase would be undefined.
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands.front(), "IW");
    commands.erase(commands.begin());
    // Compared with a list of equal length, so the number of repeats may change without breaking
    // the test.
    EXPECT_EQ(commands, std::vector<std::string>(commands.size(), "SW"));
    // The values are stored before the frames go out, and a failed frame does not take them back.
    EXPECT_EQ(CLadderRelaySettings(*m_view).MarkerRange(), 1);
}

TEST_F(SystemSettings, AStationAbove99IsRefused)
{
    // 100 is the first number that no longer fits the two station digits of a request.
    const bool stayedOpen = RunDialog([](CDialog& d) { d.SetDlgItemText(IDC_LSETID_STATION, "100"); });
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(m_doc->m_nStationNo, kStation);
    EXPECT_TRUE(m_relay.Requests().empty());
}
