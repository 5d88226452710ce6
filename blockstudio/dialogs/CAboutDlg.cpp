/*
 * Passes its template number to CDialog and adds no behaviour of its own.
 */
#include "dialogs/CAboutDlg.h"

CAboutDlg::CAboutDlg() : CDialog(IDD)
{
}
