/*
 * Builds diagrams in a running view and drives the editor's copy commands on them. Add creates a
 * block with its pins and refreshes the operand usage, Wire connects two blocks already added, and
 * Select or SelectAllAndCopy chooses what the clipboard takes. Pins and wires are found by owner
 * name and handed around as list indexes, which hold only while the lists keep their order. The
 * clipboard is global state, so it is cleared around each test.
 */
#pragma once
// Programs on the headless application with blocks placed by type at
// diagram points, wired pin to pin, selected by hand and copied through
// the editor's own clipboard, which each test starts empty.
#include "blockstudio/view/press/PressFixture.h"
#include "view/editing/ItemNamePrefix.h"
#include "blockstudio/support/DiagramParts.h"

#include "view/editing/ClipboardBuffer.h"

#include "blocks/CSplitBlock.h"
#include "diagram/DiagramLookup.h"
#include "models/CResourceTable.h"

#include <cstring>
#include <functional>
#include <initializer_list>
#include <vector>

class ClipboardFixture : public PressFixture {
protected:
    void SetUp() override
    {
        PressFixture::SetUp();
        // These globals outlive a test, so blocks, wires or keep lists from an earlier copy would
        // otherwise show up in the next paste.
        g_ClipItems.clear();
        g_ClipPins.clear();
        g_ClipComments.clear();
        g_ClipWires.clear();
        g_ClipSplitKeep.clear();
        g_ClipWireKeep.clear();
        g_bClipHasContent = 0;
        std::memset(g_ClipCharPoints, 0, sizeof g_ClipCharPoints);
    }
    void TearDown() override
    {
        // Emptied before the base class takes the application down.
        g_ClipItems.clear();
        PressFixture::TearDown();
    }

public:
    // A block of the type at (x, y) in the view, named as the palette
    // names it, with its pins; `set` fills its fields (mode, number) first.
    CItemBase* Add(CTamblePCView& view, int type, int x, int y, const char* name = nullptr,
                   std::function<void(CItemBase&)> set = nullptr)
    {
        CItemBase* block = view.CreateBlock(type);
        // The block is placed here by hand, so the view must not go on treating it as waiting to
        // be placed.
        view.m_pPendingItem = nullptr;
        // Runs before the pins are made because the mode can decide them: a timer has three
        // outputs in mode 6 but two in mode 0.
        if (set)
            set(*block);
        // The name must be set before RebuildBlockPins, as pins refer to their block by owner
        // name.
        block->m_strName = name ? CString(name) : NameFor(view, type);
        block->m_nX = x;
        block->m_nY = y;
        view.RebuildBlockPins(block);
        for (const CPin& pin : view.m_lstPanelPins.m_pins) {
            view.m_Pins.m_pins.push_back(pin);
            ++view.m_Pins.m_nCount;
        }
        // m_lstPanelPins is only a transfer list here; emptied, it cannot pass this block's pins
        // on to the next.
        view.m_lstPanelPins.m_pins.clear();
        view.m_lstPanelPins.m_nCount = 0;
        // Comes after the copy, so that the pins in the view's own list get their positions.
        view.LayoutItemPins(block);
        view.m_Items.m_items.push_back(block);
        ++view.m_Items.m_nCount;
        // Marks the new block's operand as taken, so that the next Add of the same family picks
        // another name.
        view.m_Resources.RebuildResourceUsage();
        return block;
    }
    CItemBase* Add(int type, int x, int y, const char* name = nullptr, std::function<void(CItemBase&)> set = nullptr)
    {
        return Add(*m_view, type, x, y, name, set);
    }

protected:
    // The lowest free operand of the type's family, else a block name.
    static CString NameFor(CTamblePCView& view, int type)
    {
        const int family = CResourceTable::FamilyOfOperandType(type);
        // A negative family means the type has no numbered operands.
        if (family < 0)
            return view.MakeItemName(GetItemNamePrefix(type));
        const COperandFamily& operands = view.GetDocument()->m_pResourceTable->GetFamily(family);
        // Operand numbers start at 1 and the names at index 0, so number 1 is m_names[0]. The
        // family must still have a free number.
        return operands.m_names[size_t(operands.FindLowestFree() - 1)];
    }
    // The direction is needed because labels repeat across sides: on a timer "1" is both the
    // second output and the first input. A missing pin fails the test but returns 0, so the test
    // runs on with the first pin.
    int PinIndex(const CString& owner, const char* label, int direction) const
    {
        for (int i = 0; i < m_view->m_Pins.m_nCount; ++i) {
            const CPin& pin = m_view->m_Pins.m_pins[size_t(i)];
            if (pin.m_strOwner == owner && pin.m_strLabel == label && pin.m_nDirection == direction)
                return i;
        }
        ADD_FAILURE() << "no pin " << owner.c_str() << "/" << label;
        return 0;
    }
    // The reference points into the pin vector; adding another block can invalidate it.
    const CPin& Pin(const CString& owner, const char* label, int direction) const
    {
        return m_view->m_Pins.m_pins[size_t(PinIndex(owner, label, direction))];
    }
    // Wires output "0" of one block to the input of the other; the index of the wire.
    int Wire(const CString& from, const CString& to, const char* input = "1")
    {
        m_view->ConnectPins(PinIndex(from, "0", 1), PinIndex(to, input, 0));
        // The last wire's index, which is the new one when ConnectPins has appended it.
        return m_view->m_Wires.m_nCount - 1;
    }
    // Finds the first wire into the block, whichever input it ends at; -1 when there is none.
    int WireInto(const CString& target) const
    {
        for (int i = 0; i < m_view->m_Wires.m_nCount; ++i) {
            if (m_view->m_Wires.m_wires[size_t(i)].m_strTarget == target)
                return i;
        }
        return -1;
    }

    // The selection of the listed blocks (by name), wires and comments.
    void Select(std::initializer_list<const char*> names, std::initializer_list<int> wires = {},
                std::initializer_list<int> comments = {})
    {
        // Drops the old flags and lists first, so the result is exactly what is listed.
        m_view->ClearSelection();
        for (const char* name : names) {
            for (int i = 0; i < m_view->m_Items.m_nCount; ++i) {
                if (m_view->m_Items.m_items[size_t(i)]->m_strName == name) {
                    // The flag on the part and the index in the view's list are kept together.
                    // Blocks sharing a name are all selected, and an unknown name selects nothing
                    // without failing.
                    m_view->m_Items.m_items[size_t(i)]->m_bSelected = 1;
                    m_view->m_SelItems.push_back(i);
                }
            }
        }
        for (int wire : wires) {
            m_view->m_Wires.m_wires[size_t(wire)].m_bSelected = 1;
            m_view->m_SelWires.push_back(wire);
        }
        for (int comment : comments) {
            m_view->m_Comments.m_comments[size_t(comment)].m_bSelected = 1;
            m_view->m_SelComments.push_back(comment);
        }
        // Counts and the overall flag are derived from the lists, so an empty call leaves no
        // selection.
        m_view->m_nSelItemCount = int(m_view->m_SelItems.size());
        m_view->m_nSelWireCount = int(m_view->m_SelWires.size());
        m_view->m_nSelCommentCount = int(m_view->m_SelComments.size());
        m_view->m_bHasSelection = !m_view->m_SelItems.empty() || !m_view->m_SelWires.empty()
            || !m_view->m_SelComments.empty();
    }
    // Uses the editor's own commands, unlike Select, which writes the selection state directly.
    void SelectAllAndCopy()
    {
        m_view->OnEditSelectAll();
        m_view->OnEditCopy();
    }

    CComment& AddComment(int x, int y, const char* text)
    {
        return AppendComment(m_view->m_Comments, x, y, text);
    }

    CItemBase* Named(const CString& name) const { return LastItemNamed(m_view->m_Items, name); }
    // Names come in selection order, not diagram order: after Select({"B", "A"}) the result is B,
    // A.
    std::vector<CString> SelectedNames() const
    {
        std::vector<CString> names;
        for (int index : m_view->m_SelItems)
            names.push_back(m_view->m_Items.m_items[size_t(index)]->m_strName);
        return names;
    }
    int BlockCount() const { return m_view->m_Items.m_nCount; }
    COperandFamily& Family(CTamblePCView& view, int family) const
    {
        return view.GetDocument()->m_pResourceTable->GetFamily(family);
    }
    COperandFamily& Family(int family) const { return Family(*m_view, family); }
    // Every number of the family taken but the last `left`.
    void UseAllBut(int family, int left)
    {
        COperandFamily& numbers = Family(family);
        // With 8 numbers and left = 2, numbers 1 to 6 are marked and 7 and 8 stay as they were;
        // they must be free already for the count below to hold.
        for (int n = 1; n <= numbers.GetSize() - left; ++n)
            numbers.SetUsed(n, TRUE);
        numbers.m_nFree = left;
    }
};
