#include "models/ModelFiles.h"

#include "diagram/Globals.h"
#include "fbd_app_ids.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <fstream>
#include <iterator>

namespace {
const int kModbusNumbers = 250;

BOOL ReadWholeFile(const CString& path, std::string& text)
{
    std::ifstream file(path.c_str(), std::ios::binary);
    if (!file)
        return FALSE;
    text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return !file.bad();
}

// Reads text the way the C library's formatted input does: white space in
// a format skips any white space, other characters must match exactly, and
// numbers and words skip the white space before them.
class CFormattedReader {
public:
    explicit CFormattedReader(const std::string& text) : m_text(text) {}

    void SkipSpace()
    {
        while (m_pos < m_text.size() && std::isspace(static_cast<unsigned char>(m_text[m_pos])))
            ++m_pos;
    }
    BOOL Match(const char* literal)
    {
        const size_t length = std::char_traits<char>::length(literal);
        if (m_text.compare(m_pos, length, literal) != 0)
            return FALSE;
        m_pos += length;
        return TRUE;
    }
    BOOL ReadInt(int& value)
    {
        SkipSpace();
        size_t pos = m_pos;
        const bool negative = pos < m_text.size() && m_text[pos] == '-';
        if (pos < m_text.size() && (m_text[pos] == '-' || m_text[pos] == '+'))
            ++pos;
        const size_t digits = pos;
        long long number = 0;
        while (pos < m_text.size() && std::isdigit(static_cast<unsigned char>(m_text[pos]))) {
            number = std::min<long long>(number * 10 + (m_text[pos] - '0'), INT_MAX);
            ++pos;
        }
        if (pos == digits)
            return FALSE;
        m_pos = pos;
        value = int(negative ? -number : number);
        return TRUE;
    }
    BOOL ReadWord(CString& word)
    {
        SkipSpace();
        const size_t start = m_pos;
        while (m_pos < m_text.size() && !std::isspace(static_cast<unsigned char>(m_text[m_pos])))
            ++m_pos;
        word = CString(m_text.substr(start, m_pos - start).c_str());
        return m_pos > start;
    }
    // One line of at most maxLength characters, its end included; a single
    // blank when the text has ended.
    CString ReadLine(int maxLength)
    {
        if (m_pos >= m_text.size())
            return " ";
        size_t end = m_pos;
        while (end < m_text.size() && int(end - m_pos) < maxLength && m_text[end] != '\n')
            ++end;
        if (end < m_text.size() && int(end - m_pos) < maxLength)
            ++end;   // the line end
        CString line(m_text.substr(m_pos, end - m_pos).c_str());
        m_pos = end;
        return line;
    }

private:
    const std::string& m_text;
    size_t m_pos = 0;
};

// The keys of a model type record in file order, with the count each sets.
struct CountKey {
    const char* key;
    int CModelType::*count;
};
const CountKey kCountKeys[] = {
    {"Input=", &CModelType::m_nInput},
    {"Analog input=", &CModelType::m_nAnalogInput},
    {"Output=", &CModelType::m_nOutput},
    {"Marker=", &CModelType::m_nMarker},
    {"N Marker=", &CModelType::m_nNMarker},
    {"X=", &CModelType::m_nX},
    {"Y=", &CModelType::m_nY},
    {"L=", &CModelType::m_nL},
    {"H=", &CModelType::m_nH},
    {"PWM=", &CModelType::m_nPWM},
    {"Shift=", &CModelType::m_nShift},
    {"RTC=", &CModelType::m_nRTC},
    {"Timer=", &CModelType::m_nTimer},
    {"Counter=", &CModelType::m_nCounter},
    {"Comparator Analog=", &CModelType::m_nAnalogCompare},
    {"1KHz Input=", &CModelType::m_nHighSpeedInput},
    {"AS=", &CModelType::m_nAS},
    {"MD=", &CModelType::m_nMD},
    {"PID=", &CModelType::m_nPID},
    {"MX=", &CModelType::m_nMX},
    {"AR=", &CModelType::m_nAR},
    {"Z=", &CModelType::m_nZ},
    {"AT=", &CModelType::m_nAT},
    {"AQ=", &CModelType::m_nAQ},
    {"DR=", &CModelType::m_nDR},
};

// Reads one record into `record`, entry by entry; the entries after the
// first that does not read, or holds a count no model can have, keep their
// values (a damaged file must not size an allocation table in millions).
// FALSE when not every entry was read.
BOOL ReadRecord(CFormattedReader& reader, CModelType& record)
{
    if (!reader.Match("Mode=") || !reader.ReadWord(record.m_strName))
        return FALSE;
    for (const CountKey& entry : kCountKeys) {
        reader.SkipSpace();
        int count = 0;
        if (!reader.Match(entry.key) || !reader.ReadInt(count) || count < 0 || count > kMaxOperandCount)
            return FALSE;
        record.*entry.count = count;
    }
    reader.SkipSpace();
    return TRUE;
}
} // namespace

CString GetModelSpecFileName(const CString& libraryName)
{
    CString name;
    if (libraryName == kResourceLibraryFull) {
        name.LoadString(IDS_MODEL_SPEC_NAME);
        name += ".spe";
    } else if (libraryName == kResourceLibrarySimplified) {
        name.LoadString(IDS_MODEL_SPEC_NAME);
        name += "_Symplified.spe";
    }
    return name;
}

CString GetModelDescriptionPath()
{
    return g_strProgramDir + "/" + GetModelSpecFileName(g_strResourceDll);
}

CString GetModelTypePath(int family)
{
    CString base;
    base.LoadString(IDS_MODEL_FILE_BASE);
    return g_strProgramDir + base + (family == 1 ? "2.typ" : ".typ");
}

BOOL ReadModelDescriptions(const CString& path, std::vector<CString>& descriptions)
{
    std::string text;
    if (!ReadWholeFile(path, text))
        return FALSE;
    CFormattedReader reader(text);
    int total = 0;
    if (!reader.Match("Total=") || !reader.ReadInt(total))
        total = 0;
    reader.SkipSpace();
    total = std::clamp(total, 0, kMaxModels);
    descriptions.clear();
    for (int model = 0; model < total; ++model) {
        CString description;
        for (int line = 0; line < kDescriptionLines; ++line)
            description += reader.ReadLine(kDescriptionLineLength);
        descriptions.push_back(description);
    }
    return TRUE;
}

BOOL ReadModelTypes(const CString& path, int count, BOOL bModbus, std::vector<CModelType>& records)
{
    std::string text;
    if (!ReadWholeFile(path, text))
        return FALSE;
    CFormattedReader reader(text);
    CModelType record;
    BOOL bReading = TRUE;
    records.assign(size_t(std::max(count, 0)), CModelType());
    for (int index = 0; index < count; ++index) {
        if (bReading)
            bReading = ReadRecord(reader, record);
        record.m_nAnalogInput2 = record.m_nAnalogInput;
        record.m_nMU = bModbus && record.m_nL > 0 ? kModbusNumbers : 0;
        record.m_nIndex = index;
        records[size_t(index)] = record;
    }
    return TRUE;
}
