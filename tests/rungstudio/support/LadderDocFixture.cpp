/*
 * Builds the text of small model files and runs the fixture around a ladder document. SetUp puts a
 * resource library, a fresh temporary directory and a main window into program-wide places, and
 * TearDown takes them out again. In between, a test writes its model files first and then calls
 * MakeDocument or Load; Save needs a document to exist.
 */
#include "rungstudio/support/LadderDocFixture.h"

#include "document/LadderGlobals.h"
#include "grid/LadderGridLayout.h"

#include "dialogs/CLadderMessageDlg.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

std::string LadderTypeRecord(const std::string& name, int inputs)
{
    static const char* const keys[] = {"Input", "Analog input", "Output", "Marker", "N Marker", "X", "Y",
                                       "L", "H", "PWM", "Shift", "RTC", "Timer", "Counter",
                                       "Comparator Analog", "1KHz Input", "AS", "MD", "PID", "MX", "AR", "Z",
                                       "AT", "AQ", "DR"};
    std::string text = "Mode=" + name + "\n";
    // The whole key is compared, so "Analog input" and "1KHz Input" stay at 0.
    for (const char* key : keys)
        text += std::string(key) + "=" + std::to_string(std::string(key) == "Input" ? inputs : 0) + "\n";
    return text;
}

std::string LadderDescriptions(int total)
{
    std::string text = "Total=" + std::to_string(total) + "\n";
    for (int model = 0; model < total; ++model)
        for (int line = 0; line < 11; ++line)
            text += "model " + std::to_string(model) + " line " + std::to_string(line) + "\n";
    return text;
}

// The view goes here, while the document part it is attached to still exists; the base destructor
// would be too late.
LadderDocFixture::OwnedDoc::~OwnedDoc()
{
    POSITION position = GetFirstViewPosition();
    if (position)
        delete GetNextView(position);
}

void LadderDocFixture::SetUp()
{
    ASSERT_TRUE(m_library.Load(SUITE_BIN_DIR "/RungStudiodll"));
    m_pPreviousLibrary = CResourceLibrary::GetCurrent();
    CResourceLibrary::SetCurrent(&m_library);
    // mkdtemp writes the final name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char dir[] = "/tmp/ladderdocXXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    m_strDir = dir;
    g_strProgramDir = m_strDir;
    m_app.m_pMainWnd = &m_frame;
    // Boxes are answered at once and dialog texts collected, so no test waits for a user.
    m_backend.SetMessageBoxAnswer([](const CString&, UINT) { return IDOK; });
    m_backend.OnDialog(CLadderMessageDlg::IDD, [this](CDialog& dialog) {
        m_messages.push_back(static_cast<CMessageDlg&>(dialog).m_strText);
    });
}

void LadderDocFixture::TearDown()
{
    // The view dies with the document, so the pointer is cleared before it can dangle.
    m_view = nullptr;
    m_doc.reset();
    m_app.m_pMainWnd = nullptr;
    // The row format is program-wide: leave the 4-cell layout behind.
    CQM5LADDERView layoutReset;
    layoutReset.SetProgramFormat();
    // m_library is destroyed with the fixture, so it must not remain the current one.
    CResourceLibrary::SetCurrent(m_pPreviousLibrary);
    const std::string command = "rm -rf '" + std::string(m_strDir.c_str()) + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
}

void LadderDocFixture::WriteFile(const char* name, const std::string& bytes) const
{
    std::ofstream(std::string(m_strDir.c_str()) + "/" + name, std::ios::binary) << bytes;
}

std::string LadderDocFixture::ReadFile(const CString& path) const
{
    std::ifstream file(path.c_str(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void LadderDocFixture::UseSuiteModelFiles() const
{
    for (const char* name : {"TAMBLE.spe", "TAMBLE.typ", "TAMBLE2.typ"}) {
        std::ifstream source(std::string(SUITE_SOURCE_DIR "/resources/models/") + name, std::ios::binary);
        // ASSERT_TRUE needs a void function and leaves just this helper; the calling test runs on.
        ASSERT_TRUE(source.good()) << name;
        std::ofstream(std::string(m_strDir.c_str()) + "/" + name, std::ios::binary) << source.rdbuf();
    }
}

void LadderDocFixture::MakeDocument()
{
    m_doc = std::make_unique<OwnedDoc>();
    // The unique_ptr owns the document, which therefore must not delete itself when its last view
    // goes.
    m_doc->m_bAutoDelete = FALSE;
    m_view = new CQM5LADDERView;
    m_doc->AddView(m_view);
}

std::string LadderDocFixture::Save()
{
    const CString path = m_strDir + "/saved.rng";
    if (!m_doc->WriteProgramFile(path))
        return std::string();
    return ReadFile(path);
}

BOOL LadderDocFixture::Load(const std::string& bytes)
{
    WriteFile("loaded.rng", bytes);
    // Replaces any earlier document and its view, so pointers a test took from them are invalid
    // after a Load.
    MakeDocument();
    return m_doc->OnOpenDocument(m_strDir + "/loaded.rng");
}
