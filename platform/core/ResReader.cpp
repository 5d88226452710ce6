/*
 * Reads little-endian values from a resource and moves the position past them. The reads check
 * their room through Need, and once one fails all later ones do too, so a parser may test Ok after
 * a run of reads.
 */
#include "core/ResReader.h"
#include "core/ProgramText.h"

BOOL ResReader::Need(size_t count)
{
    if (m_failed || Remaining() < count) {
        m_failed = TRUE;
        return FALSE;
    }
    return TRUE;
}

BYTE ResReader::Byte()
{
    if (!Need(1))
        return 0;
    return m_data[m_pos++];
}

WORD ResReader::Word()
{
    if (!Need(2))
        return 0;
    // The bytes 34 12 give 0x1234.
    const WORD value = WORD(m_data[m_pos] | (m_data[m_pos + 1] << 8));
    m_pos += 2;
    return value;
}

DWORD ResReader::Dword()
{
    const DWORD low = Word();
    const DWORD high = Word();
    return low | (high << 16);
}

CString ResReader::String()
{
    std::vector<BYTE> units;
    for (;;) {
        const WORD unit = Word();
        if (unit == 0 || m_failed)
            break;
        units.push_back(BYTE(unit & 0xFF));
        units.push_back(BYTE(unit >> 8));
    }
    // The text leaves here in Windows-1252, one byte a character: U+20AC becomes 0x80.
    return Utf16LeToWindows1252(units.data(), units.size() / 2);
}

ResNameOrOrdinal ResReader::NameOrOrdinal()
{
    ResNameOrOrdinal field;
    // The marker 0xFFFF is looked at before it is consumed, since otherwise these two bytes are
    // the name's first character.
    if (Remaining() >= 2 && m_data[m_pos] == 0xFF && m_data[m_pos + 1] == 0xFF) {
        m_pos += 2;
        field.ordinal = Word();
    } else {
        field.name = String();
    }
    return field;
}

std::vector<BYTE> ResReader::Bytes(size_t count)
{
    if (!Need(count))
        return {};
    std::vector<BYTE> bytes(m_data.begin() + long(m_pos), m_data.begin() + long(m_pos + count));
    m_pos += count;
    return bytes;
}
