// The view's part in the program's model: the program check shown to the
// user, and the model taken from a model code.
#include "view/CQM5LADDERView.h"

#include "document/CLadderStatusPanes.h"
#include "document/CQM5LADDERDoc.h"
#include "document/EditionModelCodes.h"
#include "models/BrandModelCodes.h"

#include "rungstudio_ids.h"

BOOL CQM5LADDERView::CheckProgram()
{
    CQM5LADDERDoc* doc = GetDocument();
    const ProgramCheckResult result = FindCheckRefusal(doc ? doc->m_nModelCode : 0);
    if (result.bPassed)
        return TRUE;
    CString title;
    title.LoadString(result.nTitleId);
    MessageBox(result.strMessage, title, MB_ICONINFORMATION);
    return FALSE;
}

namespace {

CString EditionWord()
{
    CString word;
    word.LoadString(IDS_LADDER_EDITION);
    return word;
}

// Whether a relay of code `relay` can run a program made for `program`:
// the relay must not need what the program lacks, nor lack what it uses.
bool Fits(int relay, int program)
{
    return !((relay & 0x01) && !(program & 0x01)) && !((program & 0x04) && !(relay & 0x04))
        && !((relay & 0x08) && !(program & 0x08)) && !((program & 0x10) && !(relay & 0x10))
        && !((program & 0x20) && !(relay & 0x20));
}

} // namespace

int CQM5LADDERView::SetModelFromCode(int relayCode, BOOL checkOnly)
{
    CQM5LADDERDoc* doc = GetDocument();
    const int programCode = doc ? ModelCodeForEdition(doc->m_nModelIndex) : 0;
    const int found = EditionModelIndex(EditionWord(), relayCode, m_nModelIndex);
    if (found == NO_MODEL)
        return NO_MODEL;
    m_nModelIndex = found;
    // The document takes the model whether or not the program fits it.
    if (!checkOnly && doc) {
        doc->m_nModelIndex = m_nModelIndex;
        doc->m_nModelCode = ModelCodeForEdition(m_nModelIndex);
        if (const CModelInfo* model = doc->ModelAt(m_nModelIndex)) {
            delete doc->SetModelInfo(model->Clone());
            if (CLadderStatusPanes* panes = GetLadderStatusPanes())
                panes->SetStatusText(CLadderStatusPanes::kPaneModel, model->m_strName);
        }
        LayoutPanel(1, 0, 0);
        Invalidate();
    }
    return Fits(relayCode, programCode) ? -1 : 1;
}

void CQM5LADDERView::ShowModelInStatusBar(int modelIndex, int station)
{
    CQM5LADDERDoc* doc = GetDocument();
    if (!doc)
        return;
    doc->m_nModelIndex = modelIndex;
    doc->m_nModelCode = ModelCodeForEdition(modelIndex);
    doc->m_nStationNo = station;
    const CModelInfo* model = doc->ModelAt(modelIndex);
    CLadderStatusPanes* panes = GetLadderStatusPanes();
    if (model && panes)
        panes->SetStatusText(CLadderStatusPanes::kPaneModel, model->m_strName);
}
