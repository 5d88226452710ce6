#pragma once
// The HMI/Text editor: the text screens of the program's HMI blocks on a
// painted LCD with a blinking cursor, a palette of LCD characters and of
// built-in and user 16 x 16 glyphs below it, and the keyboard for
// characters. Beside the LCD the blocks whose values a screen can show,
// and for the chosen one the kinds of value field a click inserts at the
// cursor. It works on copies of the screens and of the user glyphs; only
// OK writes them back into the blocks and the view.
#include "dialogs/hmi/CHmiScreenEdit.h"
#include "dialogs/hmi/CLcdPicturePainter.h"
#include "dialogs/hmi/HmiPalettes.h"
#include "dialogs/hmi/HmiScreenRecord.h"

#include "diagram/CProgramDiagram.h"

#include "core/CRect.h"
#include "core/CString.h"
#include "ui/CDialog.h"
#include "ui/controls/CComboBox.h"
#include "ui/controls/CImageList.h"
#include "ui/controls/CListCtrl.h"

#include <deque>
#include <initializer_list>
#include <vector>

class CItemBase;
class CModelType;
class CTamblePCView;
struct LcdTextDlgIds;

class CHmiTextDlg : public CDialog {
public:
    enum { IDD = 550 };
    enum Palette { kCharacters = 0, kBuiltInGlyphs = 1, kUserGlyphs = 2 };
    static constexpr int kScreens = 31;
    static constexpr UINT_PTR kBlinkTimer = 1;
    static constexpr UINT kBlinkMs = 400;
    static constexpr int kUserGlyphBytes = CProgramDiagram::kCharPointBytes;
    // How this editor shows the shared user glyph dialog.
    static const LcdTextDlgIds kUserGlyphDialog;

    explicit CHmiTextDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnOK() override;

    // Editing the current screen at the cursor.
    void PutPaletteEntry(int entry);
    // Removes the value field that owns the cursor's row; mode 3 also every
    // clock preset of the screen. The first argument is not used.
    void ClearFieldRow(int first, int mode);

    // The block list (list 1118) and its entries, built once at opening.
    void BuildReferenceList();
    void FillBlockList();
    // Selects in the lists the block and the kind of the value field under
    // the cursor; nothing when the cursor is on no field.
    void ShowFieldSource();

    // Value fields for the block of the block list's selected row, by the
    // clicked row of the value-field list: an inline field at the cursor
    // or a field over the cursor's whole row. Refusals change nothing.
    void InsertOperandField(int rowStart, int kindRow);
    void InsertTimerField(int rowStart, int kindRow);
    void InsertCounterField(int rowStart, int kindRow);
    void InsertRtcField(int rowStart, int kindRow);
    void InsertComparatorField(int rowStart, int kindRow);
    void InsertAtField(int rowStart, int kindRow);
    void InsertAqField(int rowStart, int kindRow);
    void InsertDataRegisterField(int rowStart, int kindRow);
    // Clears the cursor's row for an inline field of `width` cells: 16 x 16
    // glyphs the field would cut, a whole-row field and every inline field
    // starting in the row's first 14 columns.
    void MakeRoomForInlineField(int width);

    void FillHmiCombo();
    void BuildHmiBlockList();
    int FindItemByName(const CString& name) const;
    // A hexadecimal digit's value; any other character counts 1.
    static int HexCharToValue(char c);
    // A block's value as the digit glyphs a value field previews, by block
    // type and mode: four digits; six for a counter outside mode 1; a sign
    // and five digits for AT and DR.
    static void ValueToDigitGlyphs(int* out, int type, int mode, float value);
    // The name's last three characters as hundreds, tens and units.
    static void SplitNumber3(int out[3], const CString& name);

    CListCtrl m_BlockList;
    CComboBox m_ScreenCombo;
    int m_bDisplay = 1;
    int m_bFieldRow = 1;
    int m_bShortText = 0;
    int m_nPalette = kCharacters;
    CString m_strShortText;
    int m_bModified = 0;
    CTamblePCView* m_pView = nullptr;
    CRect m_rcPalette;
    CRect m_rcLcd;
    int m_bBlinkPhase = 0;
    int m_bLarge = 0;
    std::deque<CRect> m_PaletteCells;
    std::deque<CRect> m_LcdCells;
    std::deque<HmiScreenRecord> m_Screens;
    std::deque<HmiScreenRecord> m_BlockEntries;   // per block list row: type and mode + 1
    std::deque<int> m_RefItems;                   // per block list row: the block's item index
    std::deque<int> m_HmiItems;
    int m_nCursor = 0;
    int m_nScreen = 0;
    int m_nBlockRow = -1;
    CImageList m_BlockImages;
    CModelType* m_pModel = nullptr;
    CListCtrl* m_pBlockList = nullptr;
    CListCtrl* m_pKindList = nullptr;
    int m_nKindRow = -1;
    int m_anPaletteGlyph[HmiPalettes::kCharacterEntries] = {};
    BYTE m_abCharCode[HmiPalettes::kCharacterEntries] = {};
    BYTE m_abUserGlyph[kUserGlyphBytes] = {};
    int m_nUserGlyphCount = 0;
    int m_nPaletteSize = HmiPalettes::kCharacterEntries;
    std::deque<CRect> m_WideCells;
    BYTE m_abWideCode[HmiPalettes::kBuiltInEntries] = {};

protected:
    void OnPaint();
    void OnTimer(UINT_PTR nIDEvent);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnClose();
    // The screen choice, the palette choice and the dialogs the editor
    // opens.
    void OnSelchangeScreenCombo();
    void OnClearScreen();
    void OnDisplayCheck();
    void OnShortTextCheck();
    void OnSetAnalog();
    void OnPaletteCharacters();
    void OnPaletteBuiltinGlyphs();
    void OnPaletteUserGlyphs();
    void OnUserGlyphs();
    void OnShortText();
    void OnExit();
    void OnBlockListItemChanged(NMHDR* pNMHDR, LRESULT* pResult);
    void OnClickValueList(NMHDR* pNMHDR, LRESULT* pResult);

private:
    // Opening.
    void StoreLayout();
    void FillPalettes();
    void EnableShortTextCheck();
    void UpdateShortTextButton();
    // Painting.
    void PaintLcd(CDC& dc);
    void PaintPalette(CDC& dc);
    void PaintWideGlyph(CDC& dc, int glyph, int picture, const CRect& target);
    void PaintCursorMark(CDC& dc);
    const BYTE* BuiltInPicture(int picture) const;
    const BYTE* UserPicture(int picture) const;
    // Input.
    int LcdCellAt(CPoint point) const;
    int PaletteEntryAt(CPoint point) const;
    void ShowHandOver(CPoint point);
    // The steps of a write from the palette (which also ends a short-text
    // row it writes into) or from the keyboard.
    void WritePaletteEntry(int entry, int cells, bool clearsShortTextRow);
    void TypeKey(UINT key);
    void AdvanceCursor();
    void RepaintLcd();
    // OK and the close question.
    int FindBadShortTextScreen() const;
    void WriteBack();
    // The close question, asked only when something changed and the
    // program has HMI blocks.
    enum CloseAnswer { kStay, kDiscard, kApplied, kRefused };
    CloseAnswer AskToApply();
    void ChoosePalette(int size);
    // The lists.
    void FillKindList(int blockRow);
    void DropFieldSelection();
    int FindBlockRow(int type, const CString& name, int number) const;
    const CItemBase* SelectedBlock() const;
    // The frames of a value-field insertion and their pieces.
    bool InsertInlineField(const std::vector<BYTE>& text, const std::vector<int>& glyphs, int room,
                           int lastColumn);
    void BeginRowField(int rowStart);
    void WriteRowRecord(int rowStart, BYTE marker, char letter, int number, char sub);
    void PutGlyphs(int cell, const std::vector<int>& glyphs);
    bool PutSourceText(int cell, int lastCell, const CItemBase& block, int pin);
    void PutDigitGlyphs(int cell, int type, int mode, float value, std::initializer_list<int> order);
    // Editing helpers.
    HmiScreenRecord& Current() { return m_Screens[size_t(m_nScreen)]; }
    CHmiScreenEdit ScreenEdit();
    CHmiScreenEdit::CounterFieldWidth CounterWidth() const;
    int InlineFieldWidthAt(int start) const;

    CLcdPicturePainter m_painter;
    bool m_bFontOpen = false;

    DECLARE_MESSAGE_MAP()
};
