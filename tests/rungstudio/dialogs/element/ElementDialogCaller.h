#pragma once
// Stands in for the ladder view's element editor: sets up the element
// dialog as the editor does (kind, number, function character, the cell as
// it was and its row, the parameter area packed from the program), runs it
// with the test's answer and keeps what it handed back. Stand-in pages take
// the place of the pages other kinds will get.
#include "rungstudio/support/LadderDocFixture.h"

#include "dialogs/element/CCoilParamDlg.h"
#include "dialogs/element/CElementPageDlg.h"
#include "grid/ElementParamArea.h"
#include "operands/OperandKinds.h"

#include "backend/headless/CHeadlessBackend.h"
#include "ui/controls/CComboBox.h"
#include "ui/controls/CEdit.h"

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// A page with a number list of 31 entries and the kind's block.
class CStandInPage : public CElementPageDlg {
public:
    explicit CStandInPage(int kind) : CElementPageDlg(IDD_ELEMENT_Q_PAGE, kind, ElementParamBlockOf(kind).nBytes) {}

    BOOL OnInitDialog() override
    {
        CComboBox* list = NumberList();
        for (int number = 1; number <= 31; ++number) {
            CString text;
            text.Format("%.2X", number);
            list->AddString(text);
        }
        return CElementPageDlg::OnInitDialog();
    }
    void LoadElement(int index) override { ShowNumberAndName(index); }
    int CounterMode() const override { return m_nCounterMode; }

    int m_nCounterMode = 0;
};

struct ElementEdit {
    int kind;
    int number = 1;
    int functionChar = 7;
    int cellKind = 25;
    char cellLetter = ' ';
    int cellNumber = 0;
    int row = 0;
};

class ElementDialogTest : public LadderDocFixture {
protected:
    using Answer = std::function<void(CCoilParamDlg& dialog)>;

    void SetUp() override
    {
        LadderDocFixture::SetUp();
        MakeDocument();
        m_doc->m_nModelCode = 0x34;
    }

    // Runs the dialog as the view's element editor would; the stand-in pages
    // of these kinds are registered first.
    INT_PTR Edit(const ElementEdit& edit, const Answer& answer, std::vector<int> standIns = {})
    {
        m_standIns.clear();
        for (int kind : standIns)
            m_standIns.push_back(std::make_unique<CStandInPage>(kind));
        CCoilParamDlg dialog(m_view);
        for (auto& page : m_standIns)
            dialog.RegisterPage(*page);
        dialog.m_nKind = edit.kind;
        dialog.m_nNumber = edit.number;
        dialog.m_nFunctionChar = edit.functionChar;
        dialog.m_nCellKind = edit.cellKind;
        dialog.m_chCellLetter = edit.cellLetter;
        dialog.m_nCellNumber = edit.cellNumber;
        dialog.m_nRow = edit.row;
        PackElementParamArea(*m_view, dialog.m_abParamArea);
        m_backend.OnDialog(CCoilParamDlg::IDD, [&answer](CDialog& shown) { answer(static_cast<CCoilParamDlg&>(shown)); });
        const INT_PTR result = dialog.DoModal();
        m_nKind = dialog.m_nKind;
        m_nNumber = dialog.m_nNumber;
        m_nFunctionChar = dialog.m_nFunctionChar;
        return result;
    }

    CStandInPage& StandIn(int kind)
    {
        for (auto& page : m_standIns)
            if (page->m_nKind == kind)
                return *page;
        throw std::logic_error("no stand-in page of that kind");
    }

    // A coil cell in a row of the 4-cell grid.
    void PutCoil(int row, char first, const char* letterAndDigits)
    {
        char* cell = m_view->m_Text + (row + 1) * 16 - kCellWidth;
        cell[0] = first;
        std::memcpy(cell + 1, letterAndDigits, 3);
    }

    static CComboBox& List(CWnd& page) { return static_cast<CComboBox&>(*page.GetDlgItem(IDC_ELEMENT_NUMBER)); }
    static void ChooseNumber(CWnd& page, int index)
    {
        CComboBox& list = List(page);
        list.SetCurSel(index);
        page.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ELEMENT_NUMBER, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list.m_hWnd));
    }
    // The user's choice in a list of a page (or a picker), and what the
    // choice posts.
    void Choose(CWnd& page, int listId, int entry)
    {
        CComboBox& list = Combo(page, listId);
        list.SetCurSel(entry);
        page.SendMessage(WM_COMMAND, MAKEWPARAM(listId, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list.m_hWnd));
        m_backend.PumpMessages();
    }
    // Keys typed into an edit whose whole text is selected.
    void Type(CWnd& page, int editId, const char* text)
    {
        CEdit& edit = static_cast<CEdit&>(*page.GetDlgItem(editId));
        edit.SetFocus();
        edit.SetSel(0, -1);
        CHeadlessBackend::TypeText(&edit, text);
        m_backend.PumpMessages();
    }
    static CComboBox& Combo(CWnd& page, int id) { return static_cast<CComboBox&>(*page.GetDlgItem(id)); }
    static CString Text(CWnd& page, int id) { return page.GetDlgItem(id)->GetWindowText(); }
    static bool Enabled(CWnd& page, int id) { return page.GetDlgItem(id)->IsWindowEnabled(); }
    static bool Shown(CWnd& page, int id) { return page.GetDlgItem(id)->IsWindowVisible(); }
    // The entries of a list, separated by blanks.
    static std::string Items(CWnd& page, int listId)
    {
        CComboBox& list = Combo(page, listId);
        std::string items;
        for (int i = 0; i < list.GetCount(); ++i) {
            CString item;
            list.GetLBText(i, item);
            items += std::string(i ? " " : "") + item.c_str();
        }
        return items;
    }

    // The texts of the message boxes shown so far.
    std::vector<CString> Shown() const
    {
        std::vector<CString> texts;
        for (const auto& box : m_backend.GetMessageBoxes())
            texts.push_back(box.text);
        return texts;
    }

    std::vector<std::unique_ptr<CStandInPage>> m_standIns;
    int m_nKind = 0;
    int m_nNumber = 0;
    int m_nFunctionChar = 0;
};
