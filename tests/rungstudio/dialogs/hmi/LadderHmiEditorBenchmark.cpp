// A benchmark, not a test (disabled: run it with
//   --gtest_also_run_disabled_tests --gtest_filter='*Benchmark*'):
// the time of one blink of the HMI text screen editor's cursor with the
// LCD and the whole character palette painted again. The goal is under
// 16 ms in an optimised build. It also leaves the pictures of both layouts
// in the test-picture folder.
#include "rungstudio/support/LadderDocFixture.h"

#include "dialogs/hmi/CLadderHmiTextDlg.h"
#include "document/LadderGlobals.h"

#include "core/CFile.h"

#include "support/TestPictures.h"

#include <chrono>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kRepaints = 100;

class LadderHmiEditorBenchmark : public LadderDocFixture {
protected:
    void SetUp() override
    {
        LadderDocFixture::SetUp();
        MakeDocument();
        ASSERT_TRUE(m_font.Open(SUITE_BIN_DIR "/CHS16.FON", CFile::modeRead));
        g_pFontFile = &m_font;
        std::memcpy(m_view->m_HmiScreens[0], "HMI screen H01  \xFF\x05 glyph pair  ", 32);
    }
    void TearDown() override
    {
        g_pFontFile = nullptr;
        LadderDocFixture::TearDown();
    }

    CFile m_font;
};

TEST_F(LadderHmiEditorBenchmark, DISABLED_OneBlinkRepaintsTheLcdAndThePalette)
{
    for (BOOL large : {FALSE, TRUE}) {
        m_view->m_bLargeFonts = large;
        m_backend.OnDialog(CLadderHmiTextDlg::IDD, [&](CDialog& shown) {
            m_backend.Paint(&shown);
            const auto start = std::chrono::steady_clock::now();
            for (int round = 0; round < kRepaints; ++round) {
                m_backend.FireTimer(&shown, CLadderHmiTextDlg::kBlinkTimer);
                shown.InvalidateRect(&static_cast<CLadderHmiTextDlg&>(shown).m_rcPalette, FALSE);
                m_backend.Paint(&shown);
            }
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            std::printf("one blink of the %s layout with the LCD and the character palette: %.3f ms (goal under 16 ms)\n",
                        large ? "large" : "normal", ms / kRepaints);
            m_backend.WritePNG(&shown, TestPicturePath(large ? "ladder-hmi-editor-large.png" : "ladder-hmi-editor.png"));
            shown.EndDialog(IDCANCEL);
        });
        CLadderHmiTextDlg editor(m_view);
        editor.DoModal();
    }
}

} // namespace
