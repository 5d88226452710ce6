#pragma once
// A context that draws pages of width x height device pixels into a PDF
// file (one pixel is one PDF point): a print job onto paper in a file.
#include "gdi/CDC.h"

class CPdfDC : public CDC {
public:
    CPdfDC(const char* path, int width, int height);
    ~CPdfDC() override;

    // FALSE when the file could not be made.
    BOOL IsOk() const;
    // Ends the page drawn so far and starts a white one.
    void NewPage();
    // Ends the last page and writes the file; FALSE when writing failed.
    BOOL Close();

private:
    BOOL m_bClosed = FALSE;
};
