/*
 * Moves values between a dialog's controls and the program's variables: m_bSaveAndValidate TRUE
 * reads and checks the controls, FALSE fills them. The exchanges record their control in the
 * CDataExchange, and a failing check or a length limit acts on the control recorded last, so a DDV
 * call must come right after the DDX call for its value. A refused value shows a message, moves
 * the focus to the control and throws DataExchangeFailure. The exchanges after it then do not run,
 * while variables saved before it keep their new values.
 */
#include "ui/DDX.h"
#include "ui/Afx.h"
#include "ui/controls/CComboBox.h"
#include "ui/controls/CStringListCtrl.h"
#include "ui/controls/CEdit.h"

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>

CWnd* CDataExchange::PrepareCtrl(int nIDC)
{
    // Recorded even if the dialog has no such control. Clearing the flag below keeps a check box
    // from being treated as the text field that was exchanged before it.
    m_idLastControl = nIDC;
    m_bEditLastControl = FALSE;
    return m_pDlgWnd->GetDlgItem(nIDC);
}

CWnd* CDataExchange::PrepareEditCtrl(int nIDC)
{
    CWnd* control = PrepareCtrl(nIDC);
    // Set after PrepareCtrl, which clears it.
    m_bEditLastControl = TRUE;
    return control;
}

// Does not return: it throws even when the control cannot be found.
void CDataExchange::Fail()
{
    if (CWnd* control = m_pDlgWnd->GetDlgItem(m_idLastControl)) {
        control->SetFocus();
        // Selects the whole text, so that typing replaces the refused entry.
        if (m_bEditLastControl)
            control->SendMessage(EM_SETSEL, 0, -1);
    }
    throw DataExchangeFailure{};
}

namespace {

// The focus moves only after the box is closed. Callers have no return after this call because
// Fail throws.
void FailWithMessage(CDataExchange* pDX, const CString& message)
{
    AfxMessageBox(message, MB_ICONEXCLAMATION);
    pDX->Fail();
}

CString ControlText(CDataExchange* pDX, int nIDC)
{
    CWnd* control = pDX->PrepareEditCtrl(nIDC);
    // A missing control reads as empty text, which a number field refuses and a string field
    // stores.
    return control ? control->GetWindowText() : CString();
}

void SetControlText(CDataExchange* pDX, int nIDC, const CString& text)
{
    if (CWnd* control = pDX->PrepareEditCtrl(nIDC))
        control->SetWindowText(text);
}

// The arguments go through a variable argument list, so their types must fit the format exactly;
// callers cast where needed.
template <typename... Args>
CString Formatted(const char* format, Args... args)
{
    CString text;
    text.Format(format, args...);
    return text;
}

// A whole number of the type's range, the whole text.
template <typename T>
BOOL ParseWhole(const CString& text, T& value)
{
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so an old error would
    // refuse a good number.
    errno = 0;
    const long long parsed = std::strtoll(text, &end, 10);
    // Minus one wraps to the largest value in an unsigned type: for BYTE it is 255, which is above
    // 0.
    const BOOL isUnsigned = T(-1) > T(0);
    const long long low = isUnsigned ? 0 : (long long)(std::numeric_limits<T>::min());
    const long long high = (long long)(std::numeric_limits<T>::max());
    // "12a" stops at the letter, "256" is above the limit of a BYTE, and "-0" is refused for
    // unsigned types although it parses to 0. Empty text would pass as 0, so the caller must
    // refuse it first. On failure the value stays unchanged.
    if (*end != '\0' || errno != 0 || (isUnsigned && text[0] == '-') || parsed < low || parsed > high)
        return FALSE;
    value = T(parsed);
    return TRUE;
}

// A finite number, the whole text.
template <typename T>
BOOL ParseReal(const CString& text, T& value)
{
    char* end = nullptr;
    errno = 0;
    const double parsed = std::strtod(text, &end);
    // strtod also accepts "inf" and "nan", which the last test refuses.
    if (*end != '\0' || errno != 0 || !std::isfinite(parsed))
        return FALSE;
    value = T(parsed);
    return TRUE;
}

// Number fields: loading shows `shown`; saving takes the trimmed text, which
// `parse` must take whole, or the exchange fails with `message`.
template <typename T, typename Parse>
void ExchangeNumber(CDataExchange* pDX, int nIDC, T& value, const CString& shown, const char* message, Parse parse)
{
    if (!pDX->m_bSaveAndValidate) {
        SetControlText(pDX, nIDC, shown);
        return;
    }
    CString text = ControlText(pDX, nIDC);
    text.Trim();
    // The parser writes the variable only on success, so a refused field keeps its old number.
    if (text.IsEmpty() || !parse(text, value))
        FailWithMessage(pDX, message);
}

// The current item of a list box or combo box.
void ExchangeIndex(CDataExchange* pDX, int nIDC, int& index)
{
    // The cast gives nullptr for a missing control as well as for one of another class; either way
    // the index stays as it is.
    CStringListCtrl* list = dynamic_cast<CStringListCtrl*>(pDX->PrepareCtrl(nIDC));
    if (!list)
        return;
    if (pDX->m_bSaveAndValidate)
        index = list->GetCurSel();
    else
        list->SetCurSel(index);
}

// Fails the exchange when a saved value lies outside its range.
template <typename T>
void CheckRange(CDataExchange* pDX, T value, T minVal, T maxVal, const char* kind, const char* format)
{
    // Both bounds are allowed. With 5 to 10, a saved 11 gives "Please enter an integer between 5
    // and 10."
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal))
        return;
    CString bounds;
    bounds.Format(format, minVal, maxVal);
    FailWithMessage(pDX, CString("Please enter ") + kind + " between " + bounds + ".");
}

const char* const kIntegerMessage = "Please enter an integer.";
const char* const kPositiveMessage = "Please enter a positive integer.";
const char* const kRealMessage = "Please enter a number.";

} // namespace

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
    if (pDX->m_bSaveAndValidate)
        value = ControlText(pDX, nIDC);
    else
        SetControlText(pDX, nIDC, value);
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value)
{
    ExchangeNumber(pDX, nIDC, value, Formatted("%d", value), kIntegerMessage, ParseWhole<int>);
}

void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value)
{
    ExchangeNumber(pDX, nIDC, value, Formatted("%u", value), kPositiveMessage, ParseWhole<UINT>);
}

void DDX_Text(CDataExchange* pDX, int nIDC, long& value)
{
    ExchangeNumber(pDX, nIDC, value, Formatted("%ld", value), kIntegerMessage, ParseWhole<long>);
}

void DDX_Text(CDataExchange* pDX, int nIDC, float& value)
{
    // Shows only the digits a float holds reliably, so 0.1f appears as 0.1 and not as 0.100000001.
    ExchangeNumber(pDX, nIDC, value, Formatted("%.*g", FLT_DIG, double(value)), kRealMessage, ParseReal<float>);
}

void DDX_Text(CDataExchange* pDX, int nIDC, double& value)
{
    ExchangeNumber(pDX, nIDC, value, Formatted("%.*g", DBL_DIG, value), kRealMessage, ParseReal<double>);
}

void DDX_Text(CDataExchange* pDX, int nIDC, BYTE& value)
{
    ExchangeNumber(pDX, nIDC, value, Formatted("%u", UINT(value)), "Please enter an integer between 0 and 255.",
                   ParseWhole<BYTE>);
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value)
{
    // The check state is passed as a number, so the third state of a three-state box is kept too.
    CWnd* control = pDX->PrepareCtrl(nIDC);
    if (!control)
        return;
    if (pDX->m_bSaveAndValidate)
        value = int(control->SendMessage(BM_GETCHECK));
    else
        control->SendMessage(BM_SETCHECK, WPARAM(value));
}

// The value is the zero-based position of the chosen button among the radio buttons of the group
// that starts at nIDC, or -1 for none.
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value)
{
    CWnd* first = pDX->PrepareCtrl(nIDC);
    if (!first)
        return;
    const std::vector<CWnd*> siblings = pDX->m_pDlgWnd->GetChildren();
    size_t start = 0;
    while (start < siblings.size() && siblings[start] != first)
        ++start;
    if (pDX->m_bSaveAndValidate)
        value = -1;
    int index = 0;
    for (size_t i = start; i < siblings.size(); ++i) {
        CWnd* button = siblings[i];
        // The first button usually carries WS_GROUP itself, so only a later one ends the group.
        // This is tested before the type, so a control of any kind can end it.
        if (i > start && (button->GetStyle() & WS_GROUP))
            break;
        const DWORD type = button->GetStyle() & BS_TYPEMASK;
        // The class is checked too, because the same style bits mean something else in other
        // controls. Skipped controls take no number: with radio, edit, radio, the second radio is
        // 1.
        if (button->m_hWnd->className != "BUTTON" || (type != BS_RADIOBUTTON && type != BS_AUTORADIOBUTTON))
            continue;
        if (pDX->m_bSaveAndValidate) {
            if (button->SendMessage(BM_GETCHECK) == BST_CHECKED)
                value = index;
        } else {
            // Every button of the group is set, so an old choice is cleared; -1 clears them all.
            button->SendMessage(BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED);
        }
        ++index;
    }
}

void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    ExchangeIndex(pDX, nIDC, index);
}

void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value)
{
    CComboBox* combo = dynamic_cast<CComboBox*>(pDX->PrepareEditCtrl(nIDC));
    if (!combo)
        return;
    if (pDX->m_bSaveAndValidate) {
        value = combo->GetWindowText();
        return;
    }
    // Selecting a list item is tried first; only when none is found is the text set directly.
    if (combo->SelectString(-1, value) == CB_ERR)
        combo->SetWindowText(value);
}

void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    ExchangeIndex(pDX, nIDC, index);
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    // The exchange runs many times but attaches the object only once. Returning here also leaves
    // the last recorded control unchanged.
    if (rControl.m_hWnd)
        return;
    CWnd* control = pDX->PrepareCtrl(nIDC);
    if (control)
        rControl.SubclassWindow(control->m_hWnd);
}

void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars)
{
    if (!pDX->m_bSaveAndValidate) {
        // Loading sets the limit for typing. Saving still checks the length, since text set by the
        // program is not bound by that limit.
        if (CWnd* control = pDX->m_pDlgWnd->GetDlgItem(pDX->m_idLastControl))
            control->SendMessage(EM_LIMITTEXT, WPARAM(nChars));
        return;
    }
    if (value.GetLength() > nChars) {
        CString message;
        message.Format("Please enter no more than %d characters.", nChars);
        FailWithMessage(pDX, message);
    }
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal)
{
    CheckRange(pDX, value, minVal, maxVal, "an integer", "%d and %d");
}

void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal)
{
    CheckRange(pDX, value, minVal, maxVal, "an integer", "%u and %u");
}

void DDV_MinMaxDouble(CDataExchange* pDX, const double& value, double minVal, double maxVal)
{
    // The bounds in the message are shown with up to six significant digits, such as "0.5 and
    // 100".
    CheckRange(pDX, value, minVal, maxVal, "a number", "%g and %g");
}
