#include "view/LauncherPicture.h"

#include <cstddef>

// Drawn at build time into a source file of its own.
extern const unsigned char kLauncherPicture[];
extern const std::size_t kLauncherPictureSize;

BOOL LoadLauncherPicture(CBitmap& bitmap)
{
    return bitmap.LoadPackedDib(kLauncherPicture, kLauncherPictureSize);
}
