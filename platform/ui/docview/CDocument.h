#pragma once
// A document: the data of one open file, its path and title, whether it
// changed since it was saved, and the views showing it. Reading and writing
// go through Serialize with an archive; a save writes a temporary file and
// replaces the old one only when everything was written.
#include "core/CString.h"
#include "ui/CCmdTarget.h"
#include "ui/CCmdUI.h"
#include "ui/detail/PositionList.h"

class CArchive;
class CDocTemplate;
class CException;
class CFrameWnd;
class CView;

class CDocument : public CCmdTarget {
    DECLARE_DYNAMIC(CDocument)
public:
    CDocument();
    ~CDocument() override;

    const CString& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(LPCTSTR lpszTitle);
    const CString& GetPathName() const { return m_strPathName; }
    // Sets the path and, from its last component, the title; with bAddToMRU
    // the path enters the recent-file list.
    virtual void SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU = TRUE);
    virtual BOOL IsModified() { return m_bModified; }
    virtual void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified; }
    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

    // Views.
    void AddView(CView* pView);
    void RemoveView(CView* pView);
    POSITION GetFirstViewPosition() const { return m_viewList.GetHeadPosition(); }
    CView* GetNextView(POSITION& rPosition) const { return m_viewList.GetNext(rPosition); }
    void UpdateAllViews(CView* pSender, LPARAM lHint = 0, CObject* pHint = nullptr);

    // Life cycle.
    virtual BOOL OnNewDocument();
    virtual BOOL OnOpenDocument(LPCTSTR lpszPathName);
    virtual BOOL OnSaveDocument(LPCTSTR lpszPathName);
    // Closes every frame showing the document, then the document itself.
    virtual void OnCloseDocument();
    virtual void DeleteContents();
    // Asks to save a modified document: TRUE to go on (saved or not wanted),
    // FALSE when the user cancelled or the save failed.
    virtual BOOL SaveModified();
    virtual BOOL CanCloseFrame(CFrameWnd* pFrame);
    virtual void PreCloseFrame(CFrameWnd* pFrame);
    // Saves to the path, or asks for one (Save As) when it is null; with
    // bReplace the document takes the new path.
    virtual BOOL DoSave(LPCTSTR lpszPathName, BOOL bReplace = TRUE);
    virtual BOOL DoFileSave();
    virtual void ReportSaveLoadException(LPCTSTR lpszPathName, const CException* e, BOOL bSaving);

    BOOL m_bAutoDelete = TRUE;

    void OnFileSave();
    void OnFileSaveAs();
    void OnFileClose();

protected:
    CString m_strTitle;
    CString m_strPathName;
    CDocTemplate* m_pDocTemplate = nullptr;
    BOOL m_bModified = FALSE;

private:
    friend class CDocTemplate;
    BOOL m_bClosing = FALSE;
    void UpdateFrameCounts();
    PositionList<CView> m_viewList;

    DECLARE_MESSAGE_MAP()
};
