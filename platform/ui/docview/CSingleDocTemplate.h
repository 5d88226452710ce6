#pragma once
// The template of a single-document program: one document, one frame and
// one view for the whole run. File New and every opening reuse them; the
// first frame made becomes the program's main window.
#include "ui/docview/CDocTemplate.h"

class CSingleDocTemplate : public CDocTemplate {
    DECLARE_DYNAMIC(CSingleDocTemplate)
public:
    CSingleDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                       CRuntimeClass* pViewClass);

    CDocument* OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible = TRUE) override;
    void SetDefaultTitle(CDocument* pDocument) override;

private:
    // The one document with its frame, made on first use; nullptr when that failed.
    CDocument* TakeDocument(CFrameWnd*& frame);
    CFrameWnd* FrameOf(CDocument* document) const;
};
