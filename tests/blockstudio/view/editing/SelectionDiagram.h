#pragma once
// A program of a small model, as a document with its view, and a diagram
// built block by block with pins and wires, for the selection, delete and
// size tests.
#include "blockstudio/models/ModelDirFixture.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "blockstudio/support/DiagramParts.h"
#include "models/CResourceTable.h"

class SelectionDiagram : public ModelDirFixture {
protected:
    void SetUp() override
    {
        ModelDirFixture::SetUp();
        WriteModelFile("TAMBLE.spe", Descriptions(1));
        WriteModelFile("TAMBLE.typ", TypeRecord("SMALL", {{"Input", 8}, {"Output", 4}, {"Timer", 4},
                                                          {"Counter", 4}, {"Shift", 4}, {"H", 31}}));
        MakeDocument();
        TakeModel(0);
    }

    // A block of the type with one output "0" (none with outputs 0) and
    // inputs "1" .. inputs, taking its operand as placing it would.
    CItemBase* Block(int type, const char* name, int inputs = 0, int outputs = 1)
    {
        CItemBase* block = NewDiagramBlock(*m_view, type);
        block->m_strName = name;
        m_view->m_Items.m_items.push_back(block);
        ++m_view->m_Items.m_nCount;
        for (int k = 0; k < outputs; ++k)
            AddPin(name, 0, 1);
        for (int k = 1; k <= inputs; ++k)
            AddPin(name, k, 0);
        return block;
    }

    void AddPin(const char* owner, int label, int direction)
    {
        AppendPin(m_view->m_Pins, ++m_nLastPin, owner, label, direction);
    }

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

    // A wire from the output "0" of one block to an input of another.
    void Link(const char* from, const char* to, int input = 1)
    {
        m_view->AddLink(*FindPin(from, 0, 1), *FindPin(to, input, 0), TRUE);
    }

    void SelectItem(int index)
    {
        m_view->m_Items.m_items[size_t(index)]->m_bSelected = 1;
        m_view->m_SelItems.push_back(index);
        ++m_view->m_nSelItemCount;
        m_view->m_bHasSelection = 1;
    }

    // Selects the named block and deletes the selection.
    void Delete(const char* name)
    {
        for (int i = 0; i < m_view->m_Items.m_nCount; ++i) {
            if (m_view->m_Items.m_items[size_t(i)]->m_strName == name)
                SelectItem(i);
        }
        m_view->DeleteSelection();
    }

    std::vector<CString> BlockNames() const
    {
        std::vector<CString> names;
        for (const CItemBase* item : m_view->m_Items.m_items)
            names.push_back(item->m_strName);
        return names;
    }

    COperandFamily& Operands(int family) { return m_doc->m_pResourceTable->GetFamily(family); }

    int m_nLastPin = 0;
};
