// The ladder view's life: what a new view starts from, the reset of File
// New, and the end of the view.
#include "view/CQM5LADDERView.h"

#include "document/CQM5LADDERDoc.h"
#include "view/LadderProgramWide.h"
#include "view/commands/EditingMessageMap.h"
#include "view/commands/ViewCommandMessageMap.h"
#include "view/find/FindMessageMap.h"
#include "view/toolwindows/OperandListMessageMap.h"
#include "view/toolwindows/ToolWindowMessageMap.h"
#include "view/panel/PanelGlyphs.h"
#include "view/printing/PrintMessageMap.h"

#include "gdi/ScreenCaps.h"
#include "link/CLinkPort.h"
#include "rungstudio_hmi_ids.h"
#include "rungstudio_ids.h"
#include "rungstudio_link_ids.h"
#include "rungstudio_sim_tool_ids.h"
#include "rungstudio_tools_ids.h"
#include "rungstudio_transfer_ids.h"

#include <cstring>

IMPLEMENT_DYNCREATE(CQM5LADDERView, CScrollView)

BEGIN_MESSAGE_MAP(CQM5LADDERView, CScrollView)
    ON_WM_ERASEBKGND()
    ON_COMMAND(ID_LADDER_LINK_COM_PORT, OnLinkComPort)
    ON_COMMAND(ID_LADDER_OPTION_MASK, OnOptionMask)
    ON_COMMAND(ID_LADDER_MODULE_LANGUAGE, OnModuleLanguage)
    ON_UPDATE_COMMAND_UI(ID_LADDER_MODULE_LANGUAGE, OnUpdateModuleLanguage)
    ON_COMMAND(ID_LADDER_SYSTEM_SETTINGS, OnSystemSettings)
    ON_UPDATE_COMMAND_UI(ID_LADDER_SYSTEM_SETTINGS, OnUpdateMonitorLocked)
    ON_COMMAND(ID_LADDER_SET_RTC, OnSetRtc)
    ON_COMMAND(ID_LADDER_PASSWORD, OnPassword)
    ON_UPDATE_COMMAND_UI(ID_LADDER_PASSWORD, OnUpdatePassword)
    ON_COMMAND(ID_LADDER_WRITE, OnWrite)
    ON_COMMAND(ID_LADDER_READ, OnRead)
    ON_UPDATE_COMMAND_UI(ID_LADDER_WRITE, OnUpdateTransfer)
    ON_UPDATE_COMMAND_UI(ID_LADDER_READ, OnUpdateTransfer)
    ON_COMMAND(ID_LADDER_COMPARE, CompareWithRelay)
    ON_COMMAND(ID_LADDER_MONITOR, OnMonitor)
    ON_UPDATE_COMMAND_UI(ID_LADDER_MONITOR, OnUpdateMonitor)
    // The mouse over the grid, the tools, the block marks, undo and redo.
    EDITING_MESSAGE_ENTRIES
    // Panel and grid, the display choices, the model, the layouts, the row
    // clipboard, the run's pause and the relay's error state.
    VIEW_COMMAND_ENTRIES
    ON_COMMAND(ID_LADDER_SIMULATOR, OnSimulator)
    ON_COMMAND(ID_LADDER_SIMULATOR_MENU, OnSimulator)
    // Run, Stop and Quit.
    ON_COMMAND(ID_LADDER_RUN, OnRun)
    ON_COMMAND(ID_LADDER_STOP, OnStop)
    ON_COMMAND(ID_LADDER_QUIT, OnQuit)
    ON_UPDATE_COMMAND_UI(ID_LADDER_RUN, OnUpdateRun)
    ON_UPDATE_COMMAND_UI(ID_LADDER_STOP, OnUpdateStop)
    ON_UPDATE_COMMAND_UI(ID_LADDER_SIMULATOR, OnUpdateSimulator)
    ON_UPDATE_COMMAND_UI(ID_LADDER_SIMULATOR_MENU, OnUpdateSimulator)
    TOOL_WINDOW_ENTRIES
    ON_COMMAND(ID_LADDER_DATA_REG_LIST, OnDataRegList)
    ON_UPDATE_COMMAND_UI(ID_LADDER_DATA_REG_LIST, OnUpdateMonitorLocked)
    ON_COMMAND(ID_LADDER_TABLE_EDITOR, OnTableEditor)
    ON_UPDATE_COMMAND_UI(ID_LADDER_TABLE_EDITOR, OnUpdateMonitorLocked)
    ON_COMMAND(ID_LADDER_HMI_TEXT, OnHmiTextEditor)
    ON_UPDATE_COMMAND_UI(ID_LADDER_HMI_TEXT, OnUpdateMonitorLocked)
    ON_COMMAND(ID_LADDER_ANALOG_OUTPUT, OnAnalogOutput)
    ON_UPDATE_COMMAND_UI(ID_LADDER_ANALOG_OUTPUT, OnUpdateMonitorLocked)
    ON_COMMAND(ID_LADDER_SET_ANALOG, OnSetAnalog)
    ON_UPDATE_COMMAND_UI(ID_LADDER_SET_ANALOG, OnUpdateMonitorLocked)
    FIND_MESSAGE_ENTRIES
    PRINT_MESSAGE_ENTRIES
    OPERAND_LIST_ENTRIES
    ON_WM_TIMER()
END_MESSAGE_MAP()

CQM5LADDERView* g_pCurrentView = nullptr;
CQM5LADDERView* g_pMonitorView = nullptr;

namespace {

const UINT IDS_EDITION_WORD = 61504;
// The two OEM editions; the first shows its own fifth row of panel words.
const char* const kOemEditionWords[2] = {"Pravo", "Quav"};

// Bitmaps of the relay picture and its parts, in the panel's member order.
const UINT kPanelBitmapIds[CQM5LADDERView::kPanelBitmapCount] = {902, 915, 916, 917, 918, 919, 920,
                                                                  914, 913, 910, 909, 912, 911};

const int kSmallFontsDpi = 96;

CString EditionWord()
{
    CString word;
    word.LoadString(IDS_EDITION_WORD);
    return word;
}

// The panel's picture is laid out for the screen: two common small screens
// have their own size, any other takes the whole screen.
CSize PanelScreenSize(int width, int height)
{
    if (width == 1024)
        return CSize(1020, 612);
    if (width == 800)
        return CSize(795, 445);
    return CSize(width, height);
}

} // namespace

CQM5LADDERView::CQM5LADDERView() : CLadderRunState(static_cast<CLadderGrid&>(*this))
{
    // The program's model (CLadderGrid) is in its new-program state here.
    const CString edition = EditionWord();
    m_bOemEdition = edition == kOemEditionWords[0] || edition == kOemEditionWords[1];
    g_pCurrentView = this;
    g_pMonitorView = this;
    SetViewDefaults();
    CreateToolWindows();
    LoadPanelBitmaps();
    CreatePanelDrawingObjects();
    LoadProgramDefaults();
    ReadScreenMetrics();
    // The input and output state tables start free.
    g_IoStateLock.SetEvent();
}

CQM5LADDERView::~CQM5LADDERView()
{
    // A poll cycle still running uses the view to its end.
    StopMonitorWorker();
    DestroyFindWindows();
    DestroyToolWindows();
    CloseLinkOfView();
    if (g_pCurrentView == this)
        g_pCurrentView = nullptr;
    if (g_pMonitorView == this)
        g_pMonitorView = nullptr;
    if (g_LinkPort.GetLinkedView() == &m_LinkedView)
        g_LinkPort.SetLinkedView(nullptr);
}

void CQM5LADDERView::ResetForNewDocument()
{
    // The old windows go before the objects they show: the tool windows'
    // objects and the comment store of the old program.
    DestroyToolWindows();
    ResetProgramModel();
    SetViewDefaults();
    // The print options stay; the range follows the new program.
    m_bPrintRangeSet = 0;
    m_nPrintFirstLine = 1;
    m_nPrintLastLine = g_RowCount;
    g_pMonitorView = this;
    CreateToolWindows();
    CreatePanelDrawingObjects();
    LoadProgramDefaults();
}

CQM5LADDERDoc* CQM5LADDERView::GetDocument() const
{
    return dynamic_cast<CQM5LADDERDoc*>(m_pDocument);
}

void CQM5LADDERView::SetViewDefaults()
{
    m_fFirmwareVersion = 3.0f;
    m_bLinked = m_bMonitoring = m_bSimulating = m_bSimPaused = FALSE;
    m_bReading = m_bWriting = m_bPanelMode = FALSE;
    m_bSelectMode = TRUE;
    m_bShowLegend = m_bShowLabels = m_bShowCapacity = TRUE;
    m_bShowOperandText = m_bShowOperandComment = TRUE;
    m_bHexDisplay = FALSE;
    ResetGridMarks();
    ResetRowClipboard();
    ClearUndoStore();
    m_nHighSpeedValue1 = m_nHighSpeedValue2 = 1;
    ResetPanelState();
    m_nExpansionModules = 0;
}

// The panel's words, the LCD character tables and the printed listing's
// text of a new program.
void CQM5LADDERView::LoadProgramDefaults()
{
    LoadPanelGlyphs(EditionWord() == kOemEditionWords[0]);
    BuildGlyphTable();
    FillCharCodeList();
    for (auto& lines : m_PrintLines)
        lines.clear();
}

void CQM5LADDERView::ReadScreenMetrics()
{
    m_bLargeFonts = ScreenDeviceCaps(LOGPIXELSX) > kSmallFontsDpi;
    m_ScreenSize = PanelScreenSize(ScreenDeviceCaps(HORZRES), ScreenDeviceCaps(VERTRES));
}

void CQM5LADDERView::LoadPanelBitmaps()
{
    // A bitmap the library lacks stays empty.
    for (int i = 0; i < kPanelBitmapCount; ++i)
        LoadViewBitmap(m_PanelBitmaps[i], kPanelBitmapIds[i]);
}

void CQM5LADDERView::SetBitmapSource(std::unique_ptr<CLadderBitmapSource> source)
{
    m_pBitmapSource = std::move(source);
    LoadPanelBitmaps();
}

// One of the thirteen parts loaded with the view, by its id.
CBitmap& CQM5LADDERView::PanelPart(UINT id)
{
    int i = 0;
    while (i < kPanelBitmapCount - 1 && kPanelBitmapIds[i] != id)
        ++i;
    return m_PanelBitmaps[i];
}

void CQM5LADDERView::CreatePanelDrawingObjects()
{
    m_pPanelDC = std::make_unique<CDC>();
    m_pSourceDC = std::make_unique<CDC>();
    m_pPanelBitmap = std::make_unique<CBitmap>();
    m_pPictureBitmap = std::make_unique<CBitmap>();
}

void CQM5LADDERView::CloseLinkOfView()
{
    if (m_bLinked)
        g_LinkPort.Close();
}
