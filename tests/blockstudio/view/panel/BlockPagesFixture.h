#pragma once
// A new program whose blocks the panel shows on its block parameter page,
// their inputs fed by other blocks, and the page's cells compared with
// glyph lists spelt as text.
#include "blockstudio/support/DiagramParts.h"
#include "view/panel/CBlockRelayPanel.h"
#include "blockstudio/support/NewProgramFixture.h"

#include "blocks/CItemBase.h"
#include "hmi/LcdGlyphCodes.h"
#include "hmi/LcdGlyphConversions.h"
#include "view/CTamblePCView.h"

#include <gtest/gtest.h>

#include <vector>

// The text expected from a cell on: a row of a table of cases.
struct CellText {
    int first;
    const char* text;
};

class BlockPagesFixture : public NewProgramFixture {
protected:
    void TearDown() override
    {
        if (m_view) {
            m_view->m_bSimulating = 0;
            m_view->m_bMonitoring = 0;
        }
        NewProgramFixture::TearDown();
    }

    template <class Block>
    Block& Add(int type, const char* name)
    {
        CItemBase* block = NewDiagramBlock(*m_view, type);
        block->m_nType = type;
        block->m_strName = name;
        m_view->m_Items.m_items.push_back(block);
        ++m_view->m_Items.m_nCount;
        return dynamic_cast<Block&>(*block);
    }

    // Input `pin` of the target is fed by output 0 of the source.
    void Feed(const char* target, int pin, const char* source)
    {
        CPinList& pins = m_view->m_Pins;
        const int output = AppendPin(pins, pins.GetMaxPinNumber() + 1, source, 0, 1);
        AppendPin(pins, output + 1, target, pin, 0);
        CPin& input = pins.m_pins.back();
        input.m_strSource = source;
        input.m_nSourcePin = output;
        input.m_bConnected = 1;
    }

    // The block on the panel's block parameter page, its page built.
    void Show(CItemBase& block)
    {
        m_view->Panel().m_pPanelItem = &block;
        Panel().DisplayMode() = 2;
        Panel().MenuState() = 2;
        m_view->Panel().ShowPanelBlockPage(-1, -1);
    }

    // The glyphs of the text: '=' the equals sign, every other character as
    // the panel writes it (a blank for ' ').
    static std::vector<int> Glyphs(const char* text)
    {
        std::vector<int> glyphs;
        for (const char* c = text; *c; ++c)
            glyphs.push_back(*c == '=' ? int(LcdGlyph::Equals) : CharToGlyph(*c));
        return glyphs;
    }
    std::vector<int> Cells(int first, int last)
    {
        std::vector<int> glyphs;
        for (int c = first; c <= last; ++c)
            glyphs.push_back(Panel().LcdCell(c));
        return glyphs;
    }
    // The cells from the first, as many as the text has characters.
    std::vector<int> CellsOf(int first, const char* text)
    {
        return Cells(first, first + int(Glyphs(text).size()) - 1);
    }

    void ExpectCells(const std::vector<CellText>& rows)
    {
        for (const CellText& row : rows)
            EXPECT_EQ(CellsOf(row.first, row.text), Glyphs(row.text))
                << "from cell " << row.first << ": \"" << row.text << "\"";
    }

    CPanelState& Panel() { return m_view->Panel().m_Panel; }
};

