/*
 * Sets up the document of a program: its command routing, its starting model state and the link to
 * the diagram, which it does not hold itself but looks up in its first view at each call.
 */
#include "document/CTamblePCDoc.h"

#include "diagram/CProgramDiagram.h"
#include "ui/docview/CView.h"

#include "fbd_app_ids.h"
#include "fbd_document_ids.h"

IMPLEMENT_DYNCREATE(CTamblePCDoc, CDocument)

BEGIN_MESSAGE_MAP(CTamblePCDoc, CDocument)
    ON_COMMAND(ID_FILE_SAVE, OnFileSave)
    ON_COMMAND(ID_FILE_SAVE_AS, OnFileSaveAs)
    ON_COMMAND(ID_FILE_CLOSE, OnFileClose)
    ON_UPDATE_COMMAND_UI(ID_FILE_SAVE, OnUpdateFileSave)
    ON_UPDATE_COMMAND_UI(ID_FILE_SAVE_AS, OnUpdateFileSave)
END_MESSAGE_MAP()

CTamblePCDoc::CTamblePCDoc()
    : m_nModelFamily(0), m_bUntitled(TRUE), m_nStationId(1), m_bTypeOk(TRUE), m_dlgMessage(nullptr),
      m_dlgQuery(nullptr), m_nHighModeCounters(0), m_pModel(new CModelType),
      m_pResourceTable(new CResourceTable(CResourceSizes())), m_nModelCount(0), m_nModelIndex(0), m_nModuleCode(8)
{
    ReadModelTable();
    m_strHeader.LoadString(IDS_FILE_HEADER);
}

CTamblePCDoc::~CTamblePCDoc() = default;

CProgramDiagram* CTamblePCDoc::GetProgramDiagram() const
{
    // Only the first view is looked at; the cast gives nullptr when that view is of a class other
    // than CProgramDiagram.
    POSITION position = GetFirstViewPosition();
    return position ? dynamic_cast<CProgramDiagram*>(GetNextView(position)) : nullptr;
}
