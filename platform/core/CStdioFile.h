#pragma once
// A text file read and written line by line. Text is bytes; a line read ends
// at "\n" or "\r\n", and a last line without an end is still a line.
// WriteString writes the text exactly as given.
#include "core/CFile.h"

#include <vector>

class CStdioFile : public CFile {
public:
    CStdioFile() = default;
    // Opens the file or throws CFileException.
    CStdioFile(const char* fileName, UINT openFlags);

    // The next line without its end; FALSE at the end of the file.
    BOOL ReadString(CString& line);
    // The next line, at most maxChars - 1 bytes, ending in "\n" when the line
    // ended within them ("\r\n" is given as "\n"); nullptr at the end.
    char* ReadString(char* buffer, UINT maxChars);
    void WriteString(const char* text);

    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;
    LONG Seek(LONG offset, UINT from) override;
    DWORD GetPosition() const override;
    void Close() override;
    void Abort() override;

private:
    BOOL FillBuffer();
    int NextByte();            // -1 at the end
    void DropReadAhead();

    std::vector<char> m_readAhead;
    size_t m_readPos = 0;
};
