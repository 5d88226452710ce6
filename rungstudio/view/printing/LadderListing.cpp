/*
 * Turns the records of the ladder's element tables into the text lines of the printed listing,
 * three columns each: element, mode and values. ListingLinesOf selects the table by kind, fetches
 * the record and passes it to that kind's formatter, which builds the columns from record bytes
 * and string resources. Around it, helpers map a coil to its kind, a kind to its place in the
 * listing, and a number to its place among lines already gathered. That last step reads the number
 * back from the element text, so the formatters and ListingLineNumber must agree on letters
 * followed by two hex digits.
 */
#include "view/printing/LadderListing.h"

#include "view/printing/LadderPrintTools.h"

#include "grid/CLadderGrid.h"
#include "grid/ModbusRecord.h"
#include "operands/OperandCodes.h"
#include "operands/OperandKinds.h"
#include "protocol/HexDigits.h"
#include "rungstudio_print_ids.h"

#include <initializer_list>

// The position in this array is the kind's place in the listing, as ListingOrderOfKind returns it;
// moving an entry reorders the print.
const int kListingKinds[kListingKindCount] = {kKindTimer, kKindCounter, kKindCompare, kKindClock, kKindHmi,
                                              kKindAddSub, kKindMulDiv,  kKindShift,   kKindPid,   kKindMux,
                                              kKindRamp,   kKindDataReg, kKindModbus};

namespace {
// Ends each name table, so no entry before the end may be 0.
const int kModeNameEnd = 0;

// Mode names by mode; a mode past the table lists its number alone.
const UINT kTimerModes[] = {IDS_LISTING_NO_MODE, 61460, 61461, 61462, 61463, 61464, 61465, 61466, kModeNameEnd};
// Nine names for modes 0 to 8; the position is the mode, so an entry cannot be left out.
const UINT kCounterModes[] = {IDS_LISTING_NO_MODE, 61468, 61469, 61470, 61471, 61472, 61473, 61474, 61475,
                              kModeNameEnd};
const UINT kClockModes[] = {IDS_LISTING_NO_MODE, 61480, 61481, 61482, 61483, kModeNameEnd};
// Here mode 0 has a name of its own instead of the shared no-mode text.
const UINT kCompareModes[] = {61493, 61494, 61495, 61496, 61497, 61498, 61685, 61686, kModeNameEnd};
const UINT kHmiModes[] = {61493, 61499, 61500, 61657, 61658, 61509, 61510, kModeNameEnd};
// MODBUS function names by function code less one (the codes run from 1).
const UINT kModbusFunctions[] = {IDS_LISTING_MU_FUNCTION_1, IDS_LISTING_MU_FUNCTION_2, IDS_LISTING_MU_FUNCTION_3,
                                 IDS_LISTING_MU_FUNCTION_4, IDS_LISTING_MU_FUNCTION_5, IDS_LISTING_MU_FUNCTION_6,
                                 kModeNameEnd};
// The seven weekday strings must have consecutive numbers from here, since Weekday adds the day to
// it.
const UINT kWeekdayFirst = 61486;
const int kDaysInWeek = 7;

CString ModeName(const UINT* names, int mode)
{
    // Walks to the end mark instead of indexing, so a mode beyond the table, or -1, finds nothing
    // and gives an empty name.
    for (int i = 0; names[i] != kModeNameEnd; ++i) {
        if (i == mode)
            return PrintString(names[i]);
    }
    return CString();
}

template <typename... Args>
CString Format(const char* format, Args... args)
{
    // The arguments reach CString::Format as they are, so each must fit its format character.
    CString text;
    text.Format(format, args...);
    return text;
}

// An operand field of three record bytes that need not lie together.
CString Op(const BYTE* record, int a, int b, int c, int width, int form)
{
    // Gathers the scattered bytes into the contiguous field that FormatProgramOperand reads.
    const BYTE field[3] = {record[a], record[b], record[c]};
    return FormatProgramOperand(field, width, form);
}
CString Value(const BYTE* record, int first)
{
    // Takes three adjacent bytes: first = 4 reads bytes 4, 5 and 6.
    return Op(record, first, first + 1, first + 2, 5, 2);
}

// A contact operand of two record bytes, "Low" for the constant low input.
CString Contact(BYTE letter, BYTE number)
{
    return letter == 'L' ? CString("Low") : Format("%c%.2X", letter, number);
}
CString ContactLower(BYTE letter, BYTE number)
{
    // Differs from Contact only in the case of the hex digits: number 0x1A prints as 1a, not 1A.
    return letter == 'L' ? CString("Low") : Format("%c%.2x", letter, number);
}
CString ContactSpaced(BYTE letter, BYTE number)
{
    return ContactLower(letter, number) + " ";
}

CString Element(const char* letters, int n)
{
    // Number 10 of a timer becomes T0A. ListingLineNumber relies on exactly two hex digits, which
    // holds up to 0xFF.
    return Format("%s%.2X", letters, n);
}
// The mode column of the kinds with named modes: the mode and its name.
CString NamedMode(const UINT* names, int mode)
{
    return Format("%d:", mode) + ModeName(names, mode);
}
// A column with nothing to show holds a blank.
const char* const kBlank = " ";

int Mode(const BYTE* record)
{
    // The high half of byte 1 is the mode; timers and counters use the low half for something
    // else. 0x72 is mode 7 with a low half of 2.
    return record[1] >> 4;
}

// A value with a decimal point after `digits` characters.
CString WithPoint(CString text, int digits)
{
    // "1234" with 2 digits becomes "12.34".
    return text.Left(digits) + "." + text.Mid(digits);
}

// Byte 1 holds the mode and the unit, and the unit decides both the decimal point and the word
// after the preset.
ListingLine TimerLine(const BYTE* record, int n)
{
    const int mode = Mode(record);
    const int unit = record[1] & 0x0F;
    CString preset = Op(record, 2, 3, 6, 4, 1);
    // Unit 1 sets the point after two characters ("12.34"), unit 2 after three ("123.4"). A preset
    // that does not start with a digit is no plain number and gets no point.
    if ((unit == 1 || unit == 2) && !preset.IsEmpty() && preset[0] >= '0' && preset[0] <= '9')
        preset = WithPoint(preset, unit + 1);
    CString values = preset + (unit == 4 ? " min" : " sec");
    // The reset input is listed for just these modes; for the others bytes 4 and 5 are left out.
    if (mode == 2 || mode == 3 || mode == 4 || mode == 6 || mode == 7)
        values += " " + PrintString(IDS_LISTING_RESET_IN) + Contact(record[4], record[5]);
    return {Element("T", n), NamedMode(kTimerModes, mode), values};
}

CString HighSpeedInput(const BYTE* record)
{
    // The low half of byte 1 is added to '0', so 1 gives I01; the result is a digit only up to 9.
    return Format("I0%c", '0' + (record[1] & 0x0F));
}

// The extra byte lies outside the counter's record and completes the three-byte field that mode 8
// shows first.
ListingLine CounterLine(const BYTE* record, BYTE extra, int n)
{
    const int mode = Mode(record);
    CString values;
    // Modes 0 to 7 begin with the preset. Up to 6 the direction and reset inputs follow, at 7 the
    // reset and the fast input; mode 8 builds its own column, and a higher mode leaves it empty.
    if (mode <= 7)
        values += Op(record, 2, 3, 8, 6, 1);
    const CString reset = PrintString(IDS_LISTING_RESET_IN) + Contact(record[6], record[7]);
    if (mode <= 6)
        values += " " + PrintString(IDS_LISTING_DIRECTION) + Contact(record[4], record[5]) + "," + reset;
    else if (mode == 7)
        values += " " + reset + "," + PrintString(IDS_LISTING_INPUT) + HighSpeedInput(record);
    else if (mode == 8) {
        const BYTE gateField[3] = {record[8], record[9], extra};
        CString gate = FormatProgramOperand(gateField, 4, 1);
        // The point is set only in a text of full width: "0100" becomes "01.00", while a shorter
        // one stays as it is.
        if (gate.GetLength() == 4)
            gate = WithPoint(gate, 2);
        values += gate + " " + Op(record, 2, 3, 6, 6, 1) + " " + Op(record, 4, 5, 7, 6, 1) + ",I:" +
                  HighSpeedInput(record);
    }
    return {Element("C", n), NamedMode(kCounterModes, mode), values};
}

CString CompareOperand(BYTE registerClass, BYTE number)
{
    // The low half of the class byte names the operand type. From 0xA0 up the number alone
    // follows: class 0xA3 with number 5 gives the name of type 3 and 05. Below that the class is
    // printed too, so 0x13 gives 13.05 after the name.
    const CString name = OperandTypeName(registerClass & 0x0F);
    return (registerClass & 0xF0) >= 0xA0 ? name + Format("%.2X", number)
                                          : name + Format("%.2X.%.2X", registerClass, number);
}

ListingLine CompareLine(const BYTE* record, int n)
{
    const int mode = Mode(record);
    ListingLine line{Element("G", n), NamedMode(kCompareModes, mode), kBlank};
    // Mode 0 compares nothing, so the values column keeps its blank.
    if (mode == 0)
        return line;
    const CString reference = Op(record, 2, 3, 8, 4, 1);
    // A reference of four characters gets its point after two; a shorter one is padded with blanks
    // instead.
    line.values = reference.GetLength() < 4 ? reference + "  V " : WithPoint(reference, 2) + "V ";
    line.values += "Ax:" + CompareOperand(record[6], record[4]) + " Ay:";
    // Above mode 3 the second operand is not listed and its label ends the column.
    if (mode <= 3)
        line.values += CompareOperand(record[7], record[5]);
    return line;
}

CString Weekday(int day)
{
    // The remainder keeps the string number within the seven names; day 7 gives the same name as
    // day 0.
    return PrintString(kWeekdayFirst + UINT(day % kDaysInWeek));
}

ListingLine ClockLine(const BYTE* record, int n)
{
    const int mode = Mode(record);
    ListingLine line{Element("R", n), NamedMode(kClockModes, mode), ""};
    CString& values = line.values;
    // Takes two BCD bytes: 0x08 and 0x30 print as 08:30 with a colon format.
    auto pair = [&](const char* format, int a, int b) {
        return Format(format, BcdToBinary(record[a]), BcdToBinary(record[b]));
    };
    // The whole byte is compared, so each bound is a mode times 16: modes 1 and 2 share the
    // weekday range, 3 shows three pairs of numbers, 4 a weekday with a time to the second taken
    // from bytes 4, 5 and 7. From mode 5 on the column stays empty.
    const BYTE kind = record[1];
    if (kind < 0x10)
        values = kBlank;
    else if (kind < 0x30)
        values = Weekday(record[2]) + "-" + Weekday(record[3]) + " " + pair("%.2d:%.2d", 4, 5) + " " +
                pair("%.2d:%.2d", 6, 7);
    else if (kind < 0x40)
        values = pair("%.2d-%.2d", 2, 3) + " " + pair("%.2d.%.2d", 4, 5) + " " + pair("%.2d.%.2d", 6, 7);
    else if (kind < 0x50)
        values = Weekday(record[3]) + " " +
                Format("%.2d:%.2d:%.2d", BcdToBinary(record[4]), BcdToBinary(record[5]), BcdToBinary(record[7]));
    return line;
}

// Serves both AS and MD, whose records are laid out alike: three operands from bytes 1, 4 and 7,
// then the flag's type and number in bytes 10 and 11.
ListingLine ArithmeticLine(const char* letters, const BYTE* record, int n)
{
    CString flag = PrintString(IDS_LISTING_FLAG);
    if (record[10] == 0)
        flag += "Nop";
    else
        flag += CString(record[10] == 1 ? "M" : "N") + Format("%.2X", record[11]);
    return {Element(letters, n), flag,
            "V1:" + Value(record, 1) + " V2:" + Value(record, 4) + " V3:" + Value(record, 7) + " "};
}

ListingLine ShiftLine(const BYTE* record, int n)
{
    // These records have no mode: byte 1 is printed whole as the number of bits in the mode
    // column.
    return {Element("S", n), PrintString(IDS_LISTING_SHIFT_BITS) + Format("%d", record[1]),
            PrintString(IDS_LISTING_SHIFT_PULSE) + ContactSpaced(record[4], record[5]) +
                PrintString(IDS_LISTING_SHIFT_OUTPUT) + Format("%c%.2x", record[2], record[3])};
}

ListingLine PidLine(const BYTE* record, int n)
{
    // Six operands of three bytes follow each other from byte 2; the first three fill the mode
    // column, the others the values column.
    return {Element("PI", n), "SV:" + Value(record, 2) + " PV:" + Value(record, 5) + " Ts:" + Value(record, 8),
            "Kp:" + Value(record, 11) + " Ti:" + Value(record, 14) + " Td:" + Value(record, 17)};
}

ListingLine MuxLine(const BYTE* record, int n)
{
    ListingLine line{Element("MX", n),
                     "S1:" + ContactSpaced(record[14], record[15]) + "S2:" + ContactLower(record[16], record[17]), ""};
    // Operand i starts at byte 2 + 3 * i, so V3 is at 11 and the four end just before the
    // selecting contacts at 14.
    for (int i = 0; i < 4; ++i)
        line.values += Format("V%d:", i) + Value(record, 2 + 3 * i) + " ";
    return line;
}

// Gives three lines under one element name. Mode 1 and the other modes read the same bytes but
// name them differently, so every label depends on the mode.
std::vector<ListingLine> RampLines(const BYTE* record, int n)
{
    const int mode = Mode(record);
    const bool first = mode == 1;
    const CString level = PrintString(IDS_LISTING_RAMP_LEVEL);
    // A flag type other than 0, 1 or 2 leaves this empty, and only its label is printed.
    CString flag;
    if (record[27] == 0)
        flag = "Nop ";
    else if (record[27] == 1)
        flag = Format("M%.2X ", record[28]);
    else if (record[27] == 2)
        flag = Format("N%.2X ", record[28]);
    const CString element = Element("AR", n);
    const ListingLine one{element,
                          Format("%d:", mode) + PrintString(first ? IDS_LISTING_RAMP_MODE_1 : IDS_LISTING_RAMP_MODE_2),
                          PrintString(IDS_LISTING_FLAG) + flag + (first ? "Sel" : "Sel1") + ":" +
                              ContactSpaced(record[23], record[24]) + (first ? "St" : "Sel2") + ":" +
                              ContactLower(record[25], record[26])};
    // In mode 1 bytes 2, 5, 8 and 11 are levels 1 and 2, the maximum and the start; otherwise they
    // are levels 0 to 3.
    const ListingLine two{
        element,
        level + (first ? "1:" : "0:") + Value(record, 2) + " " + level + (first ? "2:" : "1:") + Value(record, 5),
        (first ? PrintString(IDS_LISTING_RAMP_MAXIMUM) : level + "2") + ":" + Value(record, 8) + " " +
            (first ? PrintString(IDS_LISTING_RAMP_START) : level + "3") + ":" + Value(record, 11)};
    ListingLine three{element, kBlank,
                      PrintString(first ? IDS_LISTING_RAMP_RATE : IDS_LISTING_RAMP_MAXIMUM) + ":" + Value(record, 14) +
                          " " + PrintString(first ? IDS_LISTING_RAMP_SCALE : IDS_LISTING_RAMP_TIME) + ":" +
                          Value(record, 17)};
    // Only mode 1 has a seventh operand, at byte 20.
    if (first)
        three.values += " " + PrintString(IDS_LISTING_RAMP_OFFSET) + ":" + Value(record, 20);
    return {one, two, three};
}

// The function by its code and name, then the station, the register
// address and the data, each as the MU page shows it.
ListingLine ModbusLine(const BYTE* record, int n)
{
    const int function = ModbusFunction(record);
    CString values = PrintString(IDS_LISTING_MU_STATION) + Format("%.2X", ModbusStation(record)) + " " +
                     PrintString(IDS_LISTING_MU_ADDRESS) + Format("%.2X", ModbusAddress(record)) + " ";
    // The data is either a register or a constant, and the record's own marking decides which of
    // the two is read.
    if (IsModbusRegisterData(record))
        values += PrintString(IDS_LISTING_MU_REGISTER) + Format("DR%.2X", ModbusDataRegister(record));
    else
        values += PrintString(IDS_LISTING_MU_CONSTANT) + Format("%.4X", ModbusConstant(record));
    // The name table starts at code 1, so function 3 is looked up at 2 while the column still
    // prints 3. A function of 0 looks up -1 and gets no name.
    return {Element("MU", n), Format("%d:", function) + ModeName(kModbusFunctions, function - 1), values};
}

// Must match the letters the formatters pass to Element: a two-letter kind missing here would have
// its second letter read as a digit.
bool IsTwoLetterKind(int kind)
{
    return kind == kKindAddSub || kind == kKindMulDiv || kind == kKindPid || kind == kKindMux ||
           kind == kKindRamp || kind == kKindDataReg || kind == kKindModbus;
}
} // namespace

int ListingOrderOfKind(int kind)
{
    for (int i = 0; i < kListingKindCount; ++i) {
        if (kListingKinds[i] == kind)
            return i;
    }
    // Not a listed kind; callers must check before using the result as an index.
    return -1;
}

// The second character is the coil's kind letter, the first the function letter before it. Both
// are read, so the text needs at least two characters.
int ListingKindOfCoil(const char* coil)
{
    const char before = coil[0];
    switch (coil[1]) {
    case 'T': return kKindTimer;
    case 'C': return kKindCounter;
    case 'G': return kKindCompare;
    case 'H': return kKindHmi;
    case 'D': return kKindMulDiv;
    case 'I': return kKindPid;
    case 'X': return kKindMux;
    case 'U': return kKindModbus;
    // S and R each stand for several kinds, which the function letter tells apart: AS against S,
    // and AR or DR against R.
    case 'S': return before == 'A' ? kKindAddSub : kKindShift;
    case 'R': return before == 'A' ? kKindRamp : before == 'D' ? kKindDataReg : kKindClock;
    // No listed kind; ListingLinesOf returns no lines for it.
    default: return 0;
    }
}

int ListingLineNumber(const ListingLine& line, int kind)
{
    // The digits start after the letters: AR1F is read from position 2 and gives 31, T0A from
    // position 1 and gives 10.
    const int first = IsTwoLetterKind(kind) ? 2 : 1;
    const CString& element = line.element;
    // Too short to hold both digits, so the number is taken as 0.
    if (element.GetLength() < first + 2)
        return 0;
    return HexCharValue(element[first]) * 16 + HexCharValue(element[first + 1]);
}

// Finds the last line whose number is not above the given one. Among 1, 3, 3, 5 the number 4 gives
// index 2, so an element of several lines is passed as a whole. -1 means that no line qualifies,
// as with an empty list.
int FindListingPosition(const std::vector<ListingLine>& lines, int kind, int number)
{
    int found = -1;
    for (int i = 0; i < int(lines.size()); ++i) {
        if (ListingLineNumber(lines[size_t(i)], kind) <= number)
            found = i;
    }
    return found;
}

std::vector<ListingLine> ListingLinesOf(const CLadderGrid& grid, int kind, int n)
{
    // Covers the kinds with one line per record: a null record gives an empty list, and the
    // formatter is called only with a real one.
    auto one = [](const BYTE* record, auto line) {
        return record ? std::vector<ListingLine>{line(record)} : std::vector<ListingLine>{};
    };
    switch (kind) {
    case kKindTimer: {
        const BYTE* record = grid.m_TimerTable.Record(n);
        if (!record)
            return {};
        std::vector<ListingLine> lines{TimerLine(record, n)};
        // A mode-7 timer runs as a pair with the next one.
        const BYTE* next = grid.m_TimerTable.Record(n + 1);
        // The partner is listed right behind its timer under number n + 1, and is left out when it
        // has no record.
        if (Mode(record) == 7 && next)
            lines.push_back(TimerLine(next, n + 1));
        return lines;
    }
    case kKindCounter: {
        const BYTE* record = grid.m_CounterTable.Record(n);
        // Elements count from 1 but the extra bytes from 0, hence n - 1. It is read only once the
        // record is known to exist.
        return record ? std::vector<ListingLine>{CounterLine(record, grid.m_CounterExtra[n - 1], n)}
                      : std::vector<ListingLine>{};
    }
    case kKindCompare: return one(grid.m_CompareTable.Record(n), [n](const BYTE* r) { return CompareLine(r, n); });
    case kKindClock: return one(grid.m_RtcTable.Record(n), [n](const BYTE* r) { return ClockLine(r, n); });
    case kKindHmi:
        return one(grid.m_HmiTable.Record(n), [n](const BYTE* r) {
            // Shows the mode only; the screen's text is printed on the HMI pages.
            return ListingLine{Element("H", n), NamedMode(kHmiModes, Mode(r)), kBlank};
        });
    case kKindAddSub:
        return one(grid.m_AddSubTable.Record(n), [n](const BYTE* r) { return ArithmeticLine("AS", r, n); });
    case kKindMulDiv:
        return one(grid.m_MulDivTable.Record(n), [n](const BYTE* r) { return ArithmeticLine("MD", r, n); });
    // Record 1 is fetched whatever n is; n only goes into the element name.
    case kKindShift: return one(grid.m_ShiftRecord.Record(1), [n](const BYTE* r) { return ShiftLine(r, n); });
    case kKindPid: return one(grid.m_PidTable.Record(n), [n](const BYTE* r) { return PidLine(r, n); });
    case kKindMux: return one(grid.m_MuxTable.Record(n), [n](const BYTE* r) { return MuxLine(r, n); });
    case kKindRamp: {
        const BYTE* record = grid.m_RampTable.Record(n);
        return record ? RampLines(record, n) : std::vector<ListingLine>{};
    }
    case kKindDataReg:
        // A data register has no mode, so its value from byte 1 stands alone beside a blank
        // column.
        return one(grid.m_DataRegTable.Record(n),
                   [n](const BYTE* r) { return ListingLine{Element("DR", n), kBlank, Value(r, 1)}; });
    case kKindModbus: return one(grid.m_ModbusTable.Record(n), [n](const BYTE* r) { return ModbusLine(r, n); });
    default: return {};
    }
}
