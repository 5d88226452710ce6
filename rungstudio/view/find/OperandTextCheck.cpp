/*
 * Brings a typed operand name to its normal spelling and answers whether it is valid, absent from
 * the program's relay model, or invalid. Both entry points end in CheckOperandName, which pads the
 * text to four characters so that the helpers can index t[0] to t[3] without length tests.
 * Classify then picks the letter family, normalises the digits and asks first the model and then
 * the range table. The helpers edit one shared string, so the number can be read only after
 * normalising.
 */
#include "view/find/OperandTextCheck.h"

#include <cctype>
#include <cstring>
#include <string>

namespace {

// The digits an operand name takes: upper-case hexadecimal only.
bool IsNameDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }
// Expects a character that IsNameDigit accepted: 'C' gives 12.
int NameDigitValue(char c) { return c <= '9' ? c - '0' : c - 'A' + 10; }

// Both bounds are inclusive and compared with the digits read as hexadecimal, so T1F is 31, the
// last timer.
struct OperandRange {
    const char* letters;
    int first;
    int last;
};

// Valid numbers of every operand family, lower-case negated contacts with
// their upper-case family.
const OperandRange kRanges[] = {
    {"I", 0x01, 0x0C}, {"X", 0x01, 0x0C}, {"Y", 0x01, 0x0C}, {"Z", 0x01, 0x04},
    {"Q", 0x01, 0x08}, {"L", 0x01, 0x08}, {"M", 0x01, 0x3F}, {"N", 0x01, 0x3F},
    {"P", 0x01, 0x02}, {"S", 0x01, 0x01}, {"T", 0x01, 0x1F}, {"C", 0x01, 0x1F},
    {"R", 0x01, 0x1F}, {"G", 0x01, 0x1F}, {"H", 0x01, 0x1F}, {"AS", 0x01, 0x1F},
    {"MD", 0x01, 0x1F}, {"PI", 0x01, 0x0F}, {"MX", 0x01, 0x0F}, {"AR", 0x01, 0x0F},
    {"DR", 0x01, 0xF0},
};

bool IsTwoLetterName(const std::string& t)
{
    static const char* const kPairs[] = {"AS", "AR", "DR", "MD", "MX", "PI"};
    for (const char* pair : kPairs)
        if (t.compare(0, 2, pair) == 0)
            return true;
    return false;
}

bool IsOneLetterName(const std::string& t)
{
    if (std::strchr("IXYZQMNTCRGixyzqmntcrg", t[0]) != nullptr)
        return true;
    return std::strchr("SPLH", t[0]) != nullptr;
}

// Texts searched as they stand: blanks, edge contacts and wire cells.
bool IsPlainCellText(const std::string& t)
{
    return t == "    " || t[0] == 'd' || t[0] == '-' || (t[0] == 'D' && t[1] != 'R');
}

// X1 -> X01, X001 -> X01; cut to letter and two digits. FALSE when invalid.
bool NormaliseOneLetter(std::string& t)
{
    if (!IsNameDigit(t[1]))
        return false;
    if (t[2] == ' ' && t[3] == ' ') {
        t.insert(1, "0");
    } else {
        if (!IsNameDigit(t[2]) || (t[3] != ' ' && !IsNameDigit(t[3])))
            return false;
        if (t[3] != ' ') {
            // Three digits name an operand only with a leading zero; any
            // other would be cut to a different operand.
            if (t[1] != '0')
                return false;
            t.erase(1, 1);
        }
    }
    // Drops the padding: X1 with two blanks has become X01 with two blanks, and only X01 is kept.
    t.resize(3);
    return true;
}

// MD1 -> MD01. FALSE when invalid.
bool NormaliseTwoLetter(std::string& t)
{
    if (!IsNameDigit(t[2]))
        return false;
    if (t[3] == ' ')
        t.insert(2, "0");
    else if (!IsNameDigit(t[3]))
        return false;
    t.resize(4);
    return true;
}

int ModelAnswer(char letter, int number, int modelCode)
{
    // A set bit rules H out, while P and L need their bit set. An H or P number outside its range
    // falls through to RangeAnswer, which rejects it.
    if (letter == 'H' && (modelCode & 0x02) && number >= 0x01 && number <= 0x1F)
        return kOperandNotOnModel;
    if (letter == 'P' && !(modelCode & 0x04) && (number == 1 || number == 2))
        return kOperandNotOnModel;
    if (letter == 'L' && !(modelCode & 0x20))
        return number >= 1 && number <= 8 ? kOperandNotOnModel : kOperandInvalid;
    return kOperandValid;
}

int RangeAnswer(const std::string& letters, int number)
{
    for (const OperandRange& range : kRanges)
        if (letters == range.letters)
            return number >= range.first && number <= range.last ? kOperandValid : kOperandInvalid;
    return kOperandInvalid;
}

int Classify(std::string& t, int modelCode)
{
    // Pairs are tested first because M is also a single letter and D also a digit: MD1 would
    // otherwise be read as M with number D1 and rejected.
    const bool twoLetters = IsTwoLetterName(t);
    if (!twoLetters && !IsOneLetterName(t))
        return IsPlainCellText(t) ? kOperandValid : kOperandInvalid;
    if (!(twoLetters ? NormaliseTwoLetter(t) : NormaliseOneLetter(t)))
        return kOperandInvalid;
    const size_t digits = twoLetters ? 2 : 1;
    const int number = NameDigitValue(t[digits]) * 16 + NameDigitValue(t[digits + 1]);
    if (!twoLetters) {
        // Pairs skip this test, since only the first letter is passed and PI01 would be judged as
        // P01.
        const int answer = ModelAnswer(t[0], number, modelCode);
        if (answer != kOperandValid)
            return answer;
    }
    std::string letters = t.substr(0, digits);
    // Only the lookup copy is raised to upper case; a negated contact such as x0C keeps its
    // lower-case letter in the text.
    if (!twoLetters)
        letters[0] = char(std::toupper(static_cast<unsigned char>(letters[0])));
    return RangeAnswer(letters, number);
}

} // namespace

int CheckOperandName(CString& text, int modelCode)
{
    std::string t = text.str();
    if (t.size() < 4)
        t.append(4 - t.size(), ' ');
    const int answer = t.size() > 4 ? kOperandInvalid : Classify(t, modelCode);
    // Written back for a rejected text as well: X0 returns as X00 with the invalid answer, because
    // the range is tested after normalising.
    text = t.c_str();
    return answer;
}

int CheckOperandText(CString& text, int modelCode)
{
    // A lone D becomes D-- here and gets a blank as its fourth character from the padding. Empty
    // text ends as four blanks and is therefore valid.
    if (text == "D" || text == "d" || text == "-")
        text += "--";
    else if (text.GetLength() < 2)
        text += " ";
    return CheckOperandName(text, modelCode);
}
