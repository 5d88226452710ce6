// The reads of a program upload, answered from what the downloads wrote:
// the relay gives back each record and setting in the layout it took it
// in, so a read reply's data are the write frame's bytes after its letters.
#include "CTestRelayMemory.h"

#include <algorithm>
#include <cstdlib>

namespace {

bool Begins(const std::string& text, const char* prefix)
{
    return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

int HexValue(const std::string& digits)
{
    return int(std::strtol(digits.c_str(), nullptr, 16));
}

// The data of a reply that carries nothing: text padded with blanks to the
// reply's data length.
std::string Padded(std::string text, size_t length)
{
    text.resize(length, ' ');
    return text;
}

constexpr int kNewerBlocks = 260;
constexpr int kOlderBlocks = 99;
constexpr size_t kCharacterText = 64;
constexpr size_t kRegisterField = 6;
constexpr size_t kShortRecordData = 14;   // a 24-byte reply

// Data lengths of the operand replies by family letter (reply length less
// the header, the letters and the tail), newer and older layouts.
size_t OperandDataLength(char family, bool older)
{
    switch (family) {
    case 'H': return older ? 55 : 72;
    case 'L': return older ? 13 : 15;
    case 'P': return older ? 96 : 118;
    case 'S': return older ? 11 : 15;
    default: return older ? 6 : 7;
    }
}

// A block read answers more than the download writes (the current values
// follow the parameters): the record padded to the reply's length for its
// type and mode.
size_t RecordReplyData(const std::string& record, bool older)
{
    struct Layout {
        const char* type;
        char mode;      // 0: any
        size_t newer;   // data lengths, newer and older layouts
        size_t older;
    };
    static const Layout kLayouts[] = {
        { "1T", '7', 28, 23 }, { "1T", 0, 28, 21 }, { "1C", '8', 37, 31 }, { "1C", 0, 29, 23 },
        { "1R", 0, 26, 23 },   { "1G", 0, 30, 21 }, { "0B", 0, 26, 14 },   { "2S", 0, 33, 0 },
        { "2D", 0, 33, 0 },    { "2I", 0, 51, 0 },  { "2X", 0, 49, 0 },    { "2A", 0, 67, 0 },
        { "2R", 0, 19, 0 },    { "3U", 0, 29, 0 },
    };
    const size_t typeAt = older ? 3 : 4;   // after the name
    const size_t modeAt = older ? 5 : 13;
    const char mode = record.size() > modeAt ? record[modeAt] : 0;
    for (const Layout& layout : kLayouts) {
        if (record.compare(typeAt, 2, layout.type) == 0 && (!layout.mode || mode == layout.mode))
            return std::max(record.size(), older ? layout.older : layout.newer);
    }
    return std::max(record.size(), size_t(older ? 14 : 18));
}

// An older relay gives a timer back in a layout of its own: the input
// fields two bytes on, the times in four digits after their units.
std::string OlderTimerReply(const std::string& record)
{
    const auto at = [](int byte) { return size_t(byte - 7); };   // reply bytes from 7 on
    std::string reply(at(33), ' ');
    reply.replace(0, at(17), record.substr(0, at(17)));
    if (record[at(12)] == '7') {
        reply.replace(at(17), 3, record.substr(at(17), 3));
        reply[at(20)] = record[at(20)];
        reply.replace(at(21), 4, record.substr(at(22), 4));
        reply[at(25)] = record[at(26)];
        reply.replace(at(26), 4, record.substr(at(28), 4));
        return reply.substr(0, at(30));
    }
    reply.replace(at(17), 6, record.substr(at(15), 6));
    reply[at(23)] = record[at(21)];
    reply.replace(at(24), 4, record.substr(at(23), 4));
    return reply.substr(0, at(28));
}

} // namespace

bool CTestRelayMemory::AnswerReads(const std::string& payload, std::string& data)
{
    return AnswerBlockRead(payload, data) || AnswerOperandRead(payload, data)
        || AnswerSettingsRead(payload, data);
}

// "DRB999": one hexadecimal digit for each four blocks, the lowest block in
// bit 0. "DRB" and a number: the block's record, or an empty slot.
bool CTestRelayMemory::AnswerBlockRead(const std::string& payload, std::string& data)
{
    if (!Begins(payload, "DRB"))
        return false;
    const bool older = OlderLayouts();
    const std::string number = payload.substr(3);
    if (number == "999" && !older) {
        int flags[kNewerBlocks / 4] = {};
        for (const auto& [name, record] : m_Records) {
            const int block = std::atoi(name.c_str() + 1);
            if (block >= 1 && block <= kNewerBlocks)
                flags[(block - 1) / 4] |= 1 << ((block - 1) % 4);
        }
        data.clear();
        for (const int digit : flags)
            data += "0123456789ABCDEF"[digit];
        return true;
    }
    const std::string name = "B" + number;
    const auto found = m_Records.find(name);
    if (found != m_Records.end()) {
        data = found->second.substr(2);
        if (older && data.compare(3, 2, "1T") == 0 && data.size() >= 20)
            data = OlderTimerReply(data);
    } else if (!(older && m_Live.Answer(payload, older, data))) {
        data = name + "00";
    }
    const bool shortRecord = !older && found != m_Records.end() && m_ShortRecords.count(name) != 0;
    data.resize(shortRecord ? kShortRecordData : RecordReplyData(data, older), '0');
    return std::atoi(number.c_str()) <= (older ? kOlderBlocks : kNewerBlocks);
}

bool CTestRelayMemory::AnswerOperandRead(const std::string& payload, std::string& data)
{
    const bool older = OlderLayouts();
    if (Begins(payload, "OR") && payload.size() >= 5) {
        const std::string name = payload.substr(2, 3);
        const auto found = m_Operands.find(name);
        data = found != m_Operands.end() ? found->second.substr(2)
                                         : Padded(name, OperandDataLength(name[0], older));
        return true;
    }
    if (Begins(payload, "PRAQ") && payload.size() >= 8) {
        const std::string name = payload.substr(2, 4);
        const auto found = m_Operands.find(name);
        data = found != m_Operands.end() ? found->second.substr(2) : name + "01" "0" " " "00000";
        return true;
    }
    // Registers no download wrote are the running relay's.
    const int first = payload.size() >= 8 ? HexValue(payload.substr(4, 2)) : 0;
    if (Begins(payload, "HRDR") && payload.size() >= 8 && WroteAnyRegister(first, 4)) {
        data = payload.substr(2, 6);
        for (int k = 0; k < 4; ++k) {
            const auto found = m_Registers.find(first + k);
            data += found != m_Registers.end() ? found->second : std::string(kRegisterField, '0');
        }
        return true;
    }
    if (Begins(payload, "UR") && payload.size() >= 4) {
        const auto found = m_Characters.find(HexValue(payload.substr(2, 2)));
        data = payload.substr(2, 2)
            + (found != m_Characters.end() ? found->second : std::string(kCharacterText, '0'));
        return true;
    }
    return false;
}

bool CTestRelayMemory::WroteAnyRegister(int first, int count) const
{
    for (int k = 0; k < count; ++k) {
        if (m_Registers.count(first + k))
            return true;
    }
    return false;
}

// The settings come back as they were written ("SW" answers "SR", "SWM"
// "SRM" ...); a relay never written answers its defaults.
bool CTestRelayMemory::AnswerSettingsRead(const std::string& payload, std::string& data)
{
    const auto written = [&](const char* letters) -> const std::string* {
        const auto found = m_Settings.find(letters);
        return found != m_Settings.end() ? &found->second : nullptr;
    };
    if (payload == "SR") {
        const std::string* sw = written("SW");
        if (!sw)
            return false;
        data = sw->substr(2, 6);
        data[1] = m_bFbdMode ? '1' : '0';
        return true;
    }
    static const struct {
        const char* read;
        const char* write;
        size_t skip;            // letters of the write frame not echoed
        const char* unwritten;  // the reply data of a relay never written
    } kSettings[] = {
        { "SRU", "SWU", 2, "U010000000000" },
        { "SRM", "SWM", 2, "M0000000" },
        { "SRN", "SWN", 2, "N0000000000000000000000000" },
        { "XR", "XW", 2, "00" },
    };
    for (const auto& setting : kSettings) {
        if (payload != setting.read)
            continue;
        const std::string* frame = written(setting.write);
        data = frame ? frame->substr(setting.skip) : setting.unwritten;
        return true;
    }
    if (Begins(payload, "AR") && payload.size() >= 3) {
        const std::string* frame = written(("AW" + payload.substr(2, 1)).c_str());
        data = frame ? frame->substr(3) : "010-00";
        return true;
    }
    return false;
}
