#pragma once
// What the ladder application keeps across programs and the document
// reads: whether a program has been made in this run, and the model chosen
// in the last Select Model dialog.
#include "core/CString.h"
#include "core/Types.h"

class CLadderAppState {
public:
    virtual ~CLadderAppState() = default;

    BOOL m_bProgramCreated = FALSE;
    int m_nModelIndex = 0;
    int m_nExpansionCount = 0;
    CString m_strModelName;
};

// The running application's state; null while there is no ladder
// application.
CLadderAppState* GetLadderAppState();
