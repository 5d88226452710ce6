#pragma once
// The document of an FBD program. For now it is an empty program: it opens
// and is named by its file but reads and writes nothing, so saving is
// refused rather than overwriting a program file with an empty one.
#include "core/Types.h"
#include "ui/CDocument.h"

class CTamblePCDoc : public CDocument {
    DECLARE_DYNCREATE(CTamblePCDoc)
public:
    CTamblePCDoc();

    // Asks whether to save a modified program, then closes it; a Cancel sets
    // bCancelled and leaves the program open. An unmodified program closes
    // at once.
    void SaveModifiedAndClose(BYTE& bCancelled);

    BOOL OnSaveDocument(LPCTSTR lpszPathName) override;

protected:
    void OnUpdateFileSave(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()
};
