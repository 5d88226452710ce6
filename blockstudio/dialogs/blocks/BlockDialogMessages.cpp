/*
 * Builds and shows the refusals of the block dialogs. A dialog tests its number with
 * IsNumberOfAnother, words the refusal with NumberInUseText and passes it to RefuseNumber.
 */
#include "dialogs/blocks/BlockDialogMessages.h"

#include "dialogs/blocks/CHexNumberEntry.h"
#include "models/COperandFamily.h"

#include "dialogs/CMessageDlg.h"

#include "fbd_block_dialog_ids.h"

void ShowBlockMessage(const CString& text)
{
    CMessageDlg message(nullptr);
    message.m_strText = text;
    message.DoModal();
}

void ShowBlockMessage(UINT nIDText)
{
    CString text;
    text.LoadString(nIDText);
    ShowBlockMessage(text);
}

CString NumberInUseText(const char* prefix, int number)
{
    CString format, digits, text;
    format.LoadString(IDS_NUMBER_IN_USE);
    // Number 10 becomes "0A", matching the two-digit form of the number edits.
    digits.Format("%.2X", unsigned(number));
    text.Format(format, static_cast<const char*>(digits));
    return CString(prefix) + text;
}

bool IsNumberOfAnother(const COperandFamily& family, int number, int openingNumber)
{
    // A block's own number may be marked as taken by the block itself, so keeping it is not a
    // clash.
    return number != openingNumber && family.IsUsed(number);
}

void RefuseNumber(CDialog* pDialog, const CHexNumberEntry& entry, const CString& message)
{
    ShowBlockMessage(message);
    entry.FocusAll(pDialog);
}
