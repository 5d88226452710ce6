#include "core/CResourceLibrary.h"
#include "core/CFile.h"
#include "core/CFileException.h"
#include "core/ProgramText.h"

#include <atomic>

// Layout of a compiled-resource file: a sequence of entries, each starting on
// a 4-byte boundary:
//   DWORD DataSize, DWORD HeaderSize,
//   TYPE and NAME, each either 0xFFFF + WORD number or a zero-ended UTF-16
//   name, then padding to 4 bytes,
//   DWORD DataVersion, WORD MemoryFlags, WORD LanguageId, DWORD Version,
//   DWORD Characteristics,
//   DataSize bytes of data (at the entry's start + HeaderSize).
// The first entry is an empty one of type 0 and name 0: the file's signature.

namespace {

std::atomic<CResourceLibrary*> g_currentLibrary{nullptr};
// Counts every change of what a lookup can find: a library loaded, freed
// or made current.
std::atomic<unsigned> g_nGeneration{0};

const size_t kMinHeaderSize = 32;   // two sizes, two numbers, the fixed tail
const size_t kSizesSize = 8;        // DataSize and HeaderSize
const size_t kHeaderTailSize = 16;

WORD ReadWord(const std::vector<BYTE>& bytes, size_t at)
{
    return WORD(bytes[at] | (bytes[at + 1] << 8));
}

DWORD ReadDword(const std::vector<BYTE>& bytes, size_t at)
{
    return DWORD(ReadWord(bytes, at)) | (DWORD(ReadWord(bytes, at + 2)) << 16);
}

size_t AlignToDword(size_t offset)
{
    return (offset + 3) & ~size_t(3);
}

// A TYPE or NAME field at 'at', inside a header ending at 'end'. Advances
// 'at' past it; FALSE when the field runs past the header. 'number' is set
// for a numeric field; 'named' tells a name was found instead.
BOOL ReadNameOrNumber(const std::vector<BYTE>& bytes, size_t& at, size_t end, WORD& number, BOOL& named)
{
    if (at + 2 > end)
        return FALSE;
    if (ReadWord(bytes, at) == 0xFFFF) {
        if (at + 4 > end)
            return FALSE;
        number = ReadWord(bytes, at + 2);
        named = FALSE;
        at += 4;
        return TRUE;
    }
    named = TRUE;
    for (; at + 2 <= end; at += 2) {
        if (ReadWord(bytes, at) == 0) {
            at += 2;
            return TRUE;
        }
    }
    return FALSE;
}

// 'count' bytes from 'offset' of the file; FALSE when fewer are there.
BOOL ReadAt(CFile& file, size_t offset, size_t count, std::vector<BYTE>& bytes)
{
    bytes.resize(count);
    try {
        file.Seek(LONG(offset), CFile::begin);
        return file.Read(bytes.data(), UINT(count)) == count;
    } catch (const CFileException&) {
        return FALSE;
    }
}

}  // namespace

// Only the entries' headers are read here: the pictures, most of the file,
// are read when first drawn, so a program's first window does not wait for
// them.
BOOL CResourceLibrary::Load(const char* path)
{
    Free();
    if (!path || !m_file.Open(path, CFile::modeRead) || !Parse()) {
        Free();
        return FALSE;
    }
    m_strPath = path;
    m_bLoaded = TRUE;
    ++g_nGeneration;
    return TRUE;
}

void CResourceLibrary::Free()
{
    {
        std::lock_guard<std::mutex> lock(m_takenMutex);
        m_taken.clear();
        m_file.Abort();
    }
    m_index.clear();
    m_strPath.Empty();
    m_bLoaded = FALSE;
    ++g_nGeneration;
}

// Every size is checked against the file before it is used; any entry that
// does not fit makes the whole file refused. Named entries are skipped: the
// programs take every resource by number.
BOOL CResourceLibrary::Parse()
{
    size_t fileSize = 0;
    try {
        fileSize = m_file.GetLength();
    } catch (const CFileException&) {
        return FALSE;
    }
    std::vector<BYTE> header;
    size_t pos = 0;
    BOOL first = TRUE;
    while (pos < fileSize) {
        if (fileSize - pos < kMinHeaderSize || !ReadAt(m_file, pos, kSizesSize, header))
            return FALSE;
        const DWORD dataSize = ReadDword(header, 0);
        const DWORD headerSize = ReadDword(header, 4);
        if (headerSize < kMinHeaderSize || headerSize > fileSize - pos
            || dataSize > fileSize - pos - headerSize || !ReadAt(m_file, pos, headerSize, header))
            return FALSE;
        size_t at = kSizesSize;
        WORD type = 0, id = 0;
        BOOL namedType = FALSE, namedId = FALSE;
        if (!ReadNameOrNumber(header, at, headerSize, type, namedType)
            || !ReadNameOrNumber(header, at, headerSize, id, namedId)
            || AlignToDword(at) + kHeaderTailSize > headerSize)
            return FALSE;
        const BOOL signature = !namedType && !namedId && type == 0 && id == 0 && dataSize == 0;
        if (first != signature)
            return FALSE;
        if (!first && !namedType && !namedId)
            m_index.emplace(std::make_pair(type, id), Span{pos + headerSize, dataSize});
        first = FALSE;
        pos = AlignToDword(pos + headerSize + dataSize);
    }
    return !first;
}

std::shared_ptr<const std::vector<BYTE>> CResourceLibrary::Take(Key key) const
{
    const auto span = m_index.find(key);
    if (span == m_index.end())
        return nullptr;
    std::lock_guard<std::mutex> lock(m_takenMutex);
    auto& taken = m_taken[key];
    if (!taken) {
        // A file cut short since it was indexed has lost the resource.
        auto bytes = std::make_shared<std::vector<BYTE>>();
        if (!ReadAt(m_file, span->second.offset, span->second.size, *bytes)) {
            m_taken.erase(key);
            return nullptr;
        }
        taken = std::move(bytes);
    }
    return taken;
}

const std::vector<BYTE>* CResourceLibrary::Find(WORD type, WORD id) const
{
    return Take(std::make_pair(type, id)).get();
}

std::vector<WORD> CResourceLibrary::IdsOfType(WORD type) const
{
    std::vector<WORD> ids;
    for (const auto& entry : m_index) {
        if (entry.first.first == type)
            ids.push_back(entry.first.second);
    }
    return ids;
}

std::shared_ptr<const std::vector<BYTE>> CResourceLibrary::ShareBitmap(UINT id) const
{
    return Take(std::make_pair(RT_BITMAP, WORD(id)));
}

// Strings come in blocks of 16: block (id / 16) + 1 holds, for each of its
// ids in turn, a WORD count of UTF-16 units and the units.
BOOL CResourceLibrary::LoadString(UINT id, CString& text) const
{
    text.Empty();
    if (id > 0xFFFF)
        return FALSE;
    const std::vector<BYTE>* block = Find(RT_STRING, WORD(id / 16 + 1));
    if (!block)
        return FALSE;
    size_t at = 0;
    for (UINT index = 0;; ++index) {
        if (at + 2 > block->size())
            return FALSE;
        const size_t units = ReadWord(*block, at);
        at += 2;
        if (units * 2 > block->size() - at)
            return FALSE;
        if (index == id % 16) {
            text = Utf16LeToWindows1252(block->data() + at, units);
            return units > 0;
        }
        at += units * 2;
    }
}

CResourceLibrary* CResourceLibrary::GetCurrent()
{
    return g_currentLibrary.load();
}

void CResourceLibrary::SetCurrent(CResourceLibrary* library)
{
    g_currentLibrary.store(library);
    ++g_nGeneration;
}

unsigned CResourceLibrary::Generation()
{
    return g_nGeneration.load();
}

BOOL CString::LoadString(UINT id)
{
    const CResourceLibrary* library = CResourceLibrary::GetCurrent();
    if (!library || !library->LoadString(id, *this)) {
        Empty();
        return FALSE;
    }
    return TRUE;
}
