// File New from a linked relay: the new program links to the relay the
// user picks in the Link Com Port dialog.
#include "LadderAppFixture.h"

#include "dialogs/link/CLadderLinkComPortDlg.h"

#include "link/CLinkPort.h"
#include "relay/CTestRelay.h"
#include "relay/CTestRelayMemory.h"

#include "common_link_dialog_ids.h"
#include "rungstudio_ids.h"

TEST_F(LadderAppFixture, FileNewFromALinkedRelayLinksTheNewProgram)
{
    CTestRelay relay;
    CTestRelayMemory memory;
    memory.m_bFbdMode = false;
    memory.m_strFirmware = "30";
    memory.m_nModel = 0x00;
    relay.UseMemory(memory);
    const std::string pty = relay.StartPty();
    ASSERT_FALSE(pty.empty());
    ASSERT_TRUE(Start());
    m_backend.OnDialog(CLadderLinkComPortDlg::IDD, [&](CDialog& shown) {
        auto& dialog = static_cast<CLadderLinkComPortDlg&>(shown);
        // The relay's pseudo-terminal as the suite's extra port.
        dialog.m_strExtraPorts = pty.c_str();
        dialog.FillPortList();
        CComboBox* ports = static_cast<CComboBox*>(dialog.GetDlgItem(IDC_LINK_PORT));
        ports->SetCurSel(ports->FindStringExact(-1, pty.c_str()));
        dialog.OnSelchangePort();
        CHeadlessBackend::ClickButton(&dialog, IDOK);
    });

    Command(ID_LADDER_FILE_NEW_LINKED);

    CQM5LADDERView* view = Main()->GetActiveLadderView();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->m_bLinked);
    EXPECT_EQ(g_LinkPort.GetLinkedView(), &view->m_LinkedView);
    EXPECT_NE(Pane(3).Find("Linked"), -1) << Pane(3);
    EXPECT_TRUE(m_messages.empty());
    g_LinkPort.Close();
    g_LinkPort.SetLinkedView(nullptr);
    relay.Stop();
}
