/*
 * Holds the capture window, the confinement rectangle and the current pointer shape in file-level
 * state, and forwards capture, pointer moves and shape changes to the backend when there is one.
 * Library cursors are decoded from their resource bytes into ARGB pixels on first request, then
 * served from a cache that owns them. The state is updated even without a backend, so the getters
 * still answer; only moving the pointer needs one.
 */
#include "ui/MouseCapture.h"

#include "core/CResourceLibrary.h"
#include "gdi/PixelImage.h"
#include "ui/CWnd.h"
#include "ui/detail/CursorShape.h"
#include "ui/detail/UiBackend.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <optional>

namespace {

HWND g_captureHandle = nullptr;
std::optional<CRect> g_clipRect;
HCURSOR g_currentCursor = nullptr;

// ---- cursor pictures of the resource library -------------------------------

const size_t kGroupHeaderBytes = 6;   // reserved, type, count
const size_t kGroupEntryBytes = 14;   // width, height, planes, bit count, size, id
const size_t kHotSpotBytes = 4;

WORD ReadWord(const std::vector<BYTE>& bytes, size_t at)
{
    // Low byte first: 0x34, 0x12 reads as 0x1234. The caller must have checked that at + 1 is
    // within the bytes.
    return WORD(bytes[at] | (bytes[at + 1] << 8));
}

// The id of the first picture of a cursor group; 0 when the group is bad.
WORD FirstPictureOfGroup(const std::vector<BYTE>& group)
{
    if (group.size() < kGroupHeaderBytes + kGroupEntryBytes || ReadWord(group, 4) == 0)
        return 0;
    // The id fills the last two bytes of the first entry, at offset 6 + 14 - 2 = 18.
    return ReadWord(group, kGroupHeaderBytes + kGroupEntryBytes - 2);
}

// A cursor picture is its hot spot and a bitmap twice as tall as the cursor:
// the colour rows, then a one-bit mask whose set bits are transparent.
bool DecodeCursorPicture(const std::vector<BYTE>& picture, CursorShape& shape)
{
    if (picture.size() < kHotSpotBytes + sizeof(BITMAPINFOHEADER))
        return false;
    // Works on a copy because the header's height is changed below, while the library's bytes must
    // stay as they are.
    std::vector<BYTE> dib(picture.begin() + kHotSpotBytes, picture.end());
    BITMAPINFOHEADER header;
    std::memcpy(&header, dib.data(), sizeof(header));
    const int width = header.biWidth;
    const int height = header.biHeight / 2;
    // Also turns away a negative height, so the row arithmetic below can rely on positive sizes of
    // at most 256.
    if (width <= 0 || height <= 0 || width > 256 || height > 256)
        return false;
    // The stored height counts colour and mask rows together, 64 for a 32-pixel cursor. Halving it
    // makes the decoder see the colour rows alone.
    header.biHeight = height;
    std::memcpy(dib.data(), &header, sizeof(header));
    PixelImage colours;
    if (!DecodePackedDib(dib.data(), dib.size(), colours))
        return false;

    // Rows are padded to whole 32-bit units: 32 pixels at 4 bits are 128 bits, so 16 bytes.
    const size_t colourStride = ((size_t(width) * header.biBitCount + 31) / 32) * 4;
    const size_t tableEntries = header.biBitCount <= 8
        ? (header.biClrUsed ? header.biClrUsed : (size_t(1) << header.biBitCount))
        : 0;
    // The mask follows the header, colour table and colour rows. For a 32 by 32 cursor at 4 bits
    // with a 40-byte header and a full table, that is 40 + 64 + 512 = 616.
    const size_t maskStart = header.biSize + tableEntries * 4 + colourStride * size_t(height);
    const size_t maskStride = ((size_t(width) + 31) / 32) * 4;
    // A picture too short for the whole mask is still accepted, and then every pixel is opaque.
    const bool hasMask = dib.size() >= maskStart + maskStride * size_t(height);

    shape.width = width;
    shape.height = height;
    shape.hotX = ReadWord(picture, 0);
    shape.hotY = ReadWord(picture, 2);
    shape.argb.assign(size_t(width) * size_t(height), 0);
    for (int y = 0; y < height; ++y) {
        // Mask rows are stored bottom-up, so the top row of the shape, y = 0, reads the last one.
        const BYTE* maskRow = hasMask ? &dib[maskStart + maskStride * size_t(height - 1 - y)] : nullptr;
        for (int x = 0; x < width; ++x) {
            // The leftmost pixel is the highest bit: x = 10 tests bit 0x20 of byte 1.
            const bool transparent = maskRow && (maskRow[x / 8] & (0x80 >> (x % 8)));
            // Transparent pixels keep the zero from assign; the others get full alpha over their
            // colour.
            if (!transparent)
                shape.argb[size_t(y) * size_t(width) + size_t(x)] = 0xFF000000u | colours.At(x, y);
        }
    }
    return true;
}

std::unique_ptr<CursorShape> LoadCursorPicture(UINT id)
{
    const CResourceLibrary* library = CResourceLibrary::GetCurrent();
    const std::vector<BYTE>* group = library ? library->Find(RT_GROUP_CURSOR, WORD(id)) : nullptr;
    const WORD pictureId = group ? FirstPictureOfGroup(*group) : 0;
    // A nonzero pictureId implies that the group was found, so library can't be null here.
    const std::vector<BYTE>* picture = pictureId ? library->Find(RT_CURSOR, pictureId) : nullptr;
    auto shape = std::make_unique<CursorShape>();
    shape->resourceId = id;
    if (!picture || !DecodeCursorPicture(*picture, *shape))
        return nullptr;
    return shape;
}

bool IsStockCursor(WORD id)
{
    const LPCTSTR stock[] = {IDC_ARROW, IDC_IBEAM, IDC_WAIT, IDC_CROSS, IDC_SIZEALL,
                             IDC_SIZEWE, IDC_SIZENS, IDC_NO, IDC_HAND};
    return std::any_of(std::begin(stock), std::end(stock),
                       [id](LPCTSTR name) { return WORD(reinterpret_cast<uintptr_t>(name)) == id; });
}

// Shapes are made once per id and kept for the program's life, as handles
// that callers may keep.
std::map<std::pair<bool, UINT>, std::unique_ptr<CursorShape>>& LoadedCursors()
{
    static std::map<std::pair<bool, UINT>, std::unique_ptr<CursorShape>> cursors;
    return cursors;
}

}  // namespace

// ---- capture -------------------------------------------------------------------

CWnd* CWnd::SetCapture()
{
    CWnd* previous = GetCapture();
    // Without a window of its own the object leaves the present capture untouched.
    if (!m_hWnd)
        return previous;
    g_captureHandle = m_hWnd;
    if (CUiBackend* backend = AfxGetBackend())
        backend->SetCapture(this);
    return previous;
}

CWnd* CWnd::GetCapture()
{
    // Keeping the handle rather than the object lets a capture window that no longer exists yield
    // nullptr.
    return IsWindow(g_captureHandle) ? FromHandle(g_captureHandle) : nullptr;
}

BOOL ReleaseCapture()
{
    if (!g_captureHandle)
        return FALSE;
    g_captureHandle = nullptr;
    if (CUiBackend* backend = AfxGetBackend())
        backend->ReleaseCapture();
    return TRUE;
}

// ---- confinement -------------------------------------------------------------------

BOOL ClipCursor(const RECT* lpRect)
{
    if (lpRect)
        g_clipRect = CRect(*lpRect);
    else
        g_clipRect.reset();
    return TRUE;
}

BOOL GetClipCursor(RECT* lpRect)
{
    if (!g_clipRect || !lpRect)
        return FALSE;
    *lpRect = *g_clipRect;
    return TRUE;
}

BOOL SetCursorPos(int x, int y)
{
    CUiBackend* backend = AfxGetBackend();
    if (!backend)
        return FALSE;
    backend->MovePointer(ConfinedScreenPoint(POINT{x, y}));
    return TRUE;
}

POINT ConfinedScreenPoint(POINT point)
{
    // An empty rectangle confines nothing here; clamping to it would put the upper bound below the
    // lower, which std::clamp doesn't allow.
    if (!g_clipRect || g_clipRect->IsRectEmpty())
        return point;
    const CRect& clip = *g_clipRect;
    // Right and bottom are excluded: with left 10 and right 20, an x of 25 becomes 19.
    return POINT{std::clamp(point.x, clip.left, clip.right - 1),
                 std::clamp(point.y, clip.top, clip.bottom - 1)};
}

// ---- shapes ---------------------------------------------------------------------------

HCURSOR LoadCursor(HINSTANCE hInstance, LPCTSTR lpCursorName)
{
    const UINT id = UINT(reinterpret_cast<uintptr_t>(lpCursorName));
    const bool stock = hInstance == nullptr;
    // Larger values are refused because WORD(id) would cut them down to some other id.
    if (id > 0xFFFF || (stock && !IsStockCursor(WORD(id))))
        return nullptr;
    auto& cursors = LoadedCursors();
    // The stock flag is part of the key, so a library cursor with the same number as a stock shape
    // gets its own entry.
    const auto key = std::make_pair(stock, id);
    const auto found = cursors.find(key);
    if (found != cursors.end())
        return found->second.get();
    std::unique_ptr<CursorShape> shape;
    if (stock) {
        shape = std::make_unique<CursorShape>();
        shape->stockId = WORD(id);
    } else {
        shape = LoadCursorPicture(id);
    }
    // A failure isn't cached, so a later call looks in the then current library again.
    if (!shape)
        return nullptr;
    // The map owns the shape through a pointer, so the returned handle stays valid as more cursors
    // are added.
    return (cursors[key] = std::move(shape)).get();
}

HCURSOR SetCursor(HCURSOR hCursor)
{
    const HCURSOR previous = g_currentCursor;
    g_currentCursor = hCursor;
    if (CUiBackend* backend = AfxGetBackend())
        backend->SetCursor(hCursor);
    return previous;
}

HCURSOR GetCursor()
{
    return g_currentCursor;
}
