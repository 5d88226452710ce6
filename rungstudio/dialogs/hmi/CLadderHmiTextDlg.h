#pragma once
// The HMI text screen editor: the 31 text screens of the program, one at a
// time on a 4 x 16 cell LCD, written with a palette of characters, fixed
// 16 x 16 glyphs or the program's user glyphs at a blinking cursor. The
// dialog edits private copies; its OK checks the phone screens and stores
// the screens, every screen's display option and the user glyphs into the
// view as one undo step.
#include "dialogs/hmi/CHmiScreenEdit.h"
#include "dialogs/hmi/CLcdPicturePainter.h"
#include "dialogs/hmi/HmiPalettes.h"

#include "core/CRect.h"
#include "core/CString.h"
#include "ui/CDialog.h"
#include "ui/controls/CComboBox.h"
#include "ui/controls/CTabCtrl.h"

#include <deque>
#include <functional>

class CQM5LADDERView;

class CLadderHmiTextDlg : public CDialog {
public:
    enum { IDD = 211 };
    enum Palette { kCharacters = 0, kFixedGlyphs = 1, kUserGlyphs = 2 };
    static constexpr int kScreens = 31;
    static constexpr int kCells = 64;
    static constexpr int kColumns = 16;
    static constexpr int kUserGlyphCount = 60;
    static constexpr int kGlyphBytes = 32;
    static constexpr int kPhoneScreens = 20;   // only H01 to H14 can be phone screens
    static constexpr UINT_PTR kBlinkTimer = 1;
    static constexpr UINT kBlinkMs = 400;

    // The view is the program's; parent the window the dialog belongs to.
    CLadderHmiTextDlg(CQM5LADDERView* pView, CWnd* pParent = nullptr);

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    // The glyph of the first character entry that stores the code; blank
    // when none does.
    int GlyphForCode(BYTE code) const;

    // ---- Operand fields (LadderHmiOperandLists.cpp, LadderHmiFieldInsertion.cpp,
    // LadderHmiFieldPreview.cpp) -------------------------------------------
    void CollectUsedElements();
    void FillOperandCombos();
    // The glyphs of the field whose marker lies in the cell of the shown
    // screen, the marker choosing the form.
    void InsertOperandField(char letter, int number, int type, int cell);
    // The operand's set value glyphs, as the panel shows them.
    int FormatFieldValue(char letter, int number, int type, int* glyphs);
    void RenderAllScreens();

    CQM5LADDERView* m_pView = nullptr;
    int m_nScreen = 0;
    int m_nCursor = 0;
    int m_bCursorPhase = 0;
    int m_bModified = 0;
    int m_bLargeFonts = 0;
    int m_anScreenOption[kScreens] = {};
    int m_anCharGlyph[HmiPalettes::kCharacterEntries] = {};
    int m_anCellGlyph[kScreens][kCells] = {};
    BYTE m_abCharCode[HmiPalettes::kCharacterEntries] = {};
    BYTE m_abText[kScreens][kCells] = {};
    BYTE m_UserGlyphs[kUserGlyphCount][kGlyphBytes] = {};
    BYTE m_abFixedCode[HmiPalettes::kBuiltInEntries] = {};
    int m_nPaletteSize = HmiPalettes::kCharacterEntries;
    CRect m_rcPalette;
    CRect m_rcLcd;
    std::deque<CRect> m_LcdRects;
    std::deque<CRect> m_CharRects;
    std::deque<CRect> m_GlyphRects;

    // The program's operands an HMI field may show, as the dialog opened:
    // element numbers, the first -1 ends a list; a counter's entry also
    // keeps its mode nibble.
    static constexpr int kListEntries = 31;
    int m_anTimerList[kListEntries + 1] = {};
    int m_anCounterList[kListEntries + 1] = {};
    int m_anCounterMode[kListEntries + 1] = {};
    int m_anClockList[kListEntries + 1] = {};
    int m_anCompareList[kListEntries + 1] = {};

    CTabCtrl m_ScreenTabs;
    CComboBox m_DataRegCombo;
    CComboBox m_AnalogFamilyCombo;
    // The operand combos; an item's data is the operand's number times 16
    // plus the item's place among the operand's items (from 1), the removal
    // item's 0.
    CComboBox m_TimerCombo;
    CComboBox m_CounterCombo;
    CComboBox m_ClockCombo;
    CComboBox m_CompareCombo;
    CComboBox m_InputCombo;
    CComboBox m_MarkerCombo;
    CComboBox m_ExpInputCombo;
    CComboBox m_KeyCombo;
    CComboBox m_DataRegFormCombo;
    CComboBox m_AnalogCombo;
    int m_bScreenOption = 0;
    CString m_strPhone;
    int m_nPaletteMode = kCharacters;

protected:
    // ---- Painting, the cursor and the mouse (LadderHmiTextPaint.cpp) -----
    void OnPaint();
    void OnTimer(UINT_PTR nIDEvent);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnClose();

    // ---- The controls (LadderHmiTextCommands.cpp) ------------------------
    void OnSelchangeScreenTab(NMHDR* pNMHDR, LRESULT* pResult);
    void OnSetAnalog();
    void OnChangePhone();
    void OnPhoneScreen();
    void OnClearScreen();
    void OnPaletteCharacters();
    void OnPaletteFixedGlyphs();
    void OnPaletteUserGlyphs();
    void OnUserGlyphs();
    void OnSelchangeTimer();
    void OnSelchangeCounter();
    void OnSelchangeClock();
    void OnSelchangeCompare();
    void OnSelchangeInput();
    void OnSelchangeMarker();
    void OnSelchangeExpInput();
    void OnSelchangeKey();
    void OnSelchangeDataRegForm();
    void OnSelchangeAnalogFamily();
    void OnSelchangeAnalog();

private:
    // Opening (LadderHmiTextDlg.cpp).
    void BuildHitRects();
    void FillPalettes();
    void CopyViewScreens();
    void FillListCombos();
    // The first phone screen whose lines 2 to 4 hold a byte the relay
    // cannot show there, or -1.
    int FirstBadPhoneScreen() const;
    void StoreIntoView();
    void ShowScreen(int screen);

    // Editing the shown screen at the cursor (LadderHmiTextEditing.cpp).
    CHmiScreenEdit ShownScreenEdit();
    int CounterFieldWidth(char high, char low) const;
    void WriteEntry(int entry, int width);
    void RemoveLineField(int line);
    void BlankCells(int first, int count);
    void StoreEntry(int entry);
    void TypeKey(UINT key);
    void RemoveWholeLineField(int line);

    // Writing operand fields at the cursor (LadderHmiFieldInsertion.cpp).
    void ChooseFieldItem(CComboBox& combo, const std::function<void(int number, int item)>& insert);
    void InsertTimerItem(int number, int item);
    void InsertCounterItem(int number, int item);
    void InsertClockItem(int number, int item);
    void InsertCompareItem(int number, int item);
    void InsertBitItem(char letter, int number, int item);
    void InsertDataRegItem(int item);
    void InsertAnalogItem(int number, int item);
    void WriteWholeLineField(BYTE marker, char letter, int number, char type);
    bool WriteInlineField(char letter, int number, int extent, int lastColumn, int trailers);
    void WriteClockField(int number);
    void RemoveCursorLine();
    void CursorToNextLine();
    int CounterMode(int number) const;
    // The analog family's operands (LadderHmiOperandLists.cpp).
    void FillAnalogCombo();
    // Drawing a screen and its fields (LadderHmiFieldPreview.cpp).
    void RenderScreen(int screen);
    void PreviewField(int screen, char letter, int number, int type, int cell);
    void PreviewInlineField(int screen, char letter, int number, int cell);
    void PreviewAnalogField(int screen, char letter, int number, int cell, bool setValue);
    void AdjustSetValuePreview(int screen, char letter, int number, int type, int cell);

    // Painting (LadderHmiTextPaint.cpp).
    void PaintLcd(CDC& dc);
    void PaintPalette(CDC& dc);
    void PaintCursorBar(CDC& dc);
    void PaintWideGlyph(CDC& dc, int glyph, int number, const CRect& target, int inset);
    const BYTE* WideGlyphDots(int glyph, int number) const;
    int LcdCellAt(CPoint point) const;
    int PaletteEntryAt(CPoint point) const;
    void ShowHandOver(CPoint point);
    void RepaintLcd();
    void ChoosePalette(int size);

    CLcdPicturePainter m_painter;
    BOOL m_bFontOpen = FALSE;

    DECLARE_MESSAGE_MAP()
};
