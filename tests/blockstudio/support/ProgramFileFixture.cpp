/*
 * Sets up a temporary program directory with model tables, and saves and loads documents through
 * it. SetUp points the program's globals at the directory and the resource library, and TearDown
 * puts the library and block limit back. Save and Load share one file, program.tbk, so each call
 * overwrites the last. The static functions give the expected bytes of a new program: head, then
 * the diagram sections from the test, then title and table rows, then tail.
 */
#include "ProgramFileFixture.h"

#include "app/CTamblePCApp.h"
#include "diagram/Globals.h"
#include "app/AppGlobals.h"

#include "core/CArchive.h"
#include "core/CArchiveException.h"
#include "core/CFile.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

// Only the name and three counts vary between the models; the other lines are the same for each.
std::string ModelRecord(const char* name, int inputs, int analogInputs, int timers)
{
    std::ostringstream record;
    record << "Mode=" << name << "\nInput=" << inputs << "\nAnalog input=" << analogInputs
           << "\nOutput=8\nMarker=16\nN Marker=16\nX=4\nY=4\nL=2\nH=8\nPWM=2\nShift=2\nRTC=8\n"
           << "Timer=" << timers << "\nCounter=16\nComparator Analog=8\n1KHz Input=2\nAS=8\n"
           << "MD=8\nPID=4\nMX=4\nAR=4\nZ=4\nAT=2\nAQ=2\nDR=16\n";
    return record.str();
}

// A description is eleven lines: the text and ten lines holding a dash.
std::string Description(const char* text)
{
    std::string lines = std::string(text) + "\n";
    for (int i = 1; i < 11; ++i)
        lines += "-\n";
    return lines;
}

}  // namespace

Program::Program() : doc(new CTamblePCDoc), view(new CTamblePCView)
{
    // The framework deletes an auto-delete document when its last view goes; here the unique_ptr
    // owns it, so that would be a double delete.
    doc->m_bAutoDelete = FALSE;
    doc->AddView(view);
}

// The view goes first, while the document it detaches from still exists; the doc member is
// destroyed after this body.
Program::~Program()
{
    delete view;
}

void ProgramFileFixture::SetUp()
{
    ASSERT_TRUE(m_library.Load(SUITE_BIN_DIR "/FBDsrc"));
    m_pPreviousLibrary = CResourceLibrary::GetCurrent();
    CResourceLibrary::SetCurrent(&m_library);
    char dir[] = "/tmp/programfileXXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    m_strDir = dir;
    g_strProgramDir = m_strDir;
    g_strResourceDll = kResourceLibraryFull;
    // A global, kept so that a test's change does not reach the next test.
    m_nSavedBlockLimit = g_nBlockLimit;
    // Two models of family 0 (the first with eight inputs and analog
    // inputs, whose last inputs are I09 and I0A) and two of family 1.
    std::ofstream(m_strDir + "/TAMBLE.spe") << "Total=2\n" << Description("A") << Description("B");
    std::ofstream(m_strDir + "/TAMBLE.typ") << ModelRecord("TEST-A", 8, 2, 16)
                                            << ModelRecord("TEST-B", 12, 0, 16);
    std::ofstream(m_strDir + "/TAMBLE2.typ") << ModelRecord("OLD-A", 6, 0, 4)
                                             << ModelRecord("OLD-B", 6, 0, 4);
}

void ProgramFileFixture::TearDown()
{
    g_nBlockLimit = m_nSavedBlockLimit;
    CResourceLibrary::SetCurrent(m_pPreviousLibrary);
    // rmdir removes only an empty directory, so a test that writes another file there must delete
    // it or add it to this list. Unlinking a file already removed does no harm.
    for (const char* name : {"/TAMBLE.spe", "/TAMBLE.typ", "/TAMBLE2.typ", "/program.tbk"})
        unlink(m_strDir + name);
    rmdir(m_strDir);
}

std::string ProgramFileFixture::Save(Program& program)
{
    const CString path = m_strDir + "/program.tbk";
    CFile file;
    EXPECT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeWrite));
    CArchive archive(&file, CArchive::store);
    program.doc->Serialize(archive);
    // Closing flushes the archive's buffer; without it the bytes read back could be incomplete.
    archive.Close();
    file.Close();
    return ReadBytes(path);
}

// Only an archive exception counts as a refusal; others pass through to the test. A successful
// load leaves m_strError as it was.
BOOL ProgramFileFixture::Load(Program& program, const std::string& bytes)
{
    const CString path = m_strDir + "/program.tbk";
    WriteBytes(path, bytes);
    CFile file;
    EXPECT_TRUE(file.Open(path, CFile::modeRead));
    try {
        CArchive archive(&file, CArchive::load);
        program.doc->Serialize(archive);
    } catch (const CArchiveException& e) {
        m_strError = e.GetErrorMessage();
        return FALSE;
    }
    return TRUE;
}

void ProgramFileFixture::WriteBytes(const CString& path, const std::string& bytes) const
{
    std::ofstream(path.c_str(), std::ios::binary) << bytes;
}

// Gives an empty string when the file cannot be opened.
std::string ProgramFileFixture::ReadBytes(const CString& path) const
{
    std::ifstream in(path.c_str(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void ProgramFileFixture::RemoveModelFile(const char* name) const
{
    unlink(m_strDir + name);
}

// After the header text come 9 integers, 4 channels of 3 integers and 1280 bytes: 36 + 48 + 1280 =
// 1364 bytes.
FileBytes ProgramFileFixture::NewFileHead(const std::string& header)
{
    FileBytes file;
    file.Text(header);
    file.Int(0).Int(1);              // password, pages down
    file.Int(0).Int(0).Int(1);       // system flag 3, expansion modules, system flag 4
    file.Int(0).Int(1);              // model index, station
    file.Int(1).Int(0);              // system choice, system flag 2
    for (int i = 0; i < 4; ++i)
        file.Int(10).Int(0).Int(0);  // gain, offset, sign
    file.Zeros(1280);                // user characters
    return file;
}

// Adds 4 + 6000 + 4 + 48 + 8 = 6064 bytes.
void ProgramFileFixture::AppendNewTitleAndTableRows(FileBytes& file)
{
    file.Int(0);                     // system flag 1
    for (int i = 0; i < 6; ++i)
        file.Zeros(1000);
    file.Int(0);                     // system flag 5
    for (int i = 0; i < 4; ++i)
        file.Int(10).Int(0).Int(0);
    file.Int(0).Int(1);              // no table records, pages across
}

// Adds 160 + 8 + 12 + 4 + 24 + 4 = 212 bytes.
void ProgramFileFixture::AppendNewTail(FileBytes& file)
{
    file.Zeros(40 * 4);                  // device data
    file.Int(1).Int(0);                  // panel language and its extra index
    file.Int(0).Int(3).Int(0);           // system values
    file.Int(0);                         // model family
    file.Int(0).Zeros(5 * 4);            // no summer time: five zeros
    file.Int(0);                         // system select
}
