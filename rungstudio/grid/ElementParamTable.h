#pragma once
// A table of fixed-size parameter records of one function element kind.
// Record i (1-based) starts with its own number with the top bit set; the
// other bytes belong to the element's dialog page, the listing, the transfers
// and the simulation. The records lie one after another, as the program file
// and the undo copies take them.
#include "core/Types.h"

#include <cstring>
#include <initializer_list>

template <int Count, int Size>
class ElementParamTable {
public:
    static constexpr int kRecordCount = Count;
    static constexpr int kRecordSize = Size;
    static constexpr int kByteCount = Count * Size;

    // Record number (1 to Count), or nullptr for any other number: numbers
    // read from cells and relay replies are not trusted to be in range.
    BYTE* Record(int number) { return IsRecordNumber(number) ? m_Records[number - 1] : nullptr; }
    const BYTE* Record(int number) const { return IsRecordNumber(number) ? m_Records[number - 1] : nullptr; }
    static bool IsRecordNumber(int number) { return number >= 1 && number <= Count; }

    BYTE* Bytes() { return &m_Records[0][0]; }
    const BYTE* Bytes() const { return &m_Records[0][0]; }

    void Clear() { std::memset(m_Records, 0, sizeof m_Records); }

    // Gives every record its number byte and the leading bytes 1 to n of its
    // defaults; bytes after them keep what they hold.
    void SetDefaults(std::initializer_list<BYTE> defaults)
    {
        for (int number = 1; number <= Count; ++number)
            SetRecordDefaults(number, defaults);
    }

    void SetRecordDefaults(int number, std::initializer_list<BYTE> defaults)
    {
        BYTE* record = Record(number);
        if (!record)
            return;
        record[0] = BYTE(number | 0x80);
        int i = 1;
        for (BYTE b : defaults)
            if (i < Size)
                record[i++] = b;
    }

private:
    BYTE m_Records[Count][Size] = {};
};
