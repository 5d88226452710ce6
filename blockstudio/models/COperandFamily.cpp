/*
 * Keeps one flag per operand number and, for families with a prefix, a parallel list of names.
 * Number n sits at index n - 1 in both vectors, so lookups convert between the two.
 */
#include "models/COperandFamily.h"

#include <algorithm>

COperandFamily::COperandFamily(int size, const char* prefix)
    : m_used(size_t(std::max(size, 0)), 0), m_nFree(std::max(size, 0))
{
    if (!prefix)
        return;
    // The number is written in hexadecimal: with prefix I, number 10 becomes I0A.
    for (int number = 1; number <= GetSize(); ++number) {
        CString name;
        name.Format("%s%.2X", prefix, number);
        m_names.push_back(name);
    }
}

BOOL COperandFamily::IsUsed(int number) const
{
    return number >= 1 && number <= GetSize() && m_used[size_t(number - 1)] != 0;
}

// Leaves m_nFree unchanged, whether or not the flag changes.
void COperandFamily::SetUsed(int number, BOOL used)
{
    if (number >= 1 && number <= GetSize())
        m_used[size_t(number - 1)] = used ? 1 : 0;
}

int COperandFamily::FindName(const CString& name) const
{
    const auto found = std::find(m_names.begin(), m_names.end(), name);
    return found == m_names.end() ? -1 : int(found - m_names.begin());
}

int COperandFamily::FindLowestFree() const
{
    const auto found = std::find(m_used.begin(), m_used.end(), BYTE(0));
    return found == m_used.end() ? 0 : int(found - m_used.begin()) + 1;
}
