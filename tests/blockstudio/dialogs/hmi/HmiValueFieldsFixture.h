/*
 * Base for tests that open the editor on a program of their own making. SetUp sizes the model and
 * makes it the current one; a test then adds timers, counters or comparators to the bench and
 * opens the editor. Inside it, a block row is selected first and a kind row clicked next, and the
 * results are read back as text from a list's first column or from the glyphs of the current
 * screen.
 */
#pragma once
// A program with a block of every kind a value field can show, the
// editor's two lists over it, and the clicks that pick a block and a kind
// of value field.
#include "HmiEditorBench.h"

#include "blocks/CAQ.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CDR.h"
#include "blocks/function/CRTC.h"
#include "blocks/function/CTimer.h"

#include "fbd_hmi_dialog_ids.h"

#include <string>
#include <vector>

class HmiValueFieldsTest : public HmiEditorTest {
protected:
    void SetUp() override
    {
        HmiEditorTest::SetUp();
        m_model.m_nInput = 16;
        m_model.m_nX = 16;
        m_model.m_nZ = 4;
        m_model.m_nMarker = 16;
        m_model.m_nNMarker = 16;
        m_model.m_nAQ = 2;
        m_model.m_nAT = 2;
        // The pointer refers to a member of this fixture, so it is valid only as long as the
        // fixture lives.
        m_pModel = &m_model;
    }

    CTimer& AddTimer(const char* name, int number, int mode)
    {
        auto& timer = m_bench.Add<CTimer>(BlockType::Timer, name, 3);
        timer.m_nNumber = number;
        timer.m_nMode = mode;
        return timer;
    }
    CCounter& AddCounter(const char* name, int number, int mode)
    {
        auto& counter = m_bench.Add<CCounter>(BlockType::Counter, name, 5);
        counter.m_nNumber = number;
        counter.m_nMode = mode;
        return counter;
    }
    CAnalogCompare& AddComparator(const char* name, int number, int mode)
    {
        auto& compare = m_bench.Add<CAnalogCompare>(BlockType::AnalogCompare, name, 4);
        compare.m_nNumber = number;
        compare.m_nMode = mode;
        return compare;
    }

    static std::vector<CString> Rows(const CListCtrl& list)
    {
        std::vector<CString> rows;
        for (int r = 0; r < list.GetItemCount(); ++r)
            rows.push_back(list.GetItemText(r, 0));
        return rows;
    }
    static void SelectBlock(CHmiTextDlg& editor, int row)
    {
        editor.m_pBlockList->SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
    }
    // The user's click on a row of the value-field list, which selects it.
    static void ClickKind(CHmiTextDlg& editor, int row)
    {
        // A negative row stands for a click beside the rows: nothing gets selected, but the editor
        // is still notified.
        if (row >= 0)
            editor.m_pKindList->SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
        // Changing the item state sends no NM_CLICK, so the notification is built by hand.
        // SendMessage returns after the editor has handled it, so a local struct is enough.
        NMLISTVIEW info{};
        info.hdr = NMHDR{editor.m_pKindList->m_hWnd, UINT_PTR(IDC_HMI_KIND_LIST), NM_CLICK};
        info.iItem = row;
        editor.SendMessage(WM_NOTIFY, IDC_HMI_KIND_LIST, reinterpret_cast<LPARAM>(&info));
    }
    // The spelt glyphs of a row (see SpeltGlyph).
    static std::string GlyphRow(const CHmiTextDlg& editor, int row)
    {
        const HmiScreenRecord& record = editor.m_Screens[size_t(editor.m_nScreen)];
        std::string spelt;
        // Glyphs lie row after row, 16 to a row: row 2 covers 32 to 47.
        for (int c = 16 * row; c < 16 * row + 16; ++c) {
            // Stays '?' when no printable character has this glyph; a real question mark reads the
            // same.
            char found = '?';
            for (int ch = 32; ch < 127; ++ch) {
                if (SpeltGlyph(char(ch)) == record.m_anGlyph[c]) {
                    found = char(ch);
                    break;
                }
            }
            spelt += found;
        }
        return spelt;
    }

    CModelType m_model;
};
