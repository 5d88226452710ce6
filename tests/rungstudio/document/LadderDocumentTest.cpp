// The ladder document: its model table from the model files, a new
// program, Save, Save As and the save question, and the program check shown
// before a save.
#include "rungstudio/support/LadderDocFixture.h"

#include "document/CModelInfo.h"
#include "grid/LadderRelaySettings.h"
#include "models/BrandModelCodes.h"
#include "models/ModelFileReader.h"

#include "ui/CFileDialog.h"

#include <sys/stat.h>

// Checks how the document loads its model table, starts a program and saves it, using real files
// in the fixture's folder. The model files must be written before MakeDocument, which reads them,
// and a program may be altered only after it, since each call starts a fresh document. Tests then
// steer the save through prepared answers to the file dialog and message boxes. They judge the
// outcome by the document's state, the status panes, the boxes shown and the files on disk.
class LadderDocumentTest : public LadderDocFixture {
protected:
    // Answers the file dialog with the path (counting the questions); an
    // empty path cancels.
    void AnswerFileDialog(const CString& path)
    {
        // The path is captured by value because the dialog asks for it later, when this function
        // has already returned.
        m_backend.SetFileDialogAnswer([this, path](CFileDialog& dialog) {
            // Counted before the cancel test, so a cancelled dialog counts as a question too.
            ++m_nFileQuestions;
            if (path.IsEmpty())
                return FALSE;
            dialog.SetChosenPath(path);
            return TRUE;
        });
    }
    // Two T05 coils: the check refuses the program.
    void MakeRefusedProgram()
    {
        // A row takes 16 cells and its coil starts at cell 12, so 12 and 28 are the coils of the
        // first two rows. Copying 4 bytes leaves out the terminator, which would overwrite the
        // next cell.
        std::memcpy(m_view->m_Text + 12, "\x07T05", 4);
        std::memcpy(m_view->m_Text + 28, "\x07T05", 4);
    }
    int m_nFileQuestions = 0;
};

TEST_F(LadderDocumentTest, ModelTableKeepsTheNamesOnly)
{
    UseSuiteModelFiles();
    MakeDocument();
    ASSERT_EQ(m_doc->m_pModels.size(), 8u);
    EXPECT_EQ(m_doc->m_pModels[0].m_strName, "TR-06D");
    EXPECT_EQ(m_doc->m_pModels[7].m_strName, "TR-12D-N");
    // The type file has counts for its models, but the table does not take them over.
    EXPECT_EQ(m_doc->m_pModels[5].m_nInput, 0);
    ASSERT_NE(m_doc->m_pCurrentModel, nullptr);
    EXPECT_TRUE(m_messages.empty());
    // Eight models give the indexes 0 to 7; one past the end and -1 both yield null instead of an
    // element.
    EXPECT_EQ(m_doc->ModelAt(8), nullptr);
    EXPECT_EQ(m_doc->ModelAt(-1), nullptr);
}

TEST_F(LadderDocumentTest, ShortTypeFileRepeatsTheLastName)
{
    WriteFile("TAMBLE.spe", LadderDescriptions(3));
    WriteFile("TAMBLE.typ", LadderTypeRecord("FIRST") + LadderTypeRecord("SECOND"));
    MakeDocument();
    // The description file sets the size of the table. With three descriptions and two type
    // records, the third model takes the name SECOND.
    ASSERT_EQ(m_doc->m_pModels.size(), 3u);
    EXPECT_EQ(m_doc->m_pModels[2].m_strName, "SECOND");
}

// Missing or unreadable model files: one message, and neither a new program
// nor an opened file can stand on the missing table.
TEST_F(LadderDocumentTest, UnusableModelFilesAreRefused)
{
    const struct {
        const char* what;
        std::string descriptions;
        std::string types;
    } cases[] = {
        {"no description file", "", LadderTypeRecord("A")},
        {"no type file", LadderDescriptions(1), ""},
        {"name of 20 characters", LadderDescriptions(1), LadderTypeRecord(std::string(20, 'N'))},
        {"type file without records", LadderDescriptions(1), "nothing here\n"},
    };
    for (const auto& c : cases) {
        // Both files are removed first, or a case with an empty string would find the file left by
        // the case before it.
        unlink(m_strDir + "/TAMBLE.spe");
        unlink(m_strDir + "/TAMBLE.typ");
        if (!c.descriptions.empty())
            WriteFile("TAMBLE.spe", c.descriptions);
        if (!c.types.empty())
            WriteFile("TAMBLE.typ", c.types);
        m_messages.clear();
        MakeDocument();
        EXPECT_FALSE(m_doc->HasModelTable()) << c.what;
        ASSERT_EQ(m_messages.size(), 1u) << c.what;
        CString expected;
        expected.LoadString(61502);
        EXPECT_EQ(m_messages[0], expected) << c.what;
        EXPECT_FALSE(m_doc->OnNewDocument()) << c.what;
        WriteFile("some.rng", "RungStudio V28");
        EXPECT_FALSE(m_doc->OnOpenDocument(m_strDir + "/some.rng")) << c.what;
        // Still one message: the refused new program and the refused file add none of their own.
        EXPECT_EQ(m_messages.size(), 1u) << c.what;
    }
    WriteFile("TAMBLE.spe", LadderDescriptions(1));
    // The longest name that fits has 19 characters; the case with 20 above is refused.
    WriteFile("TAMBLE.typ", LadderTypeRecord(std::string(19, 'N')));
    MakeDocument();
    EXPECT_TRUE(m_doc->HasModelTable());
}

TEST_F(LadderDocumentTest, CloneKeepsTheIoCountsAndGivesFourKeys)
{
    CModelInfo model;
    model.m_strName = "M";
    model.m_nInput = 12;
    model.m_nTimer = 31;
    // Zero here and 4 in the copy shows that Clone sets the key count itself. The three fields
    // below are nonzero so that their reset to 0 can be seen.
    model.m_nZ = 0;
    model.m_nDR = 240;
    model.m_nAS = 31;
    model.m_nListIndex = 5;
    // Clone returns an object that the caller owns.
    std::unique_ptr<CModelInfo> copy(model.Clone());
    EXPECT_EQ(copy->m_strName, "M");
    EXPECT_EQ(copy->m_nInput, 12);
    EXPECT_EQ(copy->m_nTimer, 31);
    EXPECT_EQ(copy->m_nZ, 4);
    EXPECT_EQ(copy->m_nDR, 0);
    EXPECT_EQ(copy->m_nAS, 0);
    EXPECT_EQ(copy->m_nListIndex, 0);
}

TEST_F(LadderDocumentTest, SetModelInfoHandsBackACopyOfTheOldRecord)
{
    UseSuiteModelFiles();
    MakeDocument();
    m_doc->m_pCurrentModel->m_strName = "OLD";
    auto* next = new CModelInfo;
    next->m_strName = "NEW";
    // The returned record belongs to the caller, hence the unique_ptr. It must still say OLD
    // although the document already shows NEW.
    std::unique_ptr<CModelInfo> previous(m_doc->SetModelInfo(next));
    EXPECT_EQ(previous->m_strName, "OLD");
    EXPECT_EQ(m_doc->m_pCurrentModel->m_strName, "NEW");
}

TEST_F(LadderDocumentTest, NewProgramTakesTheChosenModel)
{
    UseSuiteModelFiles();
    MakeDocument();
    // The application object carries the user's choice, so it is set before OnNewDocument reads
    // it.
    m_app.m_nModelIndex = 3;
    m_app.m_strModelName = "TR-08D";
    ASSERT_TRUE(m_doc->OnNewDocument());
    EXPECT_EQ(m_doc->m_nModelIndex, 3);
    EXPECT_EQ(m_doc->m_nModelCode, ModelCodeForEdition(3));
    EXPECT_EQ(m_doc->m_pCurrentModel->m_nListIndex, 3);
    EXPECT_EQ(m_doc->m_nStationNo, 1);
    EXPECT_FALSE(m_doc->IsModified());
    EXPECT_TRUE(m_app.m_bProgramCreated);
    EXPECT_EQ(m_frame.panes[CLadderStatusPanes::kPaneModel], "TR-08D");

    // A model index outside the table falls back to the first model.
    MakeDocument();
    // The suite's table has eight models, so 99 has no entry.
    m_app.m_nModelIndex = 99;
    ASSERT_TRUE(m_doc->OnNewDocument());
    EXPECT_EQ(m_doc->m_nModelIndex, 0);
}

// Whether the data registers are signed is the program's own setting: the
// run of a program opened again reads its registers in the saved range.
TEST_F(LadderDocumentTest, TheRunReadsTheRegistersInTheRangeTheProgramWasSavedWith)
{
    UseSuiteModelFiles();
    const OperandField firstRegister = {0x80, 1, 0};
    for (int signedValues : {1, 0}) {
        MakeDocument();
        ASSERT_TRUE(m_doc->OnNewDocument());
        // SignedValues gives access to the setting itself, so the assignment changes the view's
        // program and Save writes it.
        CLadderRelaySettings(*m_view).SignedValues() = signedValues;
        ASSERT_TRUE(Load(Save()));
        // The value is put in after Load, so only the signed setting has travelled through the
        // file. Read as signed it stays -5; read as unsigned it is below the range and gives 0.
        m_view->m_DRValues[0][0] = -5;
        EXPECT_EQ(m_view->ParamValueSigned(firstRegister), signedValues ? -5 : 0) << signedValues;
    }
}

TEST_F(LadderDocumentTest, SaveAsksForANameOnceAndAddsTheExtension)
{
    UseSuiteModelFiles();
    MakeDocument();
    const struct {
        const char* chosen;
        // The extension is compared with case: x.RNG does not count as having it and becomes
        // x.RNG.rng, while y.rng stays as it is.
        const char* written;
    } cases[] = {{"name", "name.rng"}, {"x.RNG", "x.RNG.rng"}, {"y.rng", "y.rng"}};
    for (const auto& c : cases) {
        // A fresh document has no file name yet, which is what makes the first save ask.
        MakeDocument();
        m_nFileQuestions = 0;
        AnswerFileDialog(m_strDir + "/" + c.chosen);
        m_doc->SetModifiedFlag(TRUE);
        ASSERT_TRUE(m_doc->SaveProgram()) << c.chosen;
        const CString written = m_strDir + "/" + c.written;
        struct stat info {};
        EXPECT_EQ(stat(written.c_str(), &info), 0) << c.chosen;
        EXPECT_EQ(m_doc->GetPathName(), written) << c.chosen;
        EXPECT_FALSE(m_doc->m_bNoFileName) << c.chosen;
        EXPECT_FALSE(m_doc->IsModified()) << c.chosen;
        EXPECT_EQ(m_frame.panes[CLadderStatusPanes::kPaneFile], c.written) << c.chosen;
        // The next save writes to the same file without asking.
        ASSERT_TRUE(m_doc->SaveProgram()) << c.chosen;
        // Two saves, one question: the first save stored the path and cleared m_bNoFileName.
        EXPECT_EQ(m_nFileQuestions, 1) << c.chosen;
    }
}

// A refused check, a cancelled dialog or a folder that cannot be written:
// nothing changes but the message, and the program stays modified.
TEST_F(LadderDocumentTest, FailedSavesChangeNothing)
{
    UseSuiteModelFiles();
    const struct {
        const char* what;
        bool refusedCheck;
        const char* chosen;   // empty: cancel
        size_t boxes;
    } cases[] = {
        {"refused check", true, "a.rng", 1},
        {"cancelled dialog", false, "", 0},
        {"missing folder", false, "missing/a.rng", 1},
    };
    for (const auto& c : cases) {
        for (BOOL saveAs : {FALSE, TRUE}) {
            MakeDocument();
            if (c.refusedCheck)
                MakeRefusedProgram();
            // An empty string in the table becomes an empty path, which AnswerFileDialog treats as
            // Cancel.
            AnswerFileDialog(*c.chosen ? m_strDir + "/" + c.chosen : CString());
            m_doc->SetModifiedFlag(TRUE);
            m_frame.panes.clear();
            // The list of boxes keeps growing through the test, so each case counts only those
            // added since this point.
            const size_t before = m_backend.GetMessageBoxes().size();
            EXPECT_FALSE(saveAs ? m_doc->SaveProgramAs() : m_doc->SaveProgram()) << c.what;
            EXPECT_EQ(m_backend.GetMessageBoxes().size() - before, c.boxes) << c.what;
            EXPECT_TRUE(m_doc->IsModified()) << c.what;
            EXPECT_TRUE(m_doc->m_bNoFileName) << c.what;
            EXPECT_TRUE(m_doc->GetPathName().IsEmpty()) << c.what;
            EXPECT_TRUE(m_frame.panes.empty()) << c.what;
        }
    }
}

TEST_F(LadderDocumentTest, CheckProgramShowsItsRefusalUnderItsTitle)
{
    UseSuiteModelFiles();
    MakeDocument();
    EXPECT_TRUE(m_view->CheckProgram());
    MakeRefusedProgram();
    EXPECT_FALSE(m_view->CheckProgram());
    ASSERT_FALSE(m_backend.GetMessageBoxes().empty());
    const auto& box = m_backend.GetMessageBoxes().back();
    CString title;
    title.LoadString(61519);
    EXPECT_EQ(box.caption, title);
    // Find returns -1 when the text is absent, so any position from 0 up means that the refusal
    // names the coil.
    EXPECT_GE(box.text.Find(" T05"), 0);

    // The model is the document's: PWM coils pass on a model with PWM.
    MakeDocument();
    std::memcpy(m_view->m_Text + 12, "\x07P01", 4);
    // Code 0 lacks the bit 0x04 and the coil is refused; with 0x04 the same program passes.
    m_doc->m_nModelCode = 0;
    EXPECT_FALSE(m_view->CheckProgram());
    m_doc->m_nModelCode = 0x04;
    EXPECT_TRUE(m_view->CheckProgram());
}

TEST_F(LadderDocumentTest, SaveModifiedAsksAndSavesOnYes)
{
    UseSuiteModelFiles();
    const struct {
        const char* what;
        bool modified;
        int answer;
        bool refusedCheck;
        BOOL result;
        bool written;
    } cases[] = {
        {"unmodified", false, 0, false, TRUE, false},
        {"cancel", true, IDCANCEL, false, FALSE, false},
        {"no", true, IDNO, false, TRUE, false},
        {"yes", true, IDYES, false, TRUE, true},
        {"yes, refused check", true, IDYES, true, FALSE, false},
    };
    for (const auto& c : cases) {
        MakeDocument();
        // Each case has its own path, so a file found there cannot come from an earlier one.
        const CString path = m_strDir + "/" + c.what + ".rng";
        m_doc->SetPathName(path, FALSE);
        // With a name already set, a Yes saves straight to that path and no file dialog is needed.
        m_doc->m_bNoFileName = FALSE;
        if (c.refusedCheck)
            MakeRefusedProgram();
        m_doc->SetModifiedFlag(c.modified);
        m_backend.SetMessageBoxAnswer([&](const CString&, UINT type) {
            // The low four bits of the type hold the button set. Only the save question has Yes,
            // No and Cancel; other boxes, such as the refusal of the check, are answered with OK.
            return (type & 0xF) == MB_YESNOCANCEL ? c.answer : IDOK;
        });
        // TRUE lets the caller go on and drop the program. A refused check therefore returns FALSE
        // even after Yes, since nothing was written.
        EXPECT_EQ(m_doc->SaveModified(), c.result) << c.what;
        struct stat info {};
        EXPECT_EQ(stat(path.c_str(), &info) == 0, c.written) << c.what;
    }
}

// The PWM bit of a model code is what lets the program check accept PWM
// coils: the suite's models with PWM outputs carry it, the others not.
TEST_F(LadderDocumentTest, ModelCodesCarryThePwmBitOfTheirModels)
{
    UseSuiteModelFiles();
    CModelTypeFileReader reader;
    ASSERT_TRUE(reader.Open(m_strDir + "/TAMBLE.typ"));
    ModelTypeEntry entry;
    for (int index = 0; index < RelayModelCount(); ++index) {
        // The reader moves on one record per call, so reading exactly once per index keeps the
        // file's record and the model code in step.
        ASSERT_TRUE(reader.ReadRecord(entry)) << index;
        // For example, 0x14 & 0x04 is 4, a model with PWM, while 0x10 & 0x04 is 0.
        EXPECT_EQ((ModelCodeForEdition(index) & 0x04) != 0, entry.counts[kKeyPwm] > 0) << entry.strName.c_str();
    }
    MakeDocument();
    std::memcpy(m_view->m_Text + 12, "\x07P01", 4);
    m_doc->m_nModelCode = ModelCodeForEdition(5);
    EXPECT_TRUE(m_view->CheckProgram());
}
