/*
 * Takes the constant of an analog operand field as it is typed: a change reads the edit, turns its
 * text into a number and either stores that as record bytes or brings the old text back, then
 * shows the data again.
 */
#include "dialogs/element/fields/CPidParameterField.h"
#include "dialogs/element/fields/CFieldHost.h"

#include "grid/PidRecord.h"
#include "operands/AnalogOperand.h"

#include "ui/CDialog.h"

#include <cctype>
#include <cstdlib>

namespace {

const char kConstantMask[] = "#####";
const int kConstantDigits = 5;

// The number typed: the first point dropped, read as a decimal number;
// -1 when a character is no digit.
int TypedNumber(CString text)
{
    // The point is dropped, not scaled: "12.5" reads as 125.
    const int point = text.Find('.');
    if (point >= 0)
        text.Delete(point);
    if (text.GetLength() > kConstantDigits)
        return -1;
    for (int i = 0; i < text.GetLength(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return -1;
    // An empty text gets here too and gives 0, not -1.
    return std::atoi(text);
}

} // namespace

CPidParameterField::CPidParameterField(CFieldHost& host, int slot, Ids ids)
    : CAnalogOperandFieldBase(host, slot, ids, Offer::ShowOne), m_editValue(kConstantMask)
{
}

void CPidParameterField::OnChangeValue()
{
    // Kept before UpdateData, which overwrites m_strValue.
    const CString previous = m_strValue;
    m_host.FieldDialog().UpdateData(TRUE);
    const int value = TypedNumber(m_strValue);
    if (value < 0 || value > kPidParameterHigh)
        m_strValue = previous;
    else if (IsAnalogConstant(Bytes()))
        Write(PidParameterConstant(value));
    m_host.ShowData();
}
