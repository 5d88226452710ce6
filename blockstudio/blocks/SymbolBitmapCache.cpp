#include "blocks/SymbolBitmapCache.h"

#include "core/CResourceLibrary.h"
#include "gdi/CBitmap.h"

#include <map>
#include <memory>

namespace {

struct SymbolBitmaps {
    const CResourceLibrary* library = nullptr;
    // A null entry remembers a missing or malformed bitmap, so it is not
    // decoded again on every paint either.
    std::map<UINT, std::unique_ptr<CBitmap>> byId;
};

SymbolBitmaps& Cache()
{
    static SymbolBitmaps cache;
    return cache;
}

std::unique_ptr<CBitmap> Decode(UINT id)
{
    auto bitmap = std::make_unique<CBitmap>();
    if (!bitmap->LoadBitmap(id))
        return nullptr;
    return bitmap;
}

} // namespace

CBitmap* FindSymbolBitmap(UINT id)
{
    SymbolBitmaps& cache = Cache();
    const CResourceLibrary* library = CResourceLibrary::GetCurrent();
    if (cache.library != library) {
        cache.byId.clear();
        cache.library = library;
    }
    auto found = cache.byId.find(id);
    if (found == cache.byId.end())
        found = cache.byId.emplace(id, Decode(id)).first;
    return found->second.get();
}
