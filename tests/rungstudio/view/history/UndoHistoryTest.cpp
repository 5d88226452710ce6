// The undo history of a ladder program: the ring of four steps walked by
// edits, Undo and Redo; when the two commands are greyed; where the base
// step comes from; and what a step brings back and what it leaves alone.
#include "rungstudio/view/LadderWindowFixture.h"

#include "rungstudio_edit_ids.h"
#include "ui/CCmdUI.h"

namespace {

class UndoHistory : public LadderWindowFixture {
protected:
    void SetUp() override
    {
        LadderWindowFixture::SetUp();
        UseSuiteModelFiles();
        OpenWindow(1200, 800);
    }
    BOOL Enabled(UINT command)
    {
        CCmdUI state(command);
        if (command == ID_LADDER_EDIT_UNDO)
            m_view->OnUpdateEditUndo(&state);
        else
            m_view->OnUpdateEditRedo(&state);
        return state.m_bEnabled;
    }
    // An edit: the first cell's letter, then the step.
    void Edit(char letter)
    {
        m_view->m_Text[0] = letter;
        m_view->PushUndoSnapshot();
    }
};

TEST_F(UndoHistory, EditsUndoAndRedoWalkTheRingOfFourSteps)
{
    EXPECT_FALSE(Enabled(ID_LADDER_EDIT_UNDO));
    EXPECT_FALSE(Enabled(ID_LADDER_EDIT_REDO));
    enum Action { Push, Undo, Redo };
    struct Step {
        Action action;
        char letter;      // written by a push, expected after Undo and Redo
        int undo, redo, slot;
    };
    const Step steps[] = {
        {Push, 'A', 0, 0, 0},  // the base
        {Push, 'B', 1, 0, 1},  {Push, 'C', 2, 0, 2}, {Push, 'D', 3, 0, 3},
        {Push, 'E', 3, 0, 0},  // the base is overwritten
        {Undo, 'D', 2, 1, 3},  {Undo, 'C', 1, 2, 2}, {Undo, 'B', 0, 3, 1},
        {Redo, 'C', 1, 2, 2},
        {Push, 'F', 2, 0, 3},  // the undone steps are gone
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.letter);
        if (s.action == Push)
            Edit(s.letter);
        else if (s.action == Undo)
            m_view->SendMessage(WM_COMMAND, ID_LADDER_EDIT_UNDO);
        else
            m_view->SendMessage(WM_COMMAND, ID_LADDER_EDIT_REDO);
        EXPECT_EQ(m_view->m_Text[0], s.letter);
        EXPECT_EQ(m_view->m_nUndoCount, s.undo);
        EXPECT_EQ(m_view->m_nRedoCount, s.redo);
        EXPECT_EQ(m_view->m_nUndoSlot, s.slot);
        EXPECT_EQ(Enabled(ID_LADDER_EDIT_UNDO), s.undo > 0);
        EXPECT_EQ(Enabled(ID_LADDER_EDIT_REDO), s.redo > 0);
    }
    // Emptied (by a row-layout switch), the next step is the base again
    // while the slot number goes on.
    m_view->EmptyUndoHistory();
    EXPECT_FALSE(Enabled(ID_LADDER_EDIT_UNDO));
    Edit('G');
    EXPECT_EQ(m_view->m_nUndoCount, 0);
    EXPECT_EQ(m_view->m_nRedoCount, 0);
    EXPECT_EQ(m_view->m_nUndoSlot, 0);
}

TEST_F(UndoHistory, BothCommandsAreGreyWhileThePanelShowsOrTheProgramRuns)
{
    Edit('A');
    Edit('B');
    Edit('C');
    m_view->OnEditUndo();
    for (BOOL* state : {&m_view->m_bPanelMode, &m_view->m_bSimulating, &m_view->m_bMonitoring}) {
        *state = TRUE;
        EXPECT_FALSE(Enabled(ID_LADDER_EDIT_UNDO));
        EXPECT_FALSE(Enabled(ID_LADDER_EDIT_REDO));
        *state = FALSE;
    }
    EXPECT_TRUE(Enabled(ID_LADDER_EDIT_UNDO));
    EXPECT_TRUE(Enabled(ID_LADDER_EDIT_REDO));
    // The shared rule greys while monitoring and enables again after: a
    // menu item keeps what the last update gave it.
    CCmdUI locked(32773);
    m_view->m_bMonitoring = TRUE;
    m_view->OnUpdateMonitorLocked(&locked);
    EXPECT_FALSE(locked.m_bEnabled);
    m_view->m_bMonitoring = FALSE;
    m_view->OnUpdateMonitorLocked(&locked);
    EXPECT_TRUE(locked.m_bEnableChanged && locked.m_bEnabled);
}

TEST_F(UndoHistory, ANewOrReadProgramIsTheBaseAndUndoMarksTheDocumentModified)
{
    ASSERT_TRUE(m_doc->OnNewDocument());
    EXPECT_EQ(m_view->m_nUndoSlot, 0);
    EXPECT_EQ(m_view->m_nUndoCount, 0);
    EXPECT_FALSE(Enabled(ID_LADDER_EDIT_UNDO));
    Edit('A');
    m_view->OnEditUndo();
    EXPECT_EQ(m_view->m_Text[0], ' ');
    // Saved, undone and closed, the undone state would otherwise be lost.
    EXPECT_TRUE(m_doc->IsModified());
    m_doc->SetModifiedFlag(FALSE);
    m_view->OnEditRedo();
    EXPECT_EQ(m_view->m_Text[0], 'A');
    EXPECT_TRUE(m_doc->IsModified());

    // A program read from a file.
    const std::string bytes = Save();
    ASSERT_FALSE(bytes.empty());
    CloseWindow();
    ASSERT_TRUE(Load(bytes));
    EXPECT_EQ(m_view->m_nUndoSlot, 0);
    EXPECT_EQ(m_view->m_nUndoCount, 0);
    EXPECT_FALSE(m_view->CanUndo());
}

TEST_F(UndoHistory, AStepBringsBackEveryElementTableButNotCommentsOrGlyphs)
{
    m_view->m_AddSubTable.Record(3)[5] = 11;
    m_view->m_TimerTable.Record(31)[2] = 12;
    m_view->m_PwmTable.Record(2)[99] = 13;
    m_view->m_DataRegTable.Record(240)[1] = 14;
    m_view->m_ShiftRecord.Record(1)[4] = 15;
    m_view->m_HmiScreens[30][63] = 'h';
    m_view->m_CommentText[5][3][0] = 'c';
    m_view->PushUndoSnapshot();
    m_view->m_AddSubTable.Record(3)[5] = 21;
    m_view->m_TimerTable.Record(31)[2] = 22;
    m_view->m_PwmTable.Record(2)[99] = 23;
    m_view->m_DataRegTable.Record(240)[1] = 24;
    m_view->m_ShiftRecord.Record(1)[4] = 25;
    m_view->m_HmiScreens[30][63] = 'H';
    m_view->m_CommentText[5][3][0] = 'C';
    m_view->SetOperandComment("II01", "start button");
    m_view->m_UserGlyphs[0][0] = 0x55;
    m_view->PushUndoSnapshot();
    m_view->OnEditUndo();
    EXPECT_EQ(m_view->m_AddSubTable.Record(3)[5], 11);
    EXPECT_EQ(m_view->m_TimerTable.Record(31)[2], 12);
    EXPECT_EQ(m_view->m_PwmTable.Record(2)[99], 13);
    EXPECT_EQ(m_view->m_DataRegTable.Record(240)[1], 14);
    EXPECT_EQ(m_view->m_ShiftRecord.Record(1)[4], 15);
    EXPECT_EQ(m_view->m_HmiScreens[30][63], 'h');
    EXPECT_EQ(m_view->m_CommentText[5][3][0], 'c');
    EXPECT_EQ(m_view->GetOperandComment(1, 0), "start button");
    EXPECT_EQ(m_view->m_UserGlyphs[0][0], 0x55);
}

} // namespace
