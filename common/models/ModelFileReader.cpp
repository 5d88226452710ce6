#include "models/ModelFileReader.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

const char* const kCountKeys[kModelTypeKeyCount] = {
    "Input=", "Analog input=", "Output=", "Marker=", "N Marker=", "X=", "Y=", "L=", "H=",
    "PWM=", "Shift=", "RTC=", "Timer=", "Counter=", "Comparator Analog=", "1KHz Input=",
    "AS=", "MD=", "PID=", "MX=", "AR=", "Z=", "AT=", "AQ=", "DR=",
};

// Model files are a few kilobytes; anything that is not a regular file of
// sane size (a directory where the name is empty, a device) is missing.
const std::uintmax_t kMaxModelFileBytes = 1 << 20;

BOOL ReadWholeFile(const CString& path, std::string& text)
{
    std::error_code error;
    const std::filesystem::path filePath(path.c_str());
    if (!std::filesystem::is_regular_file(filePath, error))
        return FALSE;
    const std::uintmax_t size = std::filesystem::file_size(filePath, error);
    if (error || size > kMaxModelFileBytes)
        return FALSE;
    std::ifstream file(filePath, std::ios::binary);
    if (!file)
        return FALSE;
    text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return !file.bad();
}

bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// Lines of the description file: one line of at most maxLength characters,
// its end included; a single blank once the text has ended.
class CLineReader {
public:
    explicit CLineReader(const std::string& text) : m_text(text) {}
    size_t& Position() { return m_pos; }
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

// The number after "Total=" at the start of the text, and where the
// descriptions begin; 0 when the line does not read.
int ReadTotal(const std::string& text, size_t& pos)
{
    const std::string key = "Total=";
    if (text.compare(0, key.size(), key) != 0)
        return 0;
    pos = key.size();
    while (pos < text.size() && IsSpace(text[pos]))
        ++pos;
    const bool negative = pos < text.size() && text[pos] == '-';
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+'))
        ++pos;
    long long number = 0;
    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])))
        number = std::min<long long>(number * 10 + (text[pos++] - '0'), INT_MAX);
    while (pos < text.size() && IsSpace(text[pos]))
        ++pos;
    return int(negative ? -number : number);
}

} // namespace

BOOL ReadModelDescriptions(const CString& path, std::vector<CString>& descriptions)
{
    std::string text;
    if (!ReadWholeFile(path, text))
        return FALSE;
    size_t start = 0;
    const int total = std::clamp(ReadTotal(text, start), 0, kMaxModels);
    CLineReader reader(text);
    reader.Position() = start;
    descriptions.clear();
    for (int model = 0; model < total; ++model) {
        CString description;
        for (int line = 0; line < kDescriptionLines; ++line)
            description += reader.ReadLine(kDescriptionLineLength);
        descriptions.push_back(description);
    }
    return TRUE;
}

BOOL CModelTypeFileReader::Open(const CString& path)
{
    m_pos = 0;
    return ReadWholeFile(path, m_text);
}

BOOL CModelTypeFileReader::ReadRecord(ModelTypeEntry& entry)
{
    if (!Match("Mode=") || !ReadWord(entry.strName))
        return FALSE;
    m_bNameTooLong = m_bNameTooLong || entry.strName.GetLength() > kMaxModelNameLength;
    for (int key = 0; key < kModelTypeKeyCount; ++key) {
        SkipSpace();
        int count = 0;
        if (!Match(kCountKeys[key]) || !ReadInt(count) || count < 0 || count > kMaxOperandCount)
            return FALSE;
        entry.counts[key] = count;
    }
    SkipSpace();
    return TRUE;
}

// The reads below follow the C library's formatted input: white space in a
// format skips any white space, other characters must match exactly, and
// numbers and words skip the white space before them.
void CModelTypeFileReader::SkipSpace()
{
    while (m_pos < m_text.size() && IsSpace(m_text[m_pos]))
        ++m_pos;
}

BOOL CModelTypeFileReader::Match(const char* literal)
{
    const size_t length = std::char_traits<char>::length(literal);
    if (m_text.compare(m_pos, length, literal) != 0)
        return FALSE;
    m_pos += length;
    return TRUE;
}

BOOL CModelTypeFileReader::ReadInt(int& value)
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

BOOL CModelTypeFileReader::ReadWord(CString& word)
{
    SkipSpace();
    const size_t start = m_pos;
    while (m_pos < m_text.size() && !IsSpace(m_text[m_pos]))
        ++m_pos;
    word = CString(m_text.substr(start, m_pos - start).c_str());
    return m_pos > start;
}
