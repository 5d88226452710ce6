/*
 * Edits one analog operand through two masked edits, one for a scale in hundredths and one for a
 * time in tenths, and shows the one that fits the element's mode. A change reads the dialog, turns
 * the text into an integer and writes it at once as an analog constant when it is in range;
 * otherwise the text is rebuilt from the stored bytes. Both edits write the same record bytes, and
 * their text members are set to bare digits without a point.
 */
#include "dialogs/element/fields/CRampTimeField.h"
#include "dialogs/element/PageLists.h"
#include "dialogs/element/fields/CFieldHost.h"

#include "operands/AnalogOperand.h"
#include "protocol/HexDigits.h"

#include "ui/CDialog.h"
#include "ui/DDX.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

const char kScaleMask[] = "##.##";
const char kTimeMask[] = "####.#";
const int kScaleHighest = 1000;
const int kTimeLowest = 1;
const int kTimeHighest = 32767;

int DigitsValue(const CString& digits)
{
    int value = 0;
    // A character without a digit value counts as 0 but still takes a decimal place.
    for (int i = 0; i < digits.GetLength(); ++i)
        value = value * 10 + std::max(HexDigitValue(digits[i]), 0);
    return value;
}

CString PaddedLeft(CString text, int length)
{
    while (text.GetLength() < length)
        text.Insert(0, '0');
    return text;
}

} // namespace

int ScaleHundredths(CString text)
{
    const int point = text.Find('.');
    // With a point the missing digits are filled on the right: "05.2" becomes "0520".
    if (point >= 0) {
        text.Delete(point);
        if (text.GetLength() == 2)
            text += "00";
        else if (text.GetLength() == 3)
            text += "0";
    } else if (text.GetLength() == 1) {
        text = "0" + text + "00";
    } else if (text.GetLength() == 2) {
        text += "00";
    }
    // Three digits without a point get their zero in front: "525" is 5.25.
    return DigitsValue(PaddedLeft(text, 4));
}

int RampTimeTenths(CString text)
{
    // After the deletion this still tells how many digits stood before the point, so equality with
    // the new length means that no tenths followed.
    const int point = text.Find('.', 1);
    if (point > 0)
        text.Delete(point);
    // No tenths typed yet ("12", "0012."): the whole seconds, not tenths.
    if (point < 0 || point == text.GetLength())
        text += "0";
    return DigitsValue(PaddedLeft(text, 5));
}

CString RampTimeLiveText(float value, int mode)
{
    // The fraction is cut, not rounded: 12.59 shows as "0012.5" outside mode 1.
    const double whole = std::floor(value);
    const double part = value - whole;
    CString text;
    if (mode == 1) {
        text.Format("%.2d.%.2d", int(whole), int(std::floor(part * 100)));
        if (text.GetLength() == 5)
            text.Insert(0, ' ');
    } else {
        text.Format("%.4d.%.1d", int(whole), int(std::floor(part * 10)));
    }
    return text;
}

CRampTimeField::CRampTimeField(CFieldHost& host, int slot, Ids ids, int timeEditId)
    : CAnalogOperandFieldBase(host, slot, ids, Offer::ShowOne), m_nTimeEditId(timeEditId)
{
}

void CRampTimeField::Init()
{
    m_editScale.m_rule.SetMask(kScaleMask);
    m_editTime.m_rule.SetMask(kTimeMask);
}

void CRampTimeField::Exchange(CDataExchange* pDX)
{
    CAnalogOperandFieldBase::Exchange(pDX);
    // Attached once; later exchanges find the window handle set and only move the text.
    if (!m_editTime.m_hWnd)
        DDX_Control(pDX, m_nTimeEditId, m_editTime);
    DDX_Text(pDX, m_nTimeEditId, m_strTime);
}

BOOL CRampTimeField::OnFieldCommand(int id, int code)
{
    if (id == m_nTimeEditId && code == EN_CHANGE) {
        OnChangeRampTime();
        return TRUE;
    }
    return CAnalogOperandFieldBase::OnFieldCommand(id, code);
}

// Show comes first so that the mode decides last which edit appears. A register hides both edits
// and sets both texts to zeros; the constant 125 becomes "0125" for the scale and "00125" for the
// time.
void CRampTimeField::ShowInMode(int mode)
{
    Show();
    const OperandField field = Bytes();
    const bool constant = IsAnalogConstant(field);
    const int value = constant ? AnalogConstantValue(field) : 0;
    m_strValue = FormattedNumber(value < 0 ? "%.5d" : "%.4d", value);
    m_strTime = FormattedNumber("%.5d", value);
    CDialog& dialog = m_host.FieldDialog();
    for (auto [id, shown] : {std::pair{m_ids.valueEdit, constant && mode == 1},
                             std::pair{m_nTimeEditId, constant && mode != 1}})
        if (CWnd* edit = dialog.GetDlgItem(id)) {
            edit->ShowWindow(shown ? SW_SHOW : SW_HIDE);
            edit->EnableWindow(shown && !m_host.IsProgramRunning());
        }
}

int CRampTimeField::StoredConstant() const
{
    const OperandField field = Bytes();
    return IsAnalogConstant(field) ? AnalogConstantValue(field) : 0;
}

void CRampTimeField::OnChangeValue()
{
    m_host.FieldDialog().UpdateData(TRUE);
    const int value = ScaleHundredths(m_strValue);
    int start = 0, end = 0;
    m_editScale.GetSel(start, end);
    if (value >= 0 && value <= kScaleHighest) {
        Write(AnalogConstant(value));
        // The edit is not rewritten after an accepted text, so the caret stays where the user has
        // it.
        m_strValue = FormattedNumber("%.4d", value);
        return;
    }
    // Typing 1 over the first digit of "05.25" gives 1525 with the caret at 1, which is stored as
    // 1000. The same number reached with the caret elsewhere is refused.
    if (value > kScaleHighest && value < 2 * kScaleHighest && start == 1)
        Write(AnalogConstant(kScaleHighest));
    m_strValue = FormattedNumber("%.4d", StoredConstant());
    m_host.ShowData();
}

void CRampTimeField::OnChangeRampTime()
{
    // The edit must be read afresh: the member may hold bare digits, and RampTimeTenths would take
    // "00125" for whole seconds and give 1250.
    m_host.FieldDialog().UpdateData(TRUE);
    const int value = RampTimeTenths(m_strTime);
    if (value >= kTimeLowest && value <= kTimeHighest) {
        Write(AnalogConstant(value));
        m_strTime = FormattedNumber("%.5d", value);
        return;
    }
    m_strTime = FormattedNumber("%.5d", StoredConstant());
    m_host.ShowData();
}
