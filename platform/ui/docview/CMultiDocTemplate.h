#pragma once
// The template of a multiple-document program: every document opens in a
// child frame of its own, and the main frame shows the template's menu (of
// the template's id) while one of its child frames is active.
#include "ui/CMenu.h"
#include "ui/docview/CDocTemplate.h"

class CMultiDocTemplate : public CDocTemplate {
    DECLARE_DYNAMIC(CMultiDocTemplate)
public:
    CMultiDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                      CRuntimeClass* pViewClass);

    CDocument* OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible = TRUE) override;
    void SetDefaultTitle(CDocument* pDocument) override;

    // The menu of the template's documents; nullptr when the resource
    // library has none of the template's id.
    CMenu* GetSharedMenu() { return m_menuShared.GetSafeHmenu() ? &m_menuShared : nullptr; }

private:
    UINT m_nUntitledCount = 0;
    CMenu m_menuShared;
};
