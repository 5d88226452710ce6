/*
 * Builds documents and frames from runtime classes and keeps the list of documents made this way.
 * CreateDocumentAndFrame makes the document first, then the frame, whose context carries the view
 * class and the document into window creation. A listed document points back to its template, so
 * list and pointer are changed together.
 */
#include "ui/docview/CDocTemplate.h"
#include "ui/Afx.h"
#include "ui/docview/CCreateContext.h"
#include "ui/docview/CDocument.h"
#include "ui/docview/CFrameWnd.h"

IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)

CDocTemplate::CDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                           CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource), m_pDocClass(pDocClass), m_pFrameClass(pFrameClass), m_pViewClass(pViewClass)
{
    LoadTemplate();
}

CDocTemplate::~CDocTemplate()
{
    // A document that outlives the template would otherwise call RemoveDocument on it from its own
    // destructor.
    for (CDocument* document : std::vector<CDocument*>(m_docList.Items()))
        document->m_pDocTemplate = nullptr;
}

void CDocTemplate::LoadTemplate()
{
    m_strDocStrings.LoadString(m_nIDResource);
}

BOOL CDocTemplate::GetDocString(CString& rString, DocStringIndex index) const
{
    // With the text A\nB\n\nD, index 1 starts at 2, ends at 3 and gives B; index 2 starts and ends
    // at 4 and is empty, so FALSE; index 3 has no closing break and takes the rest, D; index 4
    // finds no further break and clears the result.
    int start = 0;
    for (int part = 0; part < int(index); ++part) {
        const int lineBreak = m_strDocStrings.Find('\n', start);
        if (lineBreak < 0) {
            rString.Empty();
            return FALSE;
        }
        start = lineBreak + 1;
    }
    const int end = m_strDocStrings.Find('\n', start);
    rString = end < 0 ? m_strDocStrings.Mid(start) : m_strDocStrings.Mid(start, end - start);
    return !rString.IsEmpty();
}

CDocument* CDocTemplate::CreateNewDocument()
{
    CObject* object = m_pDocClass ? m_pDocClass->CreateObject() : nullptr;
    CDocument* document = dynamic_cast<CDocument*>(object);
    if (!document) {
        // Reached without a class, after a failed creation or with an object of another type;
        // deleting null does nothing.
        delete object;
        return nullptr;
    }
    AddDocument(document);
    return document;
}

CDocument* CDocTemplate::CreateDocumentAndFrame(CFrameWnd*& frame)
{
    frame = nullptr;
    CDocument* document = CreateNewDocument();
    if (!document) {
        AfxMessageBox("Failed to create empty document.", MB_ICONEXCLAMATION);
        return nullptr;
    }
    // The document must outlive a frame that fails half-way.
    const BOOL autoDelete = document->m_bAutoDelete;
    // Were the flag left on, the last view leaving with a failed frame would make RemoveView close
    // and delete the document, and the delete below would be a second one.
    document->m_bAutoDelete = FALSE;
    frame = CreateNewFrame(document, nullptr);
    document->m_bAutoDelete = autoDelete;
    if (!frame) {
        AfxMessageBox("Failed to create empty document.", MB_ICONEXCLAMATION);
        delete document;
        return nullptr;
    }
    return document;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther)
{
    CCreateContext context;
    context.m_pCurrentFrame = pOther;
    context.m_pCurrentDoc = pDoc;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pNewDocTemplate = this;
    CObject* object = m_pFrameClass ? m_pFrameClass->CreateObject() : nullptr;
    CFrameWnd* frame = dynamic_cast<CFrameWnd*>(object);
    if (!frame) {
        delete object;
        return nullptr;
    }
    // A frame whose window came up and went again has deleted itself.
    if (!frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context))
        return nullptr;
    return frame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible)
{
    pFrame->InitialUpdateFrame(pDoc, bMakeVisible);
}

void CDocTemplate::AddDocument(CDocument* pDoc)
{
    m_docList.Add(pDoc);
    pDoc->m_pDocTemplate = this;
}

void CDocTemplate::RemoveDocument(CDocument* pDoc)
{
    m_docList.Remove(pDoc);
    if (pDoc->m_pDocTemplate == this)
        pDoc->m_pDocTemplate = nullptr;
}

BOOL CDocTemplate::SaveAllModified()
{
    for (CDocument* document : std::vector<CDocument*>(m_docList.Items())) {
        if (m_docList.Contains(document) && !document->SaveModified())
            return FALSE;
    }
    return TRUE;
}

void CDocTemplate::CloseAllDocuments(BOOL)
{
    // Closing can delete the document, whose destructor takes it off m_docList, so the loop walks
    // a copy and skips entries that have left meanwhile.
    for (CDocument* document : std::vector<CDocument*>(m_docList.Items())) {
        if (m_docList.Contains(document))
            document->OnCloseDocument();
    }
}
