#pragma once
// A marker coil field on its page: list 1233 (none, M, N) and number edit
// 1232, over two record bytes: the family (0 none, 1 M, 2 N) and the number
// (1 to 3F, 0 while the family is none).
#include "dialogs/element/fields/CPageField.h"

#include "core/CString.h"

class CFieldHost;

class CMarkerCoilField : public CPageField {
public:
    explicit CMarkerCoilField(CFieldHost& host);

    void Place(BYTE* family, BYTE* number);
    void Show();

    void Exchange(CDataExchange* pDX) override;
    BOOL OnFieldCommand(int id, int code) override;

    void OnSelchangeMarker();
    void OnChangeMarkerNumber();

    int m_nFamily = 0;
    CString m_strNumber;

private:
    CFieldHost& m_host;
    BYTE* m_pFamily = nullptr;
    BYTE* m_pNumber = nullptr;
};
