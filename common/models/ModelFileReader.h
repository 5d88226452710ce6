#pragma once
// The two text files that describe the relay models, as both editors read
// them from the program directory: the model description file (a "Total="
// line with the number of models, then eleven lines of description per
// model) and a model type file (one record of 26 "key=value" entries per
// model, in a fixed key order). Each editor fills its own model record
// from the entries read here.
#include "core/CString.h"
#include "core/Types.h"

#include <string>
#include <vector>

// Most models a description file may announce; a larger Total is cut to it.
const int kMaxModels = 256;
// Most operands of one family a model may have: an operand's name carries
// its number as two hexadecimal digits.
const int kMaxOperandCount = 255;
// Lines of one model's description; a line is at most this long, line end
// included, and a longer one goes on as the next line.
const int kDescriptionLines = 11;
const int kDescriptionLineLength = 42;
// Longest model name: the name fills a buffer of 20 bytes in older tools
// that read the same files.
const int kMaxModelNameLength = 19;

// The count keys of a model type record after its "Mode=" name, in file order.
enum ModelTypeKey : int {
    kKeyInput, kKeyAnalogInput, kKeyOutput, kKeyMarker, kKeyNMarker, kKeyX, kKeyY, kKeyL, kKeyH,
    kKeyPwm, kKeyShift, kKeyRtc, kKeyTimer, kKeyCounter, kKeyComparator, kKeyHighSpeedInput,
    kKeyAS, kKeyMD, kKeyPid, kKeyMX, kKeyAR, kKeyZ, kKeyAT, kKeyAQ, kKeyDR,
    kModelTypeKeyCount
};

// One record of a model type file: the name and the counts by key.
struct ModelTypeEntry {
    CString strName;
    int counts[kModelTypeKeyCount] = {};
};

// The descriptions of the description file, one per model (as many as its
// Total says, at most kMaxModels); FALSE when the file cannot be read.
BOOL ReadModelDescriptions(const CString& path, std::vector<CString>& descriptions);

// Reads the records of a model type file one after another.
class CModelTypeFileReader {
public:
    // FALSE when the file cannot be read.
    BOOL Open(const CString& path);
    // Reads the next record into `entry`, entry by entry: the name, then
    // each count. It stops at the first entry that does not read, or holds
    // a count no model can have (a damaged file must not size an
    // allocation table in millions), leaving the later entries as they
    // were; FALSE then. A name longer than kMaxModelNameLength is read
    // whole and reported through NameTooLong().
    BOOL ReadRecord(ModelTypeEntry& entry);
    BOOL NameTooLong() const { return m_bNameTooLong; }

private:
    std::string m_text;
    size_t m_pos = 0;
    BOOL m_bNameTooLong = FALSE;

    void SkipSpace();
    BOOL Match(const char* literal);
    BOOL ReadInt(int& value);
    BOOL ReadWord(CString& word);
};
