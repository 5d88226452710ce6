#pragma once
// The ladder view with its relay panel, the element records and live
// values the test sets, and an element page's cells as four lines of
// text: characters as they read, the box's corners '+', its sides '|',
// an input side ']', an output side '[', the minus sign '_', the range
// mark '~', the two transfer directions '>' and '<'.
#include "rungstudio/view/panel/RunDisplayFixture.h"

#include "document/CQM5LADDERDoc.h"

#include <functional>
#include <string>

// A row of a table of element pages: the records and values set, the
// element, whether the program runs, the page expected on the screen and
// where the cursor stands then (-1: where it was).
struct PageCase {
    const char* name;
    std::function<void(CQM5LADDERView&)> setUp;
    char prefix;
    char kind;
    int number;
    bool live;
    const char* page;
    int cursor;
};

class ElementPageFixture : public RunDisplayFixture {
protected:
    void SetUp() override
    {
        RunDisplayFixture::SetUp();
        m_view->m_bListPage = 1;
        m_view->m_nPanelMode = 2;
    }

    static char Mark(int glyph)
    {
        switch (glyph) {
        case 477: case 476: case 472: case 474: case 373: case 372: return '+';
        case 371: return '|';
        case 407: return ']';
        case 277: return '[';
        case 523: return '_';
        case 480: return '~';
        case 496: return '>';
        case 497: return '<';
        case 305: return ':';
        case 308: return '=';
        default: return GlyphToChar(glyph);
        }
    }
    // Row r (0 to 3) of the page from the buffer cell `origin`.
    std::string Row(int r, int origin = 0) const
    {
        std::string text;
        for (int c = 0; c < 16; ++c)
            text += Mark(m_view->m_anLcdGlyph[origin + 16 * r + c]);
        return text;
    }
    std::string Page(int origin = 0) const
    {
        return Row(0, origin) + "/" + Row(1, origin) + "/" + Row(2, origin) + "/" + Row(3, origin);
    }
    // Writes text into the buffer from the cell.
    void Put(int cell, const char* text)
    {
        for (int i = 0; text[i]; ++i)
            m_view->m_anLcdGlyph[cell + i] = CharToGlyph(text[i]);
    }
    void Build(char prefix, char kind, int number) { m_panel->BuildBlockParamPage(prefix, kind, number); }
};
