/*
 * Opens documents for a program that keeps one document at a time. OpenDocumentFile takes the
 * existing document, or has one made with its frame, then either renews it empty or loads a file
 * into it, and last runs the frame's initial update.
 */
#include "ui/docview/CSingleDocTemplate.h"
#include "ui/docview/CDocument.h"
#include "ui/docview/CFrameWnd.h"
#include "ui/docview/CView.h"
#include "ui/docview/CWinApp.h"

IMPLEMENT_DYNAMIC(CSingleDocTemplate, CDocTemplate)

CSingleDocTemplate::CSingleDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                                       CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass)
{
}

void CSingleDocTemplate::SetDefaultTitle(CDocument* pDocument)
{
    CString title;
    if (!GetDocString(title, docName))
        title = "Untitled";
    pDocument->SetTitle(title);
}

CFrameWnd* CSingleDocTemplate::FrameOf(CDocument* document) const
{
    POSITION pos = document->GetFirstViewPosition();
    CView* view = pos ? document->GetNextView(pos) : nullptr;
    return view ? view->GetParentFrame() : nullptr;
}

// The frame of a reused document is found through its first view, so frame comes back null when
// the document has no view.
CDocument* CSingleDocTemplate::TakeDocument(CFrameWnd*& frame)
{
    POSITION pos = GetFirstDocPosition();
    if (pos) {
        CDocument* document = GetNextDoc(pos);
        frame = FrameOf(document);
        return document;
    }
    CDocument* document = CreateDocumentAndFrame(frame);
    if (!document)
        return nullptr;
    CWinApp* app = AfxGetApp();
    // A main window set earlier is kept.
    if (app && !app->m_pMainWnd)
        app->m_pMainWnd = frame;
    return document;
}

// The one document is renewed in place and its frame shown again.
CDocument* CSingleDocTemplate::OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible)
{
    CFrameWnd* frame = nullptr;
    CDocument* document = TakeDocument(frame);
    if (!document)
        return nullptr;
    if (!lpszPathName) {
        // The title is set first, so an OnNewDocument override can replace it.
        SetDefaultTitle(document);
        if (!document->OnNewDocument())
            return nullptr;
    } else {
        if (!document->OnOpenDocument(lpszPathName))
            return nullptr;
        // Reached only after a successful load, so this line does not give the document the path
        // of a file that failed to open.
        document->SetPathName(lpszPathName);
    }
    if (frame)
        InitialUpdateFrame(frame, document, bMakeVisible);
    return document;
}
