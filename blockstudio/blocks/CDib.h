#pragma once
// A device-independent bitmap: a packed bitmap (BITMAPINFOHEADER, colour
// table, bits) taken from a resource or read from a .bmp file, drawn
// stretched into a device context with the AND raster operation, so that its
// black parts darken the page and its white parts leave it as it is. Blocks
// print their symbols through one.
//
// Bitmaps are checked before they are held: a header that is not the 40-byte
// form, an unsupported layout, or sizes that reach past the data make the
// call fail with a message, and the CDib stays empty.
#include "core/CObject.h"
#include "gdi/GdiTypes.h"

#include <cstddef>
#include <memory>
#include <vector>

class CArchive;
class CDC;
class CFile;
class CPalette;

class CDib : public CObject {
    DECLARE_SERIAL(CDib)
public:
    CDib();
    ~CDib() override;
    CDib(const CDib&) = delete;
    CDib& operator=(const CDib&) = delete;

    // Holds the packed bitmap of `size` bytes at `memory`, which stays the
    // caller's and must outlive its use here. FALSE (message "AllotDibMemory
    // error") when it is not a bitmap this class can draw.
    BOOL AttachMemory(const void* memory, size_t size);
    // Realizes the bitmap's palette in the context; 0 when it has none.
    UINT UsePalette(CDC* pDC);
    // Stretches the source rectangle onto the destination rectangle with
    // SRCAND. FALSE when no bitmap is held.
    BOOL Draw(CDC* pDC);

    // The .bmp file format, at the file's current position. FALSE with a
    // message ("Read error", "write error") on failure; a failed read leaves
    // the CDib empty.
    BOOL Read(CFile* pFile);
    BOOL Write(CFile* pFile);
    void Serialize(CArchive& ar) override;
    // Writes the bitmap as a new .bmp file of that name and from then on
    // holds the copy of the file's contents kept in memory.
    BOOL WriteMappedFile(const char* fileName);

    const BYTE* m_lpBits = nullptr;
    const BITMAPINFOHEADER* m_lpHeader = nullptr;
    const RGBQUAD* m_lpColorTable = nullptr;  // 40 bytes after the header's start
    DWORD m_dwImageSize = 0;
    int m_nColors = 0;
    std::unique_ptr<CPalette> m_hPalette;

    // Rectangles of Draw, set by the caller.
    int m_nDestX = 0;
    int m_nDestY = 0;
    int m_nDestWidth = 0;
    int m_nDestHeight = 0;
    int m_nSrcX = 0;
    int m_nSrcY = 0;
    int m_nSrcWidth = 0;
    int m_nSrcHeight = 0;

private:
    BOOL ComputeSizes();
    void SetColorCount(int bitCount);
    BOOL HoldPacked(const void* memory, size_t size);
    void MakePalette();
    void Free();
    void CloseMapping();
    BOOL ReadBitmap(CFile* pFile);
    void HoldCopy(std::vector<BYTE> fileImage);
    std::vector<BYTE> FileImage() const;
    DWORD HeaderBlockSize() const;

    std::vector<BYTE> m_header;  // header and colour table read from a file
    std::vector<BYTE> m_bits;    // bits read from a file
    std::vector<BYTE> m_lpvFile; // the whole file written by WriteMappedFile
};
