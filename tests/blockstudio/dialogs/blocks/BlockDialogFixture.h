#pragma once
// What the block dialog tests share: the resource library, the headless
// backend, a model with a few operands of every family and its allocation
// table, and the user's steps on a dialog by control id.
#include "models/CModelType.h"
#include "models/CResourceSizes.h"
#include "models/CResourceTable.h"

#include "dialogs/CMessageDlg.h"

#include "backend/headless/CHeadlessBackend.h"
#include "core/CResourceLibrary.h"
#include "ui/CDialog.h"
#include "ui/controls/CComboBox.h"
#include "ui/controls/CEdit.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class BlockDialogFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_library.Load(SUITE_BIN_DIR "/FBDsrc"));
        CResourceLibrary::SetCurrent(&m_library);
        m_model.m_nInput = 12;
        m_model.m_nOutput = 8;
        m_model.m_nH = 31;
        m_model.m_nHighSpeedInput = 2;
        m_model.m_nTimer = 0x1F;
        m_model.m_nCounter = 0x1F;
        m_model.m_nRTC = 0x1F;
        m_model.m_nAnalogCompare = 0x1F;
        RebuildTable();
        m_backend.OnDialog(CMessageDlg::IDD, [this](CDialog& shown) {
            m_messages.push_back(static_cast<CMessageDlg&>(shown).m_strText);
        });
    }
    void TearDown() override { CResourceLibrary::SetCurrent(nullptr); }

    void RebuildTable() { m_pTable = std::make_unique<CResourceTable>(CResourceSizes::FromModel(m_model)); }
    COperandFamily& Family(int family) { return m_pTable->GetFamily(family); }

    // Picks an entry of a combo box as the user does.
    static void Choose(CDialog& dialog, int id, int index)
    {
        auto* combo = static_cast<CComboBox*>(dialog.GetDlgItem(id));
        combo->SetCurSel(index);
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo->m_hWnd));
    }
    static CString ComboItems(CDialog& dialog, int id)
    {
        auto* combo = static_cast<CComboBox*>(dialog.GetDlgItem(id));
        CString items;
        for (int i = 0; i < combo->GetCount(); ++i) {
            CString item;
            combo->GetLBText(i, item);
            items += (i ? "," : "") + item;
        }
        return items;
    }
    static CString Selected(CDialog& dialog, int id)
    {
        auto* combo = static_cast<CComboBox*>(dialog.GetDlgItem(id));
        CString item;
        if (combo->GetCurSel() >= 0)
            combo->GetLBText(combo->GetCurSel(), item);
        return item;
    }
    // Replaces an edit's text as typing over all of it does.
    static void Type(CDialog& dialog, int id, const char* text)
    {
        auto* edit = static_cast<CEdit*>(dialog.GetDlgItem(id));
        edit->SetSel(0, -1);
        edit->ReplaceSel(text);
    }
    static CString Text(CDialog& dialog, int id)
    {
        CString text;
        dialog.GetDlgItemText(id, text);
        return text;
    }
    static bool Enabled(CDialog& dialog, int id) { return dialog.GetDlgItem(id)->IsWindowEnabled(); }
    static bool Visible(CDialog& dialog, int id) { return dialog.GetDlgItem(id)->IsWindowVisible(); }
    static void PressOK(CDialog& dialog) { CHeadlessBackend::ClickButton(&dialog, IDOK); }

    // Runs the dialog modally with `steps` as the user; answers its result.
    template <class Steps>
    INT_PTR Run(CDialog& dialog, Steps steps)
    {
        m_backend.OnDialog(dialog.GetTemplateID(), [&](CDialog& shown) { steps(shown); });
        return dialog.DoModal();
    }

    CResourceLibrary m_library;
    CHeadlessBackend m_backend;
    CModelType m_model;
    std::unique_ptr<CResourceTable> m_pTable;
    std::vector<CString> m_messages;   // texts of the message dialogs shown
};
