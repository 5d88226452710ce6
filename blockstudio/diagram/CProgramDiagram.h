#pragma once
// A program's diagram and the settings the program file keeps with it: the
// blocks, pins, wires and comments, the selection, the sheet's page layout,
// the run flags and the value tables that blocks show. The program's view
// holds one; the document and the file reader reach it without the view.
//
// Tables indexed by an operand number n (analog inputs, V, AT and AQ
// operands, the Set Analog channels) keep operand n at entry n - 1.
#include "diagram/CCommentList.h"
#include "diagram/CItemList.h"
#include "diagram/CPinList.h"
#include "diagram/CSysSettings.h"
#include "diagram/CTreeTableRecord.h"
#include "diagram/CWireList.h"

#include "core/CString.h"
#include "core/Types.h"

#include <deque>
#include <vector>

class CProgramDiagram {
public:
    // Analog operands of one family (analog inputs, V, AT, AQ) a relay has
    // at most.
    static const int kAnalogChannels = 8;
    static const int kCharPointBytes = 1920;   // 60 user LCD characters of 32 bytes
    static const int kTitleTexts = 6;

    CProgramDiagram() = default;
    virtual ~CProgramDiagram() = default;
    CProgramDiagram(const CProgramDiagram&) = delete;
    CProgramDiagram& operator=(const CProgramDiagram&) = delete;

    // Records edited by the tabbed table editor; saved with the program.
    std::vector<CTreeTableRecord> m_TableRecords;
    CSysSettings m_SysSettings;
    // Setting of each of the two 1 kHz inputs, 1 to 1000.
    static const int kHsInputSettings = 2;
    int m_nHsInputSetting[kHsInputSettings] = {1, 1};
    // Stores the setting of the 1 kHz input of number index + 1; a model's
    // further fast inputs have no setting of their own and change nothing.
    void SetHsInputSetting(int index, int value)
    {
        if (index >= 0 && index < kHsInputSettings)
            m_nHsInputSetting[index] = value;
    }
    // Stores both settings and gives every 1 kHz input block the setting of
    // its input (HS-I01 the first, every other the second).
    void SetHsInputSettings(int first, int second);
    // User-defined LCD characters, 16 x 16 pixels in 32 bytes each; the
    // program file keeps the first 1280 bytes.
    BYTE m_CharPoints[kCharPointBytes] = {};
    int m_bReading = 0;            // a program upload from the relay runs
    int m_bWriting = 0;            // a program download to the relay runs
    // 1: printed pages show symbols and LCD characters as bitmaps (preview
    // and idle); 0 while a print job on paper runs, from the Print command
    // or from a preview's printer button.
    int m_bBitmapPrint = 1;
    // Program password, four hexadecimal digits held as an int; 0 for none.
    int m_nProgramPassword = 0;
    CItemList m_Items;         // the diagram's blocks; the view owns them

    // Pins, wires and comments of the diagram, each list with its count.
    CPinList m_Pins;           // every connection point of the diagram
    CWireList m_Wires;
    CCommentList m_Comments;

    // The selection: indices into the block, comment and wire lists.
    int m_nSelItemCount = 0;
    int m_nSelCommentCount = 0;
    int m_nSelWireCount = 0;
    std::deque<int> m_SelComments;
    std::deque<int> m_SelItems;
    std::deque<int> m_SelWires;
    int m_bHasSelection = 0;
    int m_nFunctionBlocks = 0;     // function blocks and program memory, as last counted
    int m_nProgramMemory = 0;
    int m_bMonitoring = 0;         // online monitoring of a linked relay runs
    int m_bKeyPadMode = 0;         // the view shows the relay's front panel
    int m_nPagesDown = 1;          // sheet page rows, 1 to 8
    int m_nPagesAcross = 1;        // sheet page columns, 1 to 8
    // Size of one print page of the sheet, in diagram units; the title
    // block's page size option changes it for this program only.
    int m_nPageCellWidth = 1090;
    int m_nPageCellHeight = 680;
    // Device data saved with the program: entries 7 to 14 are the AQ
    // settings, entry 15 the relay option bit mask.
    int m_nDeviceData[40] = {};
    int m_bSimulating = 0;
    float m_fAnalogIn[kAnalogChannels] = {};   // analog input values, volts
    BYTE m_bLinked = 0;            // a link to a relay is open
    // The relay's system settings of the front panel's setup pages, saved
    // with the program; entries named in PanelSetupSettings.h.
    int m_nPanelSetup[9] = {1, 0, 0, 0, 1, 0, 0, 0, 0};
    // Set Analog per channel: gain, offset magnitude, offset sign (nonzero
    // "+", zero "-"); saved with the program.
    int m_nAnalogGain[kAnalogChannels] = {10, 10, 10, 10, 10, 10, 10, 10};
    int m_nAnalogOffset[kAnalogChannels] = {};
    int m_nAnalogSign[kAnalogChannels] = {};
    CString m_strTitle[kTitleTexts];       // texts of the print title block
    int m_nPanelLanguage = 1;      // language of the emulated relay menus, 1 to 10
    int m_nPanelLanguageExtra = 0; // index among the further display languages
    int m_nPageSizeOption = 1;     // title block page size: 0 large, 1 normal, 2 small

    int m_bRunDisplay = 0;         // 1 while simulation or monitoring shows running values
    float m_fVValue[kAnalogChannels] = {};     // V values
    int m_nAtValue[kAnalogChannels] = {};      // AT values in tenths
    int m_nAqValue[kAnalogChannels] = {};      // AQ values in hundredths
    int m_bNotPrinting = 1;        // 0 while a print job or preview runs
};
