/*
 * Opens each document in a frame of its own, either as a new one or from a path. OpenDocumentFile
 * creates document and frame together, fills the document, and only then runs the initial update,
 * so that this update finds the contents in place.
 */
#include "ui/docview/CMultiDocTemplate.h"
#include "ui/docview/CDocument.h"
#include "ui/docview/CFrameWnd.h"

IMPLEMENT_DYNAMIC(CMultiDocTemplate, CDocTemplate)

CMultiDocTemplate::CMultiDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                                     CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass)
{
    m_menuShared.LoadMenu(nIDResource);
}

void CMultiDocTemplate::SetDefaultTitle(CDocument* pDocument)
{
    CString title;
    // With two untitled documents so far and the name "Sheet", the title is "Sheet3"; without a
    // name it is a plain "Untitled".
    if (GetDocString(title, docName))
        title.AppendFormat("%u", m_nUntitledCount + 1);
    else
        title = "Untitled";
    pDocument->SetTitle(title);
}

CDocument* CMultiDocTemplate::OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible)
{
    CFrameWnd* frame = nullptr;
    CDocument* document = CreateDocumentAndFrame(frame);
    if (!document)
        return nullptr;
    // On failure the frame goes, its view with it, and the document with
    // its last view.
    if (!lpszPathName) {
        SetDefaultTitle(document);
        if (!document->OnNewDocument()) {
            frame->DestroyWindow();
            return nullptr;
        }
        // Counted only after success, so a new document that fails leaves its number to the next
        // one.
        ++m_nUntitledCount;
    } else {
        if (!document->OnOpenDocument(lpszPathName)) {
            frame->DestroyWindow();
            return nullptr;
        }
        document->SetPathName(lpszPathName);
    }
    InitialUpdateFrame(frame, document, bMakeVisible);
    return document;
}
