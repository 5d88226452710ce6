/*
 * Copies the caller's palette entries over earlier ones; null leaves them unchanged.
 */
#include "gdi/CPalette.h"

BOOL CPalette::CreatePalette(const LOGPALETTE* logPalette)
{
    if (!logPalette)
        return FALSE;
    m_entries.assign(logPalette->palPalEntry, logPalette->palPalEntry + logPalette->palNumEntries);
    MarkCreated();
    return TRUE;
}
