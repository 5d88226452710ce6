#pragma once
// A document template: which document, frame and view classes make up one
// kind of document, its descriptor string (resource id of the template),
// and the documents of that kind now open.
//
// The descriptor has seven parts separated by "\n": window title, document
// name (base of "Untitled1"...), name for File New, filter name, filter
// extension, registry file type id and name.
#include "core/CString.h"
#include "ui/CCmdTarget.h"
#include "ui/detail/PositionList.h"

class CDocument;
class CFrameWnd;

class CDocTemplate : public CCmdTarget {
    DECLARE_DYNAMIC(CDocTemplate)
public:
    enum DocStringIndex {
        windowTitle,
        docName,
        fileNewName,
        filterName,
        filterExt,
        regFileTypeId,
        regFileTypeName,
    };

    CDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass, CRuntimeClass* pViewClass);
    ~CDocTemplate() override;

    // Reads the descriptor string from the current resource library.
    virtual void LoadTemplate();
    // FALSE when that part is empty.
    virtual BOOL GetDocString(CString& rString, DocStringIndex index) const;
    UINT GetResourceID() const { return m_nIDResource; }

    virtual CDocument* CreateNewDocument();
    // A new document with its frame (and view); nullptr when either could
    // not be made, which is reported.
    CDocument* CreateDocumentAndFrame(CFrameWnd*& frame);
    // A frame (with its view) for the document; nullptr on failure.
    virtual CFrameWnd* CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther);
    virtual void InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible = TRUE);
    // A new document (lpszPathName nullptr) or the file opened into a new
    // document with its frame and view; nullptr when that failed (the
    // failure was reported).
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible = TRUE) = 0;
    virtual void SetDefaultTitle(CDocument* pDocument) = 0;

    virtual void AddDocument(CDocument* pDoc);
    virtual void RemoveDocument(CDocument* pDoc);
    POSITION GetFirstDocPosition() const { return m_docList.GetHeadPosition(); }
    CDocument* GetNextDoc(POSITION& rPos) const { return m_docList.GetNext(rPos); }
    int GetDocumentCount() const { return m_docList.GetCount(); }
    // Asks each modified document; FALSE when the user cancelled one.
    BOOL SaveAllModified();
    void CloseAllDocuments(BOOL bEndSession);

protected:
    UINT m_nIDResource;
    CRuntimeClass* m_pDocClass;
    CRuntimeClass* m_pFrameClass;
    CRuntimeClass* m_pViewClass;
    CString m_strDocStrings;
    PositionList<CDocument> m_docList;
};
