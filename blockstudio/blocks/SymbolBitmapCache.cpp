/*
 * Looks a bitmap up by resource id in a map that lasts as long as the program, and decodes it on
 * the first request. The map serves one resource library at a time: each lookup compares the
 * current library with the remembered one and empties the map when they differ, because the same
 * id may then name another picture.
 */
#include "blocks/SymbolBitmapCache.h"

#include "core/CResourceLibrary.h"
#include "gdi/CBitmap.h"
#include "gdi/CDC.h"

#include <map>
#include <memory>

namespace {

struct SymbolPicture {
    CBitmap bitmap;
    CDC dc;
    CBitmap* previous = nullptr;

    // The bitmap must leave the context before either is destroyed; this body runs ahead of the
    // members' own destructors.
    ~SymbolPicture() { dc.SelectObject(previous); }
};

struct SymbolPictures {
    const CResourceLibrary* library = nullptr;
    // A null entry remembers a missing or malformed bitmap, so it is not
    // decoded again on every paint either.
    std::map<UINT, std::unique_ptr<SymbolPicture>> byId;
};

SymbolPictures& Cache()
{
    static SymbolPictures cache;
    return cache;
}

std::unique_ptr<SymbolPicture> Decode(UINT id)
{
    auto picture = std::make_unique<SymbolPicture>();
    if (!picture->bitmap.LoadBitmap(id) || !picture->dc.CreateCompatibleDC(nullptr))
        return nullptr;
    picture->previous = picture->dc.SelectObject(&picture->bitmap);
    return picture;
}

} // namespace

CDC* FindSymbolPicture(UINT id)
{
    SymbolPictures& cache = Cache();
    const CResourceLibrary* library = CResourceLibrary::GetCurrent();
    if (cache.library != library) {
        cache.byId.clear();
        cache.library = library;
    }
    auto found = cache.byId.find(id);
    if (found == cache.byId.end())
        found = cache.byId.emplace(id, Decode(id)).first;
    return found->second ? &found->second->dc : nullptr;
}
