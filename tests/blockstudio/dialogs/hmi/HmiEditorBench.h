#pragma once
// The HMI/Text editor over a view with HMI screens, on the headless
// backend with the real resource library and LCD font file: the user's
// clicks on the painted LCD and palette, and keys, by the small layout's
// cell positions.
#include "blockstudio/view/panel/HmiScreenBench.h"

#include "app/AppGlobals.h"
#include "dialogs/hmi/CHmiTextDlg.h"
#include "models/CModelType.h"

#include "core/CFile.h"
#include "core/CResourceLibrary.h"

#include <functional>
#include <string>

class HmiEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_library.Load(SUITE_BIN_DIR "/FBDsrc"));
        CResourceLibrary::SetCurrent(&m_library);
        ASSERT_TRUE(m_font.Open(SUITE_BIN_DIR "/CHS16.FON", CFile::modeRead));
        g_pFontFile = &m_font;
    }
    void TearDown() override
    {
        g_pFontFile = nullptr;
        CResourceLibrary::SetCurrent(nullptr);
    }

    // Runs the editor on the bench's view with the steps as the user's.
    int Edit(const std::function<void(CHmiTextDlg&)>& steps)
    {
        m_bench.m_backend.OnDialog(CHmiTextDlg::IDD,
                                   [&steps](CDialog& shown) { steps(static_cast<CHmiTextDlg&>(shown)); });
        CHmiTextDlg editor(&m_bench.m_view);
        editor.m_pView = &m_bench.m_view;
        editor.m_pModel = m_pModel;
        return int(editor.DoModal());
    }

    // Starts a case of a table over with an empty diagram.
    void ClearDiagram()
    {
        for (CItemBase* item : m_bench.m_view.m_Items.m_items)
            delete item;
        m_bench.m_view.m_Items.m_items.clear();
        m_bench.m_view.m_Items.m_nCount = 0;
    }

    static CPoint LcdPoint(int cell) { return CPoint(17 + 12 * (cell % 16), 69 + 20 * (cell / 16)); }
    static CPoint CharacterPoint(int entry) { return CPoint(15 + 12 * (entry % 36), 313 + 19 * (entry / 36)); }
    static CPoint WidePoint(int entry) { return CPoint(25 + 22 * (entry % 20), 314 + 22 * (entry / 20)); }

    void Click(CWnd& wnd, CPoint point)
    {
        m_bench.m_backend.PressMouse(&wnd, point);
        m_bench.m_backend.ReleaseMouse(&wnd, point);
    }
    // Keys of letters, digits and the space bar, unshifted.
    static void Type(CWnd& wnd, const std::string& keys)
    {
        for (char key : keys)
            CHeadlessBackend::PressKey(&wnd, UINT(key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key));
    }
    static void ChoosePalette(CHmiTextDlg& editor, int radio)
    {
        CHeadlessBackend::ClickButton(&editor, radio);
    }
    static std::string Row(const CHmiTextDlg& editor, int row)
    {
        const HmiScreenRecord& record = editor.m_Screens[size_t(editor.m_nScreen)];
        return std::string(reinterpret_cast<const char*>(record.m_achText) + 16 * row, 16);
    }
    static int Glyph(const CHmiTextDlg& editor, int cell)
    {
        return editor.m_Screens[size_t(editor.m_nScreen)].m_anGlyph[cell];
    }

    HmiScreenBench m_bench;
    CModelType* m_pModel = nullptr;   // the program's model: the block list names its operands from it
    CResourceLibrary m_library;
    CFile m_font;
};
