#pragma once
// One record of the program's table list, edited by the tabbed table editor
// and saved with the program.
#include "core/CString.h"

class CTreeTableRecord {
public:
    int m_nValue1 = 0;
    CString m_strText1;
    int m_nValue2 = 0;
    int m_nValue3 = 0;
    int m_nValue4 = 0;
    CString m_strText2;
    int m_nValue5 = 0;
    int m_nValue6 = 0;
    int m_nValue7 = 0;
    CString m_strText3;
    int m_nValue8 = 0;
};
