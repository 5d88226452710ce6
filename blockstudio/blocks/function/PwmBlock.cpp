// The PWM output block: its stage tables, and the running stage it shows on
// screen while the diagram runs and on paper while it is on.
#include "blocks/BlockTypes.h"
#include "blocks/function/CPWM.h"
#include "diagram/CProgramDiagram.h"
#include "blocks/SummaryLines.h"

#include "fbd_resource_ids.h"

#include <algorithm>
#include <iterator>

IMPLEMENT_SERIAL(CPWM, CItemBase, 1)

namespace {

const SymbolSet kPulseWidthSymbols{IDB_PWM, IDB_PWM_SIM, IDB_PWM_MON};
const SymbolSet kPulseTrainSymbols{IDB_PTO, IDB_PTO_SIM, IDB_PTO_MON};

} // namespace

// A new block has eight stages of period 1 and width 0, all constants. Its
// constructor writes the HMI code (10), not the block's: the factories and
// the file reader set 11.
CPWM::CPWM()
    : m_nWidth{}, m_nPeriod{}, m_nWidthSource{}, m_nPeriodSource{}, m_nCurPeriod(0),
      m_nCurWidth(0), m_nStage(0), m_nKind(kPulseWidthKind), m_nOption(1), m_nOption2(0)
{
    m_nType = BlockType::Hmi;
    std::fill(std::begin(m_nPeriod), std::end(m_nPeriod), 1);
}

// The running values and the stage stay with the original.
CItemBase* CPWM::Clone() const
{
    CPWM* copy = NewCopy<CPWM>();
    std::copy(std::begin(m_nWidth), std::end(m_nWidth), copy->m_nWidth);
    std::copy(std::begin(m_nPeriod), std::end(m_nPeriod), copy->m_nPeriod);
    std::copy(std::begin(m_nWidthSource), std::end(m_nWidthSource), copy->m_nWidthSource);
    std::copy(std::begin(m_nPeriodSource), std::end(m_nPeriodSource), copy->m_nPeriodSource);
    copy->m_nKind = m_nKind;
    copy->m_nOption = m_nOption;
    copy->m_nOption2 = m_nOption2;
    return copy;
}

UINT CPWM::SymbolId() const
{
    const SymbolSet& set = m_nKind == kPulseWidthKind ? kPulseWidthSymbols : kPulseTrainSymbols;
    return GetSymbolOfState(set, GetPrintSymbolState());
}

// The running stage with its period and width; a pulse train shows its
// pulse counts instead.
CString CPWM::RunningText() const
{
    CString text;
    if (m_nKind == kPulseWidthKind) {
        text.Format("%s%d\n%s%d %s%d", LoadCaption(IDS_PWM_OUTPUT).c_str(), m_nStage + 1, "T:",
                    m_nCurPeriod, "t:", m_nCurWidth);
    } else {
        text.Format("%s%d \r\n%s%d", "PN:", m_nCurWidth, "PF:", m_nCurPeriod);
    }
    return text;
}

// The stage and, for a stage of the tables, its period and width.
CString CPWM::StageText() const
{
    CString text;
    text.Format("%s%d\n", LoadCaption(IDS_PWM_MODE).c_str(), m_nStage + 1);
    if (m_nStage >= 0 && m_nStage < kStages)
        text.AppendFormat("%s%d %s%d", "T:", m_nPeriod[m_nStage], "t:", m_nWidth[m_nStage]);
    return text;
}

// Only the pulse-width output keeps its running text in the third text; the
// pulse train's is shown and forgotten.
void CPWM::Draw(CDC* dc, int originX, int originY, int scrollX, int scrollY, float zoom,
                const CProgramDiagram& diagram)
{
    CString shown;
    if (diagram.m_bRunDisplay) {
        shown = RunningText();
        if (m_nKind == kPulseWidthKind)
            m_strExtra = shown;
    }
    BlockLook look{SymbolId(), shown};
    look.textInBlue = false;
    DrawLook(dc, originX, originY, scrollX, scrollY, zoom, look, diagram);
}

void CPWM::Print(CDC* dc, int originX, int originY, int scrollX, int scrollY, float zoom,
                 const CProgramDiagram& diagram)
{
    CString shown;
    if (m_nValue != 0) {
        m_strExtra = StageText();
        shown = m_strExtra;
    }
    BlockLook look{SymbolId(), shown};
    look.textInBlue = false;
    PrintLook(dc, originX, originY, scrollX, scrollY, zoom, look, diagram);
}
