#include "CAboutDlg.h"

CAboutDlg::CAboutDlg() : CDialog(IDD)
{
}
