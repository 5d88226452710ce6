// Panel mode: the relay's picture in place of the grid. The whole panel is
// composed off-screen (the picture by model and run state, the extension
// picture, the terminals, the pressed key, the analog read-outs, the status
// strip and the LCD) and copied to the window once. While the program runs,
// the LCD's element page and status screen are rebuilt first, so that every
// repaint shows the values in force.
#include "view/CQM5LADDERView.h"

#include "document/CQM5LADDERDoc.h"
#include "view/drawing/LadderGridGeometry.h"

#include "ladder_panel_pictures.h"

#include "panel/AnalogReadout.h"
#include "panel/PanelPicturePlace.h"
#include "hmi/FixedDigits.h"
#include "hmi/LcdGlyphCodes.h"
#include "hmi/LcdGlyphConversions.h"
#include "protocol/HexDigits.h"

#include "gdi/CFont.h"

#include <algorithm>
#include <iterator>

namespace {

// Model code bits that shape the picture.
const int kLargePanelBit = 0x10;
const int kExtensionBit = 0x02;
const int kNoAnalogBit = 0x08;

// The parts around the picture, by their ids.
using namespace LadderPanelPicture;
const UINT kExtensionPicture = Display;
const UINT kIndicatorOn = LedOn;
const UINT kIndicatorOff = LedOff;
const UINT kExpansionStrips[3] = {ExpansionBase1, ExpansionBase2, ExpansionBase3};
const UINT kExpansionBlocks[3] = {Module1, Module2, Module3};
const int kExpansionBlockX[3] = {282, 396, 510};
const UINT kInputOn = InputOn;
const UINT kInputOff = InputOff;
const UINT kOutputOn = OutputOn;
const UINT kOutputOff = OutputOff;
// An analog button held down: step, down, up.
const UINT kPressedSpins[3] = {AnalogStepPressed, AnalogDownPressed, AnalogUpPressed};
const CSize kPressedSpinSize(23, 15);
const UINT kAnalogUnderline = Underline;

// Every status page shows the values of the repaint.
const int kLastStatusPage = 13;

// The element page's edit states the running values are shown in: the
// page looked at, and its element being chosen.
const int kPageShown = 3;
const int kKindChoice = 5;

// The LCD cells an element page keeps its name in, and the field marks.
const int kCursorNameCell = 45;
const int kFieldMarkCell = 63;
const int kFieldMarkOff = 296;
const int kFieldMarkOn = 297;

int ModelCodeOf(const CQM5LADDERDoc* doc)
{
    return doc ? doc->m_nModelCode : -1;
}

// What places the picture, as the panel's layout is given it; the screen's
// width is the drawing context's.
CPanelLayout::Setting PictureSetting(const CQM5LADDERView& view, CDC* pDC)
{
    CPanelLayout::Setting setting;
    setting.canvas = view.m_ScreenSize;
    setting.screenWidth = pDC->GetDeviceCaps(HORZRES);
    setting.modelCode = ModelCodeOf(view.GetDocument());
    setting.running = view.m_bSimulating || view.m_bMonitoring;
    return setting;
}

} // namespace

CRect CQM5LADDERView::PanelPictureRect(CDC* pDC) const
{
    return PanelPictureRectFor(PictureSetting(*this, pDC));
}

void CQM5LADDERView::DrawPanelScreen(CDC* pDC)
{
    const int cx = m_ScreenSize.cx;
    const int cy = m_ScreenSize.cy;
    m_pPanelBitmap->CreateCompatibleBitmap(pDC, cx + 1, cy + 38);
    m_pPanelDC->CreateCompatibleDC(pDC);
    CBitmap* oldBitmap = m_pPanelDC->SelectObject(m_pPanelBitmap.get());
    m_pPanelDC->SelectStockObject(WHITE_BRUSH);
    m_pPanelDC->Rectangle(-5, -5, cx + 2, cy + 39);
    m_pSourceDC->CreateCompatibleDC(m_pPanelDC.get());
    HideLegendButtons();

    const BOOL running = m_bSimulating || m_bMonitoring;
    const CPanelLayout::Setting setting = PictureSetting(*this, pDC);
    DrawPanelPicture(pDC, PanelPictureRectFor(setting), running);
    if (running) {
        RefreshLiveLcd();
        const CPoint strip = PanelExpansionOriginFor(setting);
        DrawPanelTerminals(strip.x, strip.y);
        DrawPressedSpin();
        DrawAnalogDisplays();
        if (m_nPanelMode == 1 && !m_bHmiValueEdit && m_nActiveHmiCount == 0 && m_nStatusPage >= 0
            && m_nStatusPage <= kLastStatusPage)
            ShowStatusScreen();
    }
    if (m_bKeyHeld)
        m_pPanel->DrawStateBitmap(m_pPanelDC.get());
    CRect client;
    GetClientRect(&client);
    const bool widened = client.Width() > m_rcWidestClient.Width();
    if (widened)
        m_rcWidestClient = client;
    DrawPanelStatusStrip(pDC);
    DrawPanel(m_pPanelDC.get());

    pDC->BitBlt(0, 0, cx + 1, cy + 38, m_pPanelDC.get(), 0, 0, SRCCOPY);
    pDC->SelectStockObject(HOLLOW_BRUSH);
    m_pPanelDC->SelectObject(oldBitmap);
    m_pPanelDC->DeleteDC();
    m_pSourceDC->DeleteDC();
    m_pPictureBitmap->DeleteObject();
    m_pPanelBitmap->DeleteObject();
    if (widened) {
        Invalidate(TRUE);
        UpdateWindow();
    }
}

// The relay's picture for the model and run state, and the extension
// picture with its indicator (lit in the blink phase while running).
void CQM5LADDERView::DrawPanelPicture(CDC*, const CRect& picture, BOOL running)
{
    const int modelCode = ModelCodeOf(GetDocument());
    if (const UINT id = UINT(LadderPanelPicture::PictureOf(modelCode, running)); id && LoadViewBitmap(*m_pPictureBitmap, id))
        CopyPanelPart(*m_pPictureBitmap, picture.left, picture.top);
    if (!(modelCode & kExtensionBit))
        return;
    const int px = picture.left;
    const int py = picture.top;
    CopyPanelPart(PanelPart(kExtensionPicture), px - 136, py + (running ? 95 : 86));
    const UINT indicator = running && m_bBlinkPhase ? kIndicatorOn : kIndicatorOff;
    CopyPanelPart(PanelPart(indicator), px + 177, py + (running ? 161 : 152));
}

void CQM5LADDERView::CopyPanelPart(CBitmap& bitmap, int x, int y)
{
    if (!bitmap.GetSurface())
        return;
    CBitmap* old = m_pSourceDC->SelectObject(&bitmap);
    m_pPanelDC->BitBlt(x, y, bitmap.GetWidth(), bitmap.GetHeight(), m_pSourceDC.get(), 0, 0, SRCCOPY);
    m_pSourceDC->SelectObject(old);
}

int CQM5LADDERView::InputStateAt(int i) const
{
    if (i >= 0 && i < 12)
        return m_IState[i];
    return i >= 12 && i < 24 ? m_XState[i - 12] : 0;
}

int CQM5LADDERView::OutputStateAt(int i) const
{
    if (i >= 0 && i < 8)
        return m_QState[i];
    return i >= 8 && i < 20 ? m_YState[i - 8] : 0;
}

void CQM5LADDERView::DrawPanelTerminals(int x, int y)
{
    const int modules = m_nExpansionModules >= 1 && m_nExpansionModules <= 3 ? m_nExpansionModules : 0;
    if (modules > 0) {
        CopyPanelPart(PanelPart(kExpansionStrips[modules - 1]), x, y);
        for (int k = 0; k < modules; ++k)
            CopyPanelPart(PanelPart(kExpansionBlocks[k]), x + kExpansionBlockX[k], y);
    }
    const auto drawInput = [this](const RECT& place, int state) {
        CopyPanelPart(PanelPart(state ? kInputOn : kInputOff), place.left, place.top);
    };
    const auto drawOutput = [this](const RECT& place, int state) {
        CopyPanelPart(PanelPart(state ? kOutputOn : kOutputOff), place.left, place.top);
    };
    const int inputs = int(m_InputRects.size());
    for (int i = 0; i < inputs; ++i)
        drawInput(m_InputRects[i], InputStateAt(i));
    // These two models wire inputs 9 and 10 to the seventh and eighth terminals.
    const int modelCode = ModelCodeOf(GetDocument());
    if ((modelCode == 72 || modelCode == 74) && inputs > 7) {
        drawInput(m_InputRects[6], InputStateAt(8));
        drawInput(m_InputRects[7], InputStateAt(9));
    }
    for (int i = 0; i < int(m_OutputRects.size()); ++i)
        drawOutput(m_OutputRects[i], OutputStateAt(i));
    for (int i = 0; i < 4 * modules; ++i) {
        if (i < int(m_ExpInputRects.size()))
            drawInput(m_ExpInputRects[i], InputStateAt(12 + i));
        if (i < int(m_ExpOutputRects.size()))
            drawOutput(m_ExpOutputRects[i], OutputStateAt(8 + i));
    }
}

// An element page of the LCD shows its element's values in force: the page
// is built again before the LCD is drawn. Only a page being looked at or
// chosen is: a field being edited or a question asked keeps the cells the
// keys wrote. The cursor stays where the keys put it.
void CQM5LADDERView::RefreshLiveLcd()
{
    if (m_nPanelMode != 2 || m_nLcdCursor < 0 || m_nLcdCursor >= kLcdCells)
        return;
    const bool elementPage = m_nPanelPage == 2 && (m_nPanelEdit == kPageShown || m_nPanelEdit == kKindChoice);
    const bool editorPage = m_nPanelPage == 1 && m_nPanelEdit == kPageShown;
    if (!elementPage && !editorPage)
        return;
    m_anLcdGlyph[m_nLcdCursor] = m_nCursorGlyph;
    if (m_bFieldSelect) {
        RefreshFieldSelection();
        return;
    }
    const auto cellChar = [this](int cell) { return GlyphToChar(m_anLcdGlyph[cell]); };
    // The page names its element in cells 44 to 47 of its third line; the
    // editor's data register page only by its number, in cells 34 and 35.
    const int origin = m_bListPage ? 0 : 16 * m_nLcdTopLine;
    if (origin < 0 || origin + 64 > kLcdCells)
        return;
    const bool registerPage =
        editorPage && m_anLcdGlyph[origin + 44] == LcdGlyph::Blank && m_anLcdGlyph[origin + 45] == LcdGlyph::Blank;
    const int firstDigit = origin + (registerPage ? 34 : 46);
    const int high = HexDigitValue(cellChar(firstDigit));
    const int low = HexDigitValue(cellChar(firstDigit + 1));
    const int cursor = m_nLcdCursor;
    if (high >= 0 && low >= 0) {
        if (registerPage)
            BuildBlockParamPage('D', 'R', 16 * high + low);
        else
            BuildBlockParamPage(cellChar(origin + 44), cellChar(origin + 45), 16 * high + low);
    }
    m_nLcdCursor = cursor;
    m_nCursorGlyph = m_anLcdGlyph[m_nLcdCursor];
}

// While a field is picked its mark blinks, and the ramp's and the PID's
// pages are shown by their own screens.
void CQM5LADDERView::RefreshFieldSelection()
{
    int& mark = m_anLcdGlyph[kFieldMarkCell];
    mark = mark == kFieldMarkOff ? kFieldMarkOn : kFieldMarkOff;
    const char letter = GlyphToChar(m_anLcdGlyph[kCursorNameCell]);
    if (letter == 'R')
        PanelRenderScreen(24);
    else if (letter == 'I')
        PanelRenderScreen(22);
}

void CQM5LADDERView::DrawPressedSpin()
{
    const int spin = m_nPressedSpin;
    if (spin < 0 || spin >= int(std::size(m_arcAnalogSpin)))
        return;
    CBitmap image;
    if (!LoadViewBitmap(image, kPressedSpins[spin % 3]))
        return;
    const RECT& place = m_arcAnalogSpin[spin];
    CBitmap* old = m_pSourceDC->SelectObject(&image);
    m_pPanelDC->BitBlt(place.left, place.top, kPressedSpinSize.cx, kPressedSpinSize.cy, m_pSourceDC.get(), 0, 0,
                       SRCCOPY);
    m_pSourceDC->SelectObject(old);
}

// Each analog input's value as four characters, one in each of its digit
// cells, with the digit being set underlined.
void CQM5LADDERView::DrawAnalogDisplays()
{
    const int modelCode = ModelCodeOf(GetDocument());
    if (modelCode & kNoAnalogBit)
        return;
    const int channels = (modelCode & kLargePanelBit) ? 4 : 2;
    for (int i = 0; i < channels; ++i) {
        const CString text = FormatFixedDigits(m_afAnalogInput[i], 1, 2);
        for (int j = 0; j < 4 && j < text.GetLength(); ++j)
            m_anAnalogGlyph[4 * i + j] = CharToGlyph(text[j]);
        DrawAnalogReadoutText(*m_pPanelDC, text, &m_arcAnalogDigits[4 * i], 4);
        CBitmap underline;
        if (!LoadViewBitmap(underline, kAnalogUnderline))
            continue;
        const RECT& digit = m_arcAnalogDigits[4 * i + std::clamp(m_anAnalogStep[i], 0, 3)];
        CBitmap* old = m_pSourceDC->SelectObject(&underline);
        m_pPanelDC->StretchBlt(digit.left, digit.bottom + 1, 10, 2, m_pSourceDC.get(), 0, 0, 8, 2, SRCCOPY);
        m_pSourceDC->SelectObject(old);
    }
}

void CQM5LADDERView::DrawPanelStatusStrip(CDC* pDC)
{
    CFont font;
    font.CreateFont(14, 7, 0, 0, 100, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                    DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "Courier New");
    CFont* old = m_pPanelDC->SelectObject(&font);
    m_pPanelDC->SetBkMode(TRANSPARENT);
    DrawCapacityAndMode(m_pPanelDC.get(), GridOriginX(), -pDC->GetWindowOrg().y, 550, 605);
    m_pPanelDC->SelectObject(old);
}
