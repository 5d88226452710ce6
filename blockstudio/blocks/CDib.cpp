/*
 * Holds one uncompressed bitmap, draws it with AND and moves it to and from .bmp files. Whatever
 * the source, the result has one shape: m_lpHeader, m_lpColorTable and m_lpBits point into the
 * caller's memory or into a vector owned here. ComputeSizes, SetColorCount and MakePalette run in
 * that order, as each relies on what the one before has set. A null m_lpHeader means that nothing
 * is held. AttachMemory and Read free the old bitmap first and free again on failure, so no
 * half-loaded one stays.
 */
#include "blocks/CDib.h"

#include "core/AfxMessageBox.h"
#include "core/CArchive.h"
#include "core/CFile.h"
#include "core/CFileException.h"
#include "fbd_resource_ids.h"
#include "gdi/CDC.h"
#include "gdi/CPalette.h"
#include "ui/WinDefs.h"

#include <cstring>

IMPLEMENT_SERIAL(CDib, CObject, 0)

namespace {

constexpr DWORD kInfoHeaderSize = 40;
constexpr DWORD kFileHeaderSize = 14;
constexpr int kMaxColors = 256;
// Far beyond any symbol or picture of the suite; a bitmap that claims more
// is taken as damaged rather than allocated.
constexpr LONG kMaxDimension = 16384;
constexpr DWORD kMaxImageSize = 64u * 1024 * 1024;

// Row length of a bitmap row, padded to whole 32-bit words.
uint64_t RowBytes(LONG width, WORD bitCount)
{
    // A row of 10 pixels at 24 bits has 240 bits: (240 + 31) / 32 gives 8 words, so 32 bytes. The
    // 64-bit type keeps the product from overflowing.
    return ((uint64_t(width) * bitCount + 31) / 32) * 4;
}

bool IsSupportedBitCount(WORD bitCount)
{
    return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 || bitCount == 24 || bitCount == 32;
}

void PutLE(std::vector<BYTE>& out, DWORD value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(BYTE(value >> (8 * i)));
}

DWORD GetLE(const BYTE* in, int bytes)
{
    // Starts at the highest byte: 36 04 00 00 (hex) gives 0x436, or 1078, the bits offset of a
    // file with 256 colours (14 + 40 + 1024).
    DWORD value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | in[i];
    return value;
}

// Reads exactly `count` bytes; FALSE at a short read.
BOOL ReadExactly(CFile* pFile, void* buffer, UINT count)
{
    return pFile->Read(buffer, count) == count;
}

DWORD BytesLeft(CFile* pFile)
{
    const DWORD length = pFile->GetLength(), position = pFile->GetPosition();
    return length > position ? length - position : 0;
}

} // namespace

// Constructor and destructor are defined here because the header only forward-declares CPalette,
// which unique_ptr needs complete to delete.
CDib::CDib() = default;

CDib::~CDib()
{
    Free();
}

// ---- Holding a bitmap -------------------------------------------------------

BOOL CDib::ComputeSizes()
{
    const BITMAPINFOHEADER& header = *m_lpHeader;
    if (header.biSize != kInfoHeaderSize)
        return FALSE;
    // A negative height marks a bitmap stored top row first, so both signs pass; only its
    // magnitude counts for the size.
    if (header.biWidth <= 0 || header.biWidth > kMaxDimension || header.biHeight == 0 ||
        header.biHeight > kMaxDimension || header.biHeight < -kMaxDimension)
        return FALSE;
    if (!IsSupportedBitCount(header.biBitCount) || header.biCompression != BI_RGB ||
        header.biClrUsed > DWORD(kMaxColors))
        return FALSE;
    const uint64_t rows = uint64_t(header.biHeight < 0 ? -int64_t(header.biHeight) : header.biHeight);
    const uint64_t needed = RowBytes(header.biWidth, header.biBitCount) * rows;
    // Uncompressed bitmaps may leave biSizeImage at 0, and the size is then computed. A stated
    // size may exceed the need, in which case the surplus bytes are kept with the bits, but may
    // not fall below it.
    const uint64_t imageSize = header.biSizeImage != 0 ? header.biSizeImage : needed;
    if (imageSize < needed || imageSize > kMaxImageSize)
        return FALSE;
    m_dwImageSize = DWORD(imageSize);
    m_lpColorTable = reinterpret_cast<const RGBQUAD*>(reinterpret_cast<const BYTE*>(m_lpHeader) + kInfoHeaderSize);
    return TRUE;
}

void CDib::SetColorCount(int bitCount)
{
    // A count in the header wins over the depth: an 8-bit bitmap with biClrUsed 16 has a table of
    // 16 entries, and its bits start 64 bytes after the header.
    if (m_lpHeader->biClrUsed != 0) {
        m_nColors = int(m_lpHeader->biClrUsed);
        return;
    }
    switch (bitCount) {
    case 1: m_nColors = 2; break;
    case 4: m_nColors = 16; break;
    case 8: m_nColors = 256; break;
    default: m_nColors = 0; break;
    }
}

DWORD CDib::HeaderBlockSize() const
{
    return kInfoHeaderSize + 4 * DWORD(m_nColors);
}

void CDib::MakePalette()
{
    // Without a colour table m_hPalette stays null, which UsePalette and Draw take as nothing to
    // select.
    if (m_nColors == 0)
        return;
    m_hPalette.reset();
    std::vector<BYTE> storage(sizeof(LOGPALETTE) + sizeof(PALETTEENTRY) * size_t(m_nColors));
    auto* logPalette = reinterpret_cast<LOGPALETTE*>(storage.data());
    logPalette->palVersion = 0x300;
    logPalette->palNumEntries = WORD(m_nColors);
    PALETTEENTRY* entries = logPalette->palPalEntry; // runs on past its declared one entry
    for (int i = 0; i < m_nColors; ++i) {
        PALETTEENTRY& entry = entries[i];
        entry.peRed = m_lpColorTable[i].rgbRed;
        entry.peGreen = m_lpColorTable[i].rgbGreen;
        entry.peBlue = m_lpColorTable[i].rgbBlue;
        entry.peFlags = 0;
    }
    m_hPalette = std::make_unique<CPalette>();
    m_hPalette->CreatePalette(logPalette);
}

BOOL CDib::HoldPacked(const void* memory, size_t size)
{
    if (!memory || size < kInfoHeaderSize)
        return FALSE;
    m_lpHeader = static_cast<const BITMAPINFOHEADER*>(memory);
    if (!ComputeSizes())
        return FALSE;
    SetColorCount(m_lpHeader->biBitCount);
    // The first test must come before the subtraction, which is unsigned and would wrap round if
    // the header block were larger than the data.
    if (HeaderBlockSize() > size || m_dwImageSize > size - HeaderBlockSize())
        return FALSE;
    m_lpBits = reinterpret_cast<const BYTE*>(m_lpColorTable + m_nColors);
    MakePalette();
    return TRUE;
}

BOOL CDib::AttachMemory(const void* memory, size_t size)
{
    Free();
    if (HoldPacked(memory, size))
        return TRUE;
    Free();
    AfxMessageBox(IDS_DIB_ALLOC_ERROR, MB_OK);
    return FALSE;
}

void CDib::CloseMapping()
{
    m_lpvFile.clear();
    m_lpvFile.shrink_to_fit();
}

void CDib::Free()
{
    CloseMapping();
    m_hPalette.reset();
    m_header.clear();
    m_bits.clear();
    // These point into the vectors just cleared or into the caller's memory, so none may outlive
    // this call.
    m_lpBits = nullptr;
    m_lpHeader = nullptr;
    m_lpColorTable = nullptr;
    m_dwImageSize = 0;
    m_nColors = 0;
}

// ---- Drawing ----------------------------------------------------------------

UINT CDib::UsePalette(CDC* pDC)
{
    if (!m_hPalette)
        return 0;
    pDC->SelectPalette(m_hPalette.get(), FALSE);
    return pDC->RealizePalette();
}

BOOL CDib::Draw(CDC* pDC)
{
    if (!m_lpHeader)
        return FALSE;
    // Selected as a background palette and not realized here; a caller who wants the bitmap's own
    // colours mapped calls UsePalette first.
    if (m_hPalette)
        pDC->SelectPalette(m_hPalette.get(), TRUE);
    pDC->SetStretchBltMode(COLORONCOLOR);
    pDC->StretchDIBits(m_nDestX, m_nDestY, m_nDestWidth, m_nDestHeight, m_nSrcX, m_nSrcY, m_nSrcWidth, m_nSrcHeight,
                       m_lpBits, reinterpret_cast<const BITMAPINFO*>(m_lpHeader), DIB_RGB_COLORS, SRCAND);
    return TRUE;
}

// ---- The .bmp file ------------------------------------------------------------

std::vector<BYTE> CDib::FileImage() const
{
    // Offset and size are worked out anew: a gap between colour table and bits in a file read
    // earlier is not written back.
    const DWORD headerBlock = HeaderBlockSize();
    std::vector<BYTE> image;
    image.reserve(kFileHeaderSize + headerBlock + m_dwImageSize);
    image.push_back('B');
    image.push_back('M');
    PutLE(image, kFileHeaderSize + headerBlock + m_dwImageSize, 4);
    PutLE(image, 0, 4); // two reserved words
    PutLE(image, kFileHeaderSize + headerBlock, 4);
    const auto* header = reinterpret_cast<const BYTE*>(m_lpHeader);
    image.insert(image.end(), header, header + headerBlock);
    image.insert(image.end(), m_lpBits, m_lpBits + m_dwImageSize);
    return image;
}

BOOL CDib::Write(CFile* pFile)
{
    try {
        // With no bitmap held, control falls through to the same message as a failed write.
        if (m_lpHeader) {
            const std::vector<BYTE> image = FileImage();
            pFile->Write(image.data(), UINT(image.size()));
            return TRUE;
        }
    } catch (const CFileException&) {
    }
    AfxMessageBox(IDS_DIB_WRITE_ERROR, MB_OK);
    return FALSE;
}

BOOL CDib::ReadBitmap(CFile* pFile)
{
    BYTE fileHeader[kFileHeaderSize];
    if (!ReadExactly(pFile, fileHeader, kFileHeaderSize) || fileHeader[0] != 'B' || fileHeader[1] != 'M')
        return FALSE;
    const DWORD bitsOffset = GetLE(fileHeader + 10, 4);
    const DWORD maxHeaderBlock = kInfoHeaderSize + 4 * kMaxColors;
    // The offset sizes the header block, so it is bounded on both sides before anything is
    // allocated: at least 54, at most 14 + 40 + 1024 = 1078, and within the file.
    if (bitsOffset < kFileHeaderSize + kInfoHeaderSize || bitsOffset - kFileHeaderSize > maxHeaderBlock ||
        bitsOffset - kFileHeaderSize > BytesLeft(pFile))
        return FALSE;
    m_header.resize(bitsOffset - kFileHeaderSize);
    if (!ReadExactly(pFile, m_header.data(), UINT(m_header.size())))
        return FALSE;
    m_lpHeader = reinterpret_cast<const BITMAPINFOHEADER*>(m_header.data());
    if (!ComputeSizes())
        return FALSE;
    SetColorCount(m_lpHeader->biBitCount);
    // The colour table must fit in the block already read, since MakePalette walks all its
    // entries.
    if (HeaderBlockSize() > m_header.size() || m_dwImageSize > BytesLeft(pFile))
        return FALSE;
    MakePalette();
    m_bits.resize(m_dwImageSize);
    if (!ReadExactly(pFile, m_bits.data(), m_dwImageSize))
        return FALSE;
    m_lpBits = m_bits.data();
    return TRUE;
}

BOOL CDib::Read(CFile* pFile)
{
    Free();
    BOOL read = FALSE;
    try {
        read = ReadBitmap(pFile);
    } catch (const CFileException&) {
    }
    if (read)
        return TRUE;
    // ReadBitmap may have set the header and palette before it failed.
    Free();
    AfxMessageBox(IDS_DIB_READ_ERROR, MB_OK);
    return FALSE;
}

void CDib::Serialize(CArchive& ar)
{
    // The bitmap goes straight to the file, past the archive's buffer, so the two must be in step
    // first.
    ar.Flush();
    if (ar.IsStoring())
        Write(ar.GetFile());
    else
        Read(ar.GetFile());
}

void CDib::HoldCopy(std::vector<BYTE> fileImage)
{
    // Frees the old bitmap only now: the image is a separate vector, already complete. It must
    // come from FileImage, as its offset and header are used without another check.
    Free();
    m_lpvFile = std::move(fileImage);
    const DWORD bitsOffset = GetLE(m_lpvFile.data() + 10, 4);
    m_lpHeader = reinterpret_cast<const BITMAPINFOHEADER*>(m_lpvFile.data() + kFileHeaderSize);
    ComputeSizes();
    SetColorCount(m_lpHeader->biBitCount);
    m_lpBits = m_lpvFile.data() + bitsOffset;
    MakePalette();
}

BOOL CDib::WriteMappedFile(const char* fileName)
{
    if (m_lpHeader) {
        std::vector<BYTE> image = FileImage();
        try {
            CFile file(fileName, CFile::modeCreate | CFile::modeWrite);
            file.Write(image.data(), UINT(image.size()));
            file.Close();
            // Comes after Close, so that a failed write leaves the bitmap held as before. Once it
            // succeeds, memory given to AttachMemory is no longer needed.
            HoldCopy(std::move(image));
            return TRUE;
        } catch (const CFileException&) {
        }
    }
    AfxMessageBox(IDS_DIB_WRITE_ERROR, MB_OK);
    return FALSE;
}
