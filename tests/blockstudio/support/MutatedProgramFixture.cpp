/*
 * Feeds damaged files to a program with known contents and checks each outcome. MarkedProgram
 * builds those contents, and IsStillMarked recognises them after a refused load.
 */
#include "MutatedProgramFixture.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "DiagramBlocks.h"

#include <memory>

namespace {

const int kMarkPassword = 0x4321;

// The program open before a damaged file: one block, a setting and a comment.
std::unique_ptr<Program> MarkedProgram()
{
    auto program = std::make_unique<Program>();
    program->view->m_Items.m_items.push_back(MakeFilledBlock(BlockType::And, 1));
    program->view->m_Items.m_nCount = 1;
    program->view->m_nProgramPassword = kMarkPassword;
    return program;
}

// Pins, wires and comments must be empty because MarkedProgram adds none; anything there came from
// a half-read file.
bool IsStillMarked(const Program& program)
{
    const CTamblePCView& view = *program.view;
    return view.m_Items.m_nCount == 1 && view.m_Items.m_items.size() == 1
           && view.m_Items.m_items[0]->m_nType == BlockType::And
           && view.m_nProgramPassword == kMarkPassword
           && view.m_Pins.m_nCount == 0 && view.m_Pins.m_pins.empty()
           && view.m_Wires.m_nCount == 0 && view.m_Wires.m_wires.empty()
           && view.m_Comments.m_nCount == 0 && view.m_Comments.m_comments.empty();
}

}  // namespace

void MutatedProgramFixture::ExpectEachReadWholeOrRefused(const std::vector<std::string>& inputs)
{
    std::unique_ptr<Program> program = MarkedProgram();
    for (size_t i = 0; i < inputs.size(); ++i) {
        // Cleared so that the message checked belongs to this input.
        m_strError.Empty();
        if (!Load(*program, inputs[i])) {
            EXPECT_FALSE(m_strError.IsEmpty()) << "input " << i;
            // ASSERT ends the run here, as later inputs would start from a changed program.
            ASSERT_TRUE(IsStillMarked(*program)) << "input " << i << " changed the open program";
            continue;
        }
        // A program read whole is whole: it can be written out again.
        Save(*program);
        // The load replaced the marked contents, so the next input needs a fresh program; after a
        // refusal the same one is reused.
        program = MarkedProgram();
    }
}
