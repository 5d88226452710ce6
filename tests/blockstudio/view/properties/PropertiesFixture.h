/*
 * Sets up diagrams by writing straight into the view's lists of items, pins and wires, and scripts
 * the answers to modal dialogs. Blocks, pins and wires refer to each other by name and pin number,
 * so a block has to be added with its pins before Wire can join it to another. Answer has to be
 * called before the edit that opens the dialog, because the edit returns only after the dialog has
 * ended. Afterwards FindPin, WireAt and UndoSteps read back what the edit left in the view and the
 * document.
 */
#pragma once
// A new program of the default model on the headless application, with
// blocks, pins and wires made by hand and the block dialogs answered by the
// test.
#include "blockstudio/support/NewProgramFixture.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "blocks/CSplitBlock.h"
#include "document/CTamblePCDoc.h"
#include "models/CResourceTable.h"

#include "ui/CDialog.h"
#include "ui/controls/CComboBox.h"
#include "ui/controls/CEdit.h"

#include <functional>
#include <initializer_list>

class PropertiesFixture : public NewProgramFixture {
protected:
    static const int kInput = 0;
    static const int kOutput = 1;

    CTamblePCDoc& Doc() const { return *m_view->GetDocument(); }
    COperandFamily& Family(int family) const { return Doc().m_pResourceTable->GetFamily(family); }
    int UndoSteps() const { return m_view->m_History.m_nItemUndoCount; }

    // A block on the diagram with the given outputs and inputs (by label).
    CItemBase* AddBlock(int type, const char* name, std::initializer_list<int> outputs = {},
                        std::initializer_list<int> inputs = {}, int x = 300, int y = 200)
    {
        // Split points come from the cutter, not from the palette.
        CItemBase* block = type == BlockType::SplitPoint ? new CSplitBlock : m_view->CreateBlock(type);
        // The block goes into the list by hand below, so the view must not keep one waiting to be
        // placed.
        m_view->m_pPendingItem = nullptr;
        block->m_strName = name;
        block->m_nX = x;
        block->m_nY = y;
        m_view->m_Items.m_items.push_back(block);
        // The count is kept beside the container and has to be raised with each push; the same
        // holds for the pins.
        ++m_view->m_Items.m_nCount;
        for (int label : outputs)
            AddPin(name, label, kOutput);
        for (int label : inputs)
            AddPin(name, label, kInput);
        // Comes after the pins are added, since it places the pins the block has by then.
        m_view->LayoutItemPins(block);
        return block;
    }
    void AddPin(const char* owner, int label, int direction)
    {
        CPin pin;
        // One above the highest number in use. Wires name their ends by this number, so it must be
        // unique on the whole diagram.
        pin.m_nNumber = m_view->m_Pins.GetMaxPinNumber() + 1;
        pin.m_strOwner = owner;
        pin.m_strLabel.Format("%d", label);
        pin.m_nDirection = direction;
        m_view->m_Pins.m_pins.push_back(pin);
        ++m_view->m_Pins.m_nCount;
    }
    // Compares the label as text, formatted the same way as in AddPin. The result points into the
    // view's own pins and is null if none matches.
    const CPin* FindPin(const char* owner, int label, int direction) const
    {
        CString text;
        text.Format("%d", label);
        for (const CPin& pin : m_view->m_Pins.m_pins) {
            if (pin.m_strOwner == owner && pin.m_strLabel == text && pin.m_nDirection == direction)
                return &pin;
        }
        return nullptr;
    }
    void Wire(const char* from, int output, const char* to, int input)
    {
        const CPin* source = FindPin(from, output, kOutput);
        const CPin* target = FindPin(to, input, kInput);
        // Ends Wire, not the calling test, when a pin is missing; the failure is recorded and the
        // test runs on without the wire.
        ASSERT_TRUE(source && target);
        m_view->AddLink(*source, *target, TRUE);
    }
    // The block whose wire ends at the pin ("" for none).
    CString WireAt(const char* owner, int label, int direction) const
    {
        const CPin* pin = FindPin(owner, label, direction);
        if (!pin)
            return "";
        for (const CWire& wire : m_view->m_Wires.m_wires) {
            // An input pin is the target of its wire and yields the source block, an output pin
            // the reverse. With I01 wired to Q01, the input of Q01 gives "I01" and the output of
            // I01 gives "Q01". If several wires meet at the pin, the first in the list counts.
            if (wire.m_nTargetPin == pin->m_nNumber)
                return wire.m_strSource;
            if (wire.m_nSourcePin == pin->m_nNumber)
                return wire.m_strTarget;
        }
        return "";
    }

    // The dialog of the template is handed to `steps`, which ends it.
    void Answer(UINT templateId, std::function<void(CDialog&)> steps)
    {
        // The steps are copied into the handler, which runs after Answer has returned. Variables
        // they capture by reference must live until the dialog has closed.
        m_backend.OnDialog(templateId, [steps](CDialog& shown) { steps(shown); });
    }
    static void Choose(CDialog& dialog, int id, int index)
    {
        auto* combo = static_cast<CComboBox*>(dialog.GetDlgItem(id));
        combo->SetCurSel(index);
        // SetCurSel sends no notification, so the change is announced by hand as a user's choice
        // would be.
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo->m_hWnd));
    }
    static void Type(CDialog& dialog, int id, const char* text)
    {
        auto* edit = static_cast<CEdit*>(dialog.GetDlgItem(id));
        // Selects the whole text first, so the new text replaces the old instead of being added to
        // it.
        edit->SetSel(0, -1);
        edit->ReplaceSel(text);
    }
    static void PressOK(CDialog& dialog) { CHeadlessBackend::ClickButton(&dialog, IDOK); }
    // Ends the dialog directly, whereas PressOK goes through the button and so through the
    // dialog's own handling of OK.
    static void PressCancel(CDialog& dialog) { dialog.EndDialog(IDCANCEL); }

    // The view's edit call takes a position in the item list, not a pointer. Gives -1 for a block
    // that is not in the list.
    int IndexOf(const CItemBase* block) const
    {
        for (int i = 0; i < int(m_view->m_Items.m_items.size()); ++i) {
            if (m_view->m_Items.m_items[size_t(i)] == block)
                return i;
        }
        return -1;
    }
};
