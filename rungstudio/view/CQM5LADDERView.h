#pragma once
// The ladder view: the window of a ladder program. It holds the program
// (its CLadderGrid part) and offers the document what it asks of the
// program's window. Painting and editing come with the view's own parts.
#include "document/CLadderViewServices.h"
#include "grid/CLadderGrid.h"

#include "ui/docview/CScrollView.h"

class CQM5LADDERDoc;

class CQM5LADDERView : public CScrollView, public CLadderGrid, public CLadderViewServices {
    DECLARE_DYNCREATE(CQM5LADDERView)
public:
    CQM5LADDERView();
    ~CQM5LADDERView() override;
    CQM5LADDERView(const CQM5LADDERView&) = delete;
    CQM5LADDERView& operator=(const CQM5LADDERView&) = delete;

    CQM5LADDERDoc* GetDocument() const;

    void OnDraw(CDC* pDC) override;
    void OnInitialUpdate() override;

    // The program check of the document's model; shows a refusal in a
    // message box titled with the check's title and returns FALSE.
    BOOL CheckProgram() override;
    CLadderGrid& Program() override { return *this; }
    int SetModelFromCode(int relayCode, BOOL checkOnly) override;
    int CurrentModelIndex() const override { return m_nModelIndex; }
    void ShowModelInStatusBar(int modelIndex, int station) override;
    void RunInitialUpdate() override { OnInitialUpdate(); }

    // Run states read by the file commands and the frames.
    BOOL m_bLinked = FALSE;
    BOOL m_bMonitoring = FALSE;
    BOOL m_bSimulating = FALSE;
    BOOL m_bPanelMode = FALSE;
    // The model index the last model code gave.
    int m_nModelIndex = 0;

    DECLARE_MESSAGE_MAP()
};

// The view the last file command worked on, and the view the relay
// exchanges use; set by every new view.
extern CQM5LADDERView* g_pCurrentView;
extern CQM5LADDERView* g_pMonitorView;
