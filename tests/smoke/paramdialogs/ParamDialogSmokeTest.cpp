// BlockStudio's program setting dialogs on the real backend under a private
// X server: Set Analog, the MU block dialog, the response table editor and
// the Parameters List open from their templates, a picture of each is kept for a person to look
// at, and each closes again.
#include "smoke/support/BlockStudioDialogApp.h"
#include "smoke/support/CDialogShotDriver.h"
#include "smoke/support/RunSmokeApp.h"
#include "smoke/support/XvfbSmokeTest.h"

#include "dialogs/analog/CSetAnalogDlg.h"
#include "dialogs/modbus/CMUDlg.h"
#include "dialogs/paramlist/CParamListDlg.h"
#include "dialogs/tables/CTableTabDlg.h"
#include "diagram/Globals.h"
#include "document/CTamblePCDoc.h"
#include "view/CTamblePCView.h"

#include "blocks/BlockTypes.h"
#include "blocks/CInput.h"
#include "blocks/function/CTimer.h"

#include "backend/wx/WxApplication.h"
#include "backend/wx/WxAutomation.h"
#include "ui/docview/CWinApp.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Shows the dialogs one after another inside the application's InitInstance, which does all the
// work and then returns FALSE. Each helper fills one dialog with sample values and passes it to
// the same shot driver, whose return value goes into the record behind Seen. That record is a
// function static, so it outlasts the application object and the test can read it after
// RunSmokeApp returns. This count must equal the number of Show calls in InitInstance, or the
// test's comparisons fail.
const size_t kDialogs = 4;

// The list as a person sees it after choosing the timer's row.
class CChosenRowParamListDlg : public CParamListDlg {
public:
    BOOL OnInitDialog() override
    {
        // The base class runs first, since the row count read below is that of the list it leaves
        // behind.
        CParamListDlg::OnInitDialog();
        if (m_pList && m_pList->GetItemCount() > 0)
            m_pList->SetItemState(m_pList->GetItemCount() - 1, LVIS_SELECTED, LVIS_SELECTED);
        return TRUE;
    }
};

// Puts a block straight into the view's item list, with no mouse or command involved. The caller
// must pass a type value that matches the class.
template <class Block>
void AddBlock(CTamblePCView& view, int type, const char* name, const char* label)
{
    auto* block = new Block;
    block->m_nType = type;
    block->m_strName = name;
    block->m_strLabel = label;
    view.m_Items.m_items.push_back(block);
    // The count is stored apart from the vector, so it is set again after each addition; three
    // calls leave it at 3.
    view.m_Items.m_nCount = int(view.m_Items.m_items.size());
}

struct Observed {
    std::vector<INT_PTR> results;
    size_t pictures = 0;
};

Observed& Seen()
{
    static Observed observed;
    return observed;
}

class CParamDialogSmokeApp : public CBlockStudioDialogApp {
public:
    CParamDialogSmokeApp() : CBlockStudioDialogApp("ParamDialogSmoke") {}

    // FALSE comes back on both paths, so it says nothing about success. If the resources cannot be
    // used, no results and no pictures are recorded, and the test's comparisons fail on that.
    BOOL InitInstance() override
    {
        if (!UseBlockStudioResources())
            return FALSE;
        m_driver.Start();
        ShowSetAnalog();
        ShowModbus();
        ShowTableEditor();
        ShowParamList();
        // Counted while the driver is still in use, because the application and its driver are out
        // of the test's reach afterwards.
        Seen().pictures = m_driver.m_pictures.size();
        m_driver.DestroyWindow();
        return FALSE;
    }

private:
    // The view removes itself from its document when it goes, and the
    // document then deletes itself, as in the program.
    void ShowSetAnalog()
    {
        auto* document = new CTamblePCDoc;
        auto* view = new CTamblePCView;
        document->AddView(view);
        // Set before the dialog is constructed from the view, with one negative and one positive
        // offset.
        view->m_nAnalogGain[1] = 125;
        view->m_nAnalogOffset[1] = -12;
        view->m_nAnalogOffset[2] = 50;
        view->m_nAnalogSign[2] = 1;
        CSetAnalogDlg dialog(view);
        Seen().results.push_back(m_driver.Show(dialog, "param-dialog-set-analog.png"));
        delete view;
    }
    void ShowModbus()
    {
        CMUDlg dialog;
        dialog.m_strNumber = "01";
        dialog.m_nFunction = 3;
        dialog.m_nStation = 0x11;
        dialog.m_nDataRegister = 0x20;
        dialog.m_nRegister = 0x30;
        dialog.m_strLabel = "Meter";
        Seen().results.push_back(m_driver.Show(dialog, "param-dialog-modbus.png"));
    }
    void ShowTableEditor()
    {
        std::vector<CTreeTableRecord> rules(2);
        for (CTreeTableRecord& rule : rules)
            rule.m_strText1 = rule.m_strText2 = rule.m_strText3 = "1";
        rules[0].m_nValue3 = 1;
        rules[0].m_nValue4 = 9;   // Y02
        rules[0].m_nValue6 = 1500;
        rules[1].m_nValue7 = 13;  // X02
        CTableTabDlg dialog(rules);
        Seen().results.push_back(m_driver.Show(dialog, "param-dialog-table-editor.png"));
    }

    void ShowParamList()
    {
        // The document keeps ownership of the model and the dialog gets only a raw pointer, so the
        // view, which takes the document with it, is deleted only after Show has returned.
        auto* document = new CTamblePCDoc;
        document->TakeModelFromTable();   // its operand names
        auto* view = new CTamblePCView;
        document->AddView(view);
        AddBlock<CInput>(*view, BlockType::Input, "I01", "Start");
        AddBlock<CInput>(*view, BlockType::Input, "I02", "Stop");
        AddBlock<CTimer>(*view, BlockType::Timer, "B001", "Blink");
        CChosenRowParamListDlg dialog;
        dialog.m_pView = view;
        dialog.m_pModel = document->m_pModel.get();
        Seen().results.push_back(m_driver.Show(dialog, "param-dialog-list.png"));
        delete view;
    }

    CDialogShotDriver m_driver;
};

} // namespace

using ParamDialogSmokeTest = XvfbSmokeTest;

TEST_F(ParamDialogSmokeTest, DialogsOpenFromTheirTemplatesAndClose)
{
    const int exitCode = RunSmokeApp<CParamDialogSmokeApp>("smoke-param-dialogs");
    const Observed& seen = Seen();
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(WxAssertionCount(), 0);
    // The parentheses matter: they make four copies of IDCANCEL, where braces would make a list of
    // two numbers. A dialog that is missing or ends otherwise breaks the equality.
    EXPECT_EQ(seen.results, (std::vector<INT_PTR>(kDialogs, IDCANCEL)));
    EXPECT_EQ(seen.pictures, kDialogs);
}
