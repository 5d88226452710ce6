#pragma once
// Writes glyph codes into one rendered screen, only inside the cells
// [first, end): a field of a record from a program file may name cells past
// its line or the screen, and those writes are dropped.
class HmiCellWriter {
public:
    HmiCellWriter(int* cells, int first, int end) : m_cells(cells), m_first(first), m_end(end) {}

    void Put(int cell, int glyph) const
    {
        if (cell >= m_first && cell < m_end)
            m_cells[cell] = glyph;
    }
    template <int N> void PutRun(int cell, const int (&glyphs)[N]) const { PutRun(cell, glyphs, N); }
    void PutRun(int cell, const int* glyphs, int count) const
    {
        for (int i = 0; i < count; ++i)
            Put(cell + i, glyphs[i]);
    }
    void PutRepeated(int cell, int glyph, int count) const
    {
        for (int i = 0; i < count; ++i)
            Put(cell + i, glyph);
    }

private:
    int* m_cells;
    int m_first;
    int m_end;
};
