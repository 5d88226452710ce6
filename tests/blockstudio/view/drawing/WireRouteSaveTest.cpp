// A new wire's default route comes from the diagram it belongs to, so the
// saved program is the same whether or not the diagram was painted first.
#include "blockstudio/support/ProgramFileFixture.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "diagram/CWire.h"

#include "gdi/CImageDC.h"

#include <algorithm>
#include <string>

namespace {

// An input at (100, 100) whose output is at (160, 130), and a timer in
// mode 0 (three inputs) whose inputs sit at x 400.
void AddInputAndTimer(CTamblePCView& view)
{
    const struct {
        int type;
        const char* name;
        int x, y;
    } blocks[] = {{BlockType::Input, "I01", 100, 100}, {BlockType::Timer, "B001", 400, 100}};
    for (const auto& b : blocks) {
        CItemBase* block = view.CreateBlock(b.type);
        view.m_pPendingItem = nullptr;   // placed: the list owns it
        block->m_strName = b.name;
        block->m_nX = b.x;
        block->m_nY = b.y;
        view.m_Items.m_items.push_back(block);
        ++view.m_Items.m_nCount;
    }
    const struct {
        const char* owner;
        const char* label;
        int direction, x, y;
    } pins[] = {{"I01", "0", 1, 160, 130},
                {"B001", "1", 0, 400, 110},
                {"B001", "2", 0, 400, 170},
                {"B001", "3", 0, 400, 190}};
    int number = 0;
    for (const auto& p : pins) {
        CPin pin;
        pin.m_nNumber = ++number;
        pin.m_strOwner = p.owner;
        pin.m_strLabel = p.label;
        pin.m_nDirection = p.direction;
        pin.m_nX = p.x;
        pin.m_nY = p.y;
        view.m_Pins.m_pins.push_back(pin);
        ++view.m_Pins.m_nCount;
    }
}

void Paint(CTamblePCView& view)
{
    CImageDC dc(640, 480);
    view.OnDraw(&dc);
}

// Where two saved files first differ; npos when they are the same.
size_t FirstDifference(const std::string& a, const std::string& b)
{
    const auto pair = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    return pair.first == a.end() && pair.second == b.end() ? std::string::npos
                                                          : size_t(pair.first - a.begin());
}

}  // namespace

using WireRouteSaveTest = ProgramFileFixture;

// Input 2 of a three-input block is reached 10 units early, so the bends
// stand half way between the output (x 160) and x 390: at x 275.
TEST_F(WireRouteSaveTest, AWireMadeByAnEditSavesTheSameBeforeAndAfterAPaint)
{
    Program program;
    CTamblePCView& view = *program.view;
    AddInputAndTimer(view);
    view.ConnectPins(0, 2);
    ASSERT_EQ(view.m_Wires.m_nCount, 1);
    ASSERT_EQ(view.m_Wires.m_wires[0].m_points.size(), size_t(CWire::kRoutePoints));
    EXPECT_EQ(view.m_Wires.m_wires[0].m_points[0].x, 275);

    const std::string unpainted = Save(program);
    Paint(view);
    EXPECT_EQ(FirstDifference(Save(program), unpainted), std::string::npos);
}

// A wire that has no route yet (as the relay upload and old files make
// them) is routed the same way when the program is saved.
TEST_F(WireRouteSaveTest, AnUnroutedWireIsSavedWithTheRouteAnEditGivesIt)
{
    Program routed, unrouted;
    for (Program* program : {&routed, &unrouted})
        AddInputAndTimer(*program->view);
    for (Program* program : {&routed, &unrouted})
        program->view->ConnectPins(0, 2);
    unrouted.view->m_Wires.m_wires[0].m_points.clear();

    const std::string expected = Save(routed);
    EXPECT_EQ(FirstDifference(Save(unrouted), expected), std::string::npos);
    EXPECT_EQ(unrouted.view->m_Wires.m_wires[0].m_points[0].x, 275);
}
