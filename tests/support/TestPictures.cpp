/*
 * Builds paths under SUITE_TEST_PICTURES and saves drawn pictures there; a failed write doesn't
 * stop the running test.
 */
#include "TestPictures.h"

#include "gdi/CImageDC.h"

#include <gtest/gtest.h>

CString TestPicturePath(const char* fileName)
{
    return CString(SUITE_TEST_PICTURES) + "/" + fileName;
}

void SaveTestPicture(const CImageDC& dc, const char* fileName)
{
    const CString path = TestPicturePath(fileName);
    EXPECT_TRUE(dc.WritePNG(path)) << "cannot write " << path.c_str();
}
