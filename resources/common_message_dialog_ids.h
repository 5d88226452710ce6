/* The message dialog of the code both editors share (CMessageDlg). */
#pragma once

#define IDD_MESSAGE            776
