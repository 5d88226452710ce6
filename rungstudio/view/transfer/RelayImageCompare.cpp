/*
 * Compares the ladder program on screen with one read from the relay and collects the differences
 * as hit records. CompareRelayImage walks both grids cell by cell; a coil cell whose characters
 * agree is taken further, through TableOfCoil to a table and RecordOf to a record in each grid,
 * whose bytes decide whether the parameters differ. The hits come out in ascending row order, and
 * MapHitsToDisplayLines relies on that order when it replaces program rows by display lines in one
 * forward pass.
 */
#include "view/transfer/RelayImageCompare.h"

#include "frames/CLadderRelayImage.h"
#include "grid/LadderGridLayout.h"

#include "protocol/HexDigits.h"

#include <algorithm>

namespace {

enum HitKind { kContactText = 1, kCoilText = 2, kCoilParameters = 3, kLink = 4 };

// A vertical link in the link plane; a connector marker never counts alone.
const BYTE kLinkByte = 3;

// The parameter records of the coil kinds, chosen by the coil cell on
// screen: the two-letter kinds by prefix and letter, the others by letter.
enum class CoilTable { None, AddSub, MulDiv, Mux, Pid, Ramp, DataReg, Modbus, Shift, Timer, Counter, Compare,
                       Clock, Hmi, Pwm, DataLink };

// The pairs have to be tried before the single letters, because their second letters recur there:
// 'A','S' is AddSub while 'S' after another prefix is Shift, and 'D','R' is DataReg rather than
// Clock. A letter in neither list gives None, and the coil then counts as having no parameters to
// compare.
CoilTable TableOfCoil(char prefix, char letter)
{
    static const struct {
        char prefix;
        char letter;
        CoilTable table;
    } kPairs[] = {
        { 'A', 'S', CoilTable::AddSub }, { 'M', 'D', CoilTable::MulDiv }, { 'M', 'X', CoilTable::Mux },
        { 'P', 'I', CoilTable::Pid },    { 'A', 'R', CoilTable::Ramp },   { 'D', 'R', CoilTable::DataReg },
        { 'M', 'U', CoilTable::Modbus },
    };
    for (const auto& pair : kPairs)
        if (pair.prefix == prefix && pair.letter == letter)
            return pair.table;
    switch (letter) {
    case 'S': return CoilTable::Shift;
    case 'T': return CoilTable::Timer;
    case 'C': return CoilTable::Counter;
    case 'G': return CoilTable::Compare;
    case 'R': return CoilTable::Clock;
    case 'H': return CoilTable::Hmi;
    case 'P': return CoilTable::Pwm;
    case 'L': return CoilTable::DataLink;
    }
    return CoilTable::None;
}

// The record of element e and the last of its bytes compared (from byte
// 1); no record for a number outside the table.
struct ComparedRecord {
    const BYTE* pRecord;
    int nLastByte;
};

// The last byte depends on the table alone, so two calls with the same table give records compared
// over the same length.
ComparedRecord RecordOf(const CLadderGrid& program, CoilTable table, int e)
{
    switch (table) {
    case CoilTable::AddSub: return { program.m_AddSubTable.Record(e), 10 };
    case CoilTable::MulDiv: return { program.m_MulDivTable.Record(e), 11 };
    case CoilTable::Mux: return { program.m_MuxTable.Record(e), 10 };
    case CoilTable::Pid: return { program.m_PidTable.Record(e), 21 };
    case CoilTable::Ramp: return { program.m_RampTable.Record(e), 28 };
    case CoilTable::DataReg: return { program.m_DataRegTable.Record(e), 3 };
    case CoilTable::Modbus: return { program.m_ModbusTable.Record(e), 9 };
    // Shift uses record 1 whatever number the coil carries; e plays no part here.
    case CoilTable::Shift: return { program.m_ShiftRecord.Record(1), 5 };
    case CoilTable::Timer: return { program.m_TimerTable.Record(e), 9 };
    case CoilTable::Counter: return { program.m_CounterTable.Record(e), 9 };
    case CoilTable::Compare: return { program.m_CompareTable.Record(e), 9 };
    case CoilTable::Clock: return { program.m_RtcTable.Record(e), 9 };
    case CoilTable::Hmi: return { program.m_HmiTable.Record(e), 9 };
    case CoilTable::Pwm: return { program.m_PwmTable.Record(e), 9 };
    case CoilTable::DataLink: return { program.m_LinkTable.Record(e), 9 };
    case CoilTable::None: break;
    }
    return { nullptr, 0 };
}

// Whether the coil's element differs. A relay coil whose number names no
// record of its table cannot match the program's element: it differs.
bool CoilParametersDiffer(const CLadderGrid& relay, const CLadderGrid& program, const char* relayCoil,
                          const char* programCoil)
{
    // The caller comes here only when the characters of both cells match, so the table taken from
    // the program's coil and the number taken from the relay's hold for both sides.
    const CoilTable table = TableOfCoil(programCoil[0], programCoil[1]);
    if (table == CoilTable::None)
        return false;
    const int e = HexPairValue(relayCoil + 2);
    const ComparedRecord read = RecordOf(relay, table, e);
    const ComparedRecord own = RecordOf(program, table, e);
    if (!read.pRecord || !own.pRecord)
        return true;
    // Byte 0 stays out of the compare, and the end is exclusive, hence the + 1: for DataReg, whose
    // last byte is 3, bytes 1, 2 and 3 are compared.
    return !std::equal(read.pRecord + 1, read.pRecord + read.nLastByte + 1, own.pRecord + 1);
}

} // namespace

std::deque<CHitRecord> CompareRelayImage(const CLadderRelayImage& image, const CLadderGrid& program)
{
    std::deque<CHitRecord> hits;
    const CLadderGrid& relay = image.Program();
    const LadderCoilRows rows = image.Rows();
    const int cols = rows.rowWidth / kCellWidth;
    for (int r = 0; r < rows.rowCount; ++r) {
        for (int c = 0; c < cols; ++c) {
            const int at = r * rows.rowWidth + c * kCellWidth;
            const bool coil = c == cols - 1;
            // A contact's connector follows the links, compared below; a
            // coil's last character is its number's second digit.
            const int compared = coil ? kCellWidth : kCellWidth - 1;
            const char* read = relay.m_Text + at;
            const char* own = program.m_Text + at;
            if (!std::equal(read, read + compared, own))
                hits.push_back({ r, c, coil ? kCoilText : kContactText });
            else if (coil && CoilParametersDiffer(relay, program, read, own))
                hits.push_back({ r, c, kCoilParameters });
            for (int j = 0; j < kCellWidth; ++j) {
                const BYTE a = relay.m_Link[at + j];
                const BYTE b = program.m_Link[at + j];
                // Bytes that differ without either being 3 are passed over: 0 against 3 is a hit,
                // 1 against 2 is not. The break keeps it to one link record when several bytes of
                // the cell differ.
                if (a != b && (a == kLinkByte || b == kLinkByte)) {
                    hits.push_back({ r, c, kLink });
                    break;
                }
            }
        }
    }
    return hits;
}

void MapHitsToDisplayLines(std::deque<CHitRecord>& hits, const BYTE* lineFlags)
{
    int rowsPassed = 0;
    int commentLinesPassed = 0;
    int previousRow = -1;
    int previousLine = 0;
    for (CHitRecord& hit : hits) {
        const int row = hit.nLine;
        if (row == previousRow) {
            hit.nLine = previousLine;
            continue;
        }
        // Each line scanned raises exactly one of the two counters, so their sum is the next line
        // not yet scanned, and the search resumes there for the next row.
        for (int line = rowsPassed + commentLinesPassed; line < kMaxDisplayLines; ++line) {
            if (lineFlags[line] == kCommentLineFlag) {
                ++commentLinesPassed;
                continue;
            }
            if (++rowsPassed == row + 1) {
                hit.nLine = line;
                previousRow = row;
                break;
            }
        }
        previousLine = hit.nLine;
    }
}
