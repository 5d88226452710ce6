// The program check: refuses a program that uses PWM outputs or data links
// the relay model lacks, or that drives one function element from more than
// one rung.
#include "grid/CLadderGrid.h"
#include "protocol/HexDigits.h"

#include <cctype>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace {

ProgramCheckResult Refusal(UINT messageId, const CString& argument)
{
    ProgramCheckResult result;
    result.bPassed = FALSE;
    result.nMessageId = messageId;
    result.nTitleId = IDS_CHECK_TITLE;
    result.strArgument = argument;
    result.strMessage = ProgramCheckMessageText(messageId, argument);
    return result;
}

// Output, marker and empty coils may stand in any number of rungs.
bool MayRepeat(const std::string& key)
{
    const char kind = key[1];
    return kind == ' ' || kind == 'Q' || kind == 'Y' || kind == 'M' || kind == 'N';
}

// The keys of the elements a coil cell drives, by kind and number: a
// two-letter kind as its four characters, any other as a blank, its letter
// and its number. The function character does not count (a pulse coil and
// a normal coil of one timer drive the same timer), and a pulse timer also
// takes the number after its own.
std::vector<std::string> CoilKeys(const char* coil)
{
    if (IsTwoLetterCoil(coil[0], coil[1]))
        return {std::string(coil, 4)};
    std::vector<std::string> keys{std::string(" ") + coil[1] + coil[2] + coil[3]};
    const int n = HexPairValue(coil + 2);
    if (coil[0] == 'P' && coil[1] == 'T' && n >= 0 && n < 0xFF) {
        char next[8];
        std::snprintf(next, sizeof next, " T%.2X", n + 1);
        keys.push_back(next);
    }
    return keys;
}

bool AnyCoil(const char* text, LadderCoilRows rows, bool (*matches)(const char* coil))
{
    for (int row = 0; row < rows.rowCount; ++row)
        if (matches(CoilCellOfRow(text, rows, row)))
            return true;
    return false;
}

bool IsPwmCoil(const char* coil)
{
    return std::toupper(static_cast<unsigned char>(coil[1])) == 'P';
}

bool IsModbusCoil(const char* coil)
{
    return coil[0] == 'M' && coil[1] == 'U';
}

} // namespace

CString ProgramCheckMessageText(UINT messageId, const CString& argument)
{
    CString format, text;
    if (format.LoadString(messageId))
        text.Format(format, argument.c_str());
    return text;
}

ProgramCheckResult CLadderGrid::FindCheckRefusal(int modelCode) const
{
    const LadderCoilRows rows = CoilRowsOfFormat(m_nRowFormat);
    if (!(modelCode & kModelHasPwm) && AnyCoil(m_Text, rows, IsPwmCoil))
        return Refusal(IDS_CHECK_FAMILY_REFUSED, "P");
    if (!(modelCode & kModelHasDataLink)) {
        if (m_LegendText[kLegendEditingSet + kLegendL].Find(kLegendMark) >= 0)
            return Refusal(IDS_CHECK_FAMILY_REFUSED, "L");
        if (AnyCoil(m_Text, rows, IsModbusCoil))
            return Refusal(IDS_CHECK_FAMILY_REFUSED, "MU");
    }

    std::set<std::string> driven;
    for (int row = 0; row < rows.rowCount; ++row)
        for (const std::string& key : CoilKeys(CoilCellOfRow(m_Text, rows, row)))
            if (!driven.insert(key).second && !MayRepeat(key))
                return Refusal(IDS_CHECK_DUPLICATE_COIL, key.c_str());
    return ProgramCheckResult();
}
