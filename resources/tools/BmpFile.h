#pragma once
// Writes a cairo image surface as an uncompressed 24-bit bottom-up BMP file,
// the form the resource compiler embeds as a bitmap resource, and reads
// such a file back for pictures made from other pictures.
#include <cairo.h>
#include <string>

bool WriteBmp24(cairo_surface_t* surface, const std::string& path);
// The same picture with a colour table, one byte a pixel: a quarter of the
// size for pictures of few flat colours. False when it has more than 256
// colours or the file cannot be written.
bool WriteBmp8(cairo_surface_t* surface, const std::string& path);
// The picture of a file WriteBmp24 wrote, as an RGB24 surface; nullptr when
// the file is missing or not of that form.
cairo_surface_t* ReadBmp24(const std::string& path);
