#pragma once
// Pictures that tests draw, written where a person can look at them.
#include "core/CString.h"

class CImageDC;

// The path of a file in the test-picture folder.
CString TestPicturePath(const char* fileName);
// Writes the picture as PNG into the test-picture folder; the test fails
// when it cannot be written.
void SaveTestPicture(const CImageDC& dc, const char* fileName);
