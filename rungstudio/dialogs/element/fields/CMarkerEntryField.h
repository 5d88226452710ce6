#pragma once
// The add/subtract and multiply/divide pages' second way to the marker
// bytes: list 1229 (M, N) and edit 1230. A number typed into 1230 is
// checked as a register number of the kind whose entry follows the list's
// selection in the operand kind lists, and written as the marker's number.
// On the multiply/divide page choosing in the list also writes the family
// and number 1; on the add/subtract page the list writes nothing. Neither
// is filled when an element is shown.
#include "dialogs/element/fields/CPageField.h"

#include "core/CString.h"

class CFieldHost;

class CMarkerEntryField : public CPageField {
public:
    enum class ListChoice { Writes, WritesNothing };

    CMarkerEntryField(CFieldHost& host, ListChoice choice);

    void Place(BYTE* family, BYTE* number);

    void Exchange(CDataExchange* pDX) override;
    BOOL OnFieldCommand(int id, int code) override;

    int m_nFamily = -1;
    CString m_strNumber;

private:
    void OnSelchangeList();
    void OnChangeNumber();

    CFieldHost& m_host;
    const ListChoice m_choice;
    BYTE* m_pFamily = nullptr;
    BYTE* m_pNumber = nullptr;
};
