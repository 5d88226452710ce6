#pragma once
// Writes a cairo image surface as an uncompressed 24-bit bottom-up BMP file,
// the form the resource compiler embeds as a bitmap resource.
#include <cairo.h>
#include <string>

bool WriteBmp24(cairo_surface_t* surface, const std::string& path);
