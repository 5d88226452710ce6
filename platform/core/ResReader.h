#pragma once
// A cursor over the bytes of one compiled resource. Every read past the end
// marks the reader as failed and yields zero, so a parser can read a whole
// structure and check once.
#include "core/CString.h"
#include "core/Types.h"

#include <vector>

// A field that holds either a resource number or a name.
struct ResNameOrOrdinal {
    WORD ordinal = 0;  // non-zero when the field is a number
    CString name;      // the name otherwise (empty when the field is empty)
};

class ResReader {
public:
    explicit ResReader(const std::vector<BYTE>& data) : m_data(data) {}

    BYTE Byte();
    WORD Word();
    SHORT Short() { return SHORT(Word()); }
    DWORD Dword();
    // A zero-terminated UTF-16 text, returned as UTF-8.
    CString String();
    ResNameOrOrdinal NameOrOrdinal();
    std::vector<BYTE> Bytes(size_t count);
    void AlignDword() { m_pos = (m_pos + 3) & ~size_t(3); }

    BOOL Ok() const { return !m_failed; }
    BOOL AtEnd() const { return m_pos >= m_data.size(); }
    size_t Remaining() const { return m_pos < m_data.size() ? m_data.size() - m_pos : 0; }

private:
    BOOL Need(size_t count);

    const std::vector<BYTE>& m_data;
    size_t m_pos = 0;
    BOOL m_failed = FALSE;
};
