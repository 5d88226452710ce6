// The front panel's paint: the relay's picture for its model, the terminal
// states, the analog input values and the key held down, composed off
// screen with the LCD and copied to the view once, so it never flickers.
#include "view/panel/CBlockRelayPanel.h"

#include "diagram/CProgramDiagram.h"
#include "diagram/PanelSetupSettings.h"
#include "document/CTamblePCDoc.h"
#include "fbd_panel_pictures.h"
#include "hmi/FixedDigits.h"
#include "hmi/LcdGlyphCodes.h"
#include "hmi/LcdGlyphConversions.h"
#include "panel/AnalogReadout.h"

#include "gdi/CBitmap.h"
#include "gdi/CDC.h"

namespace {

// Paints the whole panel into a memory bitmap, layer by layer, and copies it to the target in one
// step. DrawPanel picks the picture by model code and running state, and only a running program
// gets terminals, analog values and refreshed state or block pages. Those steps also write glyphs
// into the panel state, so the LCD is drawn after them. Positions come from m_PanelLayout, which
// has to be laid out for the same model and state beforehand. OnPanelBlink flips the shared blink
// phase and asks for the next paint.
const int kSeparateDisplay = 0x02;
const int kNoAnalog = 0x08;
const int kLargeUnit = 0x10;
const int kLastStatePage = 5;
const COLORREF kWhite = RGB(255, 255, 255);

// The view's loaded panel images, by their place in m_abmpPanelImage.
enum PanelImage {
    // The order matters twice: kPanelImageIds follows it, and DrawPanelTerminals reaches the
    // second and third expansion base or module by adding to the first one's number.
    kDisplayImage, kExpansionBase1, kExpansionBase2, kExpansionBase3, kModule1, kModule2, kModule3,
    kLedOn, kLedOff, kInputOn, kInputOff, kOutputOn, kOutputOff,
};
const int kPanelImageIds[] = {
    PanelPicture::Display, PanelPicture::ExpansionBase1, PanelPicture::ExpansionBase2,
    PanelPicture::ExpansionBase3, PanelPicture::Module1, PanelPicture::Module2, PanelPicture::Module3,
    PanelPicture::LedOn, PanelPicture::LedOff, PanelPicture::InputOn, PanelPicture::InputOff,
    PanelPicture::OutputOn, PanelPicture::OutputOff,
};
// This catches a differing count only; two swapped entries would still compile and show the wrong
// picture.
static_assert(sizeof kPanelImageIds / sizeof kPanelImageIds[0] == CBlockRelayPanel::kPanelImages);

// Copies a loaded image with its top-left at (x, y); an image that did not
// load draws nothing.
void DrawImage(CDC& dc, CBitmap& image, int x, int y)
{
    if (!image.GetSurface())
        return;
    CDC memory;
    memory.CreateCompatibleDC(&dc);
    CBitmap* previous = memory.SelectObject(&image);
    dc.BitBlt(x, y, image.GetWidth(), image.GetHeight(), &memory, 0, 0, SRCCOPY);
    memory.SelectObject(previous);
}

int ModelCode(CBlockRelayPanel& view)
{
    const CTamblePCDoc* document = view.m_host.GetDocument();
    return document ? document->m_nModuleCode : 0;
}

} // namespace

void CBlockRelayPanel::LoadPanelImages()
{
    // Until this has run the images have no surface, and DrawImage skips them.
    for (int i = 0; i < kPanelImages; ++i)
        m_abmpPanelImage[i].LoadBitmap(UINT(kPanelImageIds[i]));
}

void CBlockRelayPanel::DrawPanel(CDC* pDC)
{
    const CSize canvas(m_nPanelCx + 1, m_nPanelCy + 38);
    CDC memory;
    memory.CreateCompatibleDC(pDC);
    CBitmap picture;
    if (!picture.CreateCompatibleBitmap(pDC, canvas.cx, canvas.cy))
        return;
    CBitmap* previous = memory.SelectObject(&picture);
    // The fill starts 5 pixels outside and is 6 larger than the canvas, so it reaches 1 pixel past
    // the right and bottom edges and leaves no unpainted bitmap content.
    memory.FillSolidRect(-5, -5, canvas.cx + 6, canvas.cy + 6, kWhite);
    const int code = ModelCode(*this);
    const bool running = m_program.m_bSimulating || m_program.m_bMonitoring;
    const CPoint p = m_PanelLayout.m_ptPicture;
    const CSize size = m_PanelLayout.m_sizePicture;
    m_PanelGlyphs.DrawBitmap(memory, UINT(PanelPicture::PictureOf(code, running)), CRect(p, size));
    // The model code is tested as bits here, while DrawPanelTerminals compares the whole number.
    // The running picture needs the display and its LED 9 pixels lower.
    if (code & kSeparateDisplay) {
        const int drop = running ? 9 : 0;
        DrawImage(memory, m_abmpPanelImage[kDisplayImage], p.x - 136, p.y + 86 + drop);
        const bool ledOn = running && m_Panel.BlinkPhase();
        DrawImage(memory, m_abmpPanelImage[ledOn ? kLedOn : kLedOff], p.x + 177, p.y + 152 + drop);
    }
    if (running) {
        // The block page follows the running values; a value being stepped
        // stays until OK or Escape.
        if (ShowsPanelBlockPage()) {
            // In an edit the cursor and the pending cell value are handed back to the page, so
            // rebuilding it on each paint does not lose them; -1, -1 stands for no edit.
            if (m_nPanelEditState != 0)
                ShowPanelBlockPage(m_Panel.LcdCursor(), m_nPanelCellValue);
            else
                ShowPanelBlockPage(-1, -1);
        }
        DrawPanelTerminals(&memory, m_PanelLayout.m_ptExpansion.x, m_PanelLayout.m_ptExpansion.y);
        DrawHeldAnalogButton(memory);
        // Models with analog inputs show four channels on a large unit and two on the others.
        if (!(code & kNoAnalog))
            DrawAnalogValues(memory, code & kLargeUnit ? 4 : 2);
        // The state pages follow the running states.
        const int page = m_Panel.StatusPage();
        // The state pages 0 to 5 are refreshed only while no HMI text holds the display, as they
        // would write over its cells.
        if (!m_Panel.HmiDisplay() && !m_Panel.ActiveHmiCount() && m_Panel.DisplayMode() == 1 && page >= 0
            && page <= kLastStatePage)
            ShowStatusScreen();
    }
    if (m_Panel.KeyShownPressed())
        DrawPressedKeys(&memory);
    // The LCD comes last, after the pages above have put their current glyphs in the buffer.
    DrawPanelBitmap(&memory);
    pDC->BitBlt(0, 0, canvas.cx, canvas.cy, &memory, 0, 0, SRCCOPY);
    // picture is destroyed before memory, being declared later, so it must be out of the device
    // context by then.
    memory.SelectObject(previous);
}

void CBlockRelayPanel::DrawPanelTerminals(CDC* pDC, int x, int y)
{
    CDC& dc = *pDC;
    const int modules = m_program.m_nPanelSetup[SETUP_EXTENSION_UNITS];
    if (modules >= 1 && modules <= 3) {
        DrawImage(dc, m_abmpPanelImage[kExpansionBase1 + modules - 1], x, y);
        // Modules stand 114 pixels apart: with two fitted, they are drawn at x + 282 and x + 396
        // over the base image for two.
        for (int m = 0; m < modules; ++m)
            DrawImage(dc, m_abmpPanelImage[kModule1 + m], x + 282 + 114 * m, y);
    }
    const int code = ModelCode(*this);
    const bool ninthAndTenth = code == 72 || code == 74;
    const auto& inputs = m_PanelLayout.m_dqMainInputRect;
    // The loop is bounded by i, but the state read may lie two further on, so the state array must
    // hold at least ten entries for these models.
    for (size_t i = 0; i < inputs.size() && i < std::size(m_host.InputStates()); ++i) {
        // The eight-input small units wire I09 and I0A to their last two terminals.
        const size_t state = ninthAndTenth && (i == 6 || i == 7) ? i + 2 : i;
        DrawImage(dc, m_abmpPanelImage[m_host.InputStates()[state] ? kInputOn : kInputOff], inputs[i].left,
                  inputs[i].top);
    }
    const auto& outputs = m_PanelLayout.m_dqMainOutputRect;
    for (size_t i = 0; i < outputs.size() && i < std::size(m_host.QStates()); ++i)
        DrawImage(dc, m_abmpPanelImage[m_host.QStates()[i] ? kOutputOn : kOutputOff], outputs[i].left, outputs[i].top);
    if (modules < 1 || modules > 3)
        return;
    const auto& expInputs = m_PanelLayout.m_dqExpInputRect;
    const auto& expOutputs = m_PanelLayout.m_dqExpOutputRect;
    // Each module brings four inputs and four outputs, so two modules give indexes 0 to 7. One
    // index serves both lists, hence the test against both sizes.
    for (size_t i = 0; i < size_t(4 * modules) && i < expInputs.size() && i < expOutputs.size(); ++i) {
        DrawImage(dc, m_abmpPanelImage[m_host.XStates()[i] ? kInputOn : kInputOff], expInputs[i].left, expInputs[i].top);
        DrawImage(dc, m_abmpPanelImage[m_host.YStates()[i] ? kOutputOn : kOutputOff], expOutputs[i].left,
                  expOutputs[i].top);
    }
}

void CBlockRelayPanel::DrawHeldAnalogButton(CDC& dc)
{
    const int held = m_Panel.HeldAnalogButton();
    const int buttons = CPanelLayout::kAnalogButtons;
    // A negative number means that no button is held; the upper test keeps the division below
    // inside the button table.
    if (held < 0 || held >= CPanelLayout::kAnalogChannels * buttons)
        return;
    static const int kPressed[] = {PanelPicture::AnalogStepPressed, PanelPicture::AnalogDownPressed,
                                   PanelPicture::AnalogUpPressed};
    // Buttons are numbered channel by channel. With three per channel, as kPressed lists them, 7
    // is channel 2, button 1, the down button.
    const CRect& button = m_PanelLayout.m_arcAnalogButton[held / buttons][held % buttons];
    const PanelPicture::Size size = PanelPicture::kAnalogPressedSize;
    m_PanelGlyphs.DrawBitmap(dc, UINT(kPressed[held % buttons]),
                             CRect(button.TopLeft(), CSize(size.cx, size.cy)));
}

void CBlockRelayPanel::DrawAnalogValues(CDC& dc, int channels)
{
    for (int g = 0; g < channels; ++g) {
        const CString text = FormatFixedDigits(m_program.m_fAnalogIn[g], 1, 2);
        RECT cells[CPanelLayout::kAnalogDigits];
        for (int d = 0; d < CPanelLayout::kAnalogDigits; ++d) {
            // A text shorter than the field is padded with spaces, which CharToGlyph turns into
            // blanks. The glyphs are also kept in the panel state, besides being drawn from the
            // text below.
            m_Panel.AnalogDigitGlyph(g, d) = CharToGlyph(d < text.GetLength() ? text[d] : ' ');
            cells[d] = m_PanelLayout.m_arcAnalogCell[g][d];
        }
        DrawAnalogReadoutText(dc, text, cells, CPanelLayout::kAnalogDigits);
        // The step mode is the index of the digit being stepped, and a value outside the field
        // means no underline.
        const int step = m_Panel.AnalogStepMode(g);
        if (step < 0 || step >= CPanelLayout::kAnalogDigits)
            continue;
        const CRect& cell = m_PanelLayout.m_arcAnalogCell[g][step];
        m_PanelGlyphs.DrawBitmapPart(dc, LcdGlyph::Underline, CRect(0, 0, 8, 2),
                                     CRect(cell.left, cell.bottom + 1, cell.left + 10, cell.bottom + 3));
    }
}

void CBlockRelayPanel::DrawPressedKeys(CDC* pDC)
{
    // The key number indexes the size, picture and position tables alike, so the three must keep
    // the same key order.
    const int key = m_Panel.PointedKey();
    if (key < 0 || key >= CPanelLayout::kKeys)
        return;
    const PanelPicture::Size size = PanelPicture::kPressedKeySize[key];
    m_PanelGlyphs.DrawBitmap(*pDC, UINT(PanelPicture::kPressedKey[key]),
                             CRect(m_PanelLayout.m_aptPanelKeyImage[key], CSize(size.cx, size.cy)));
}

void CBlockRelayPanel::OnPanelBlink()
{
    // The LED, the colons and the cursor share this one phase and so blink together. No background
    // erase is asked for, since the paint covers the canvas itself.
    m_Panel.BlinkPhase() = !m_Panel.BlinkPhase();
    m_host.InvalidatePanel(FALSE);
}
