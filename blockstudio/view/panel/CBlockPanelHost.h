#pragma once
// What the emulated relay panel may reach of the program it shows: the
// diagram and its run state, the document, making or changing a block with
// its undo step, the values the blocks carry, the linked relay and the
// commands the panel's menu runs, and the window it is drawn in. The view
// is the host; the panel knows nothing else of it.
#include "core/CPoint.h"
#include "core/CRect.h"
#include "core/CString.h"
#include "core/Types.h"

class CItemBase;
class CPinList;
class CProgramDiagram;
class CTamblePCDoc;
class CWnd;

class CBlockPanelHost {
public:
    // The window timers the panel starts and stops.
    enum : UINT_PTR {
        TIMER_MONITOR_POLL = 6,   // monitor poll, 400 ms
        TIMER_PANEL_HMI = 7,      // one-shot: the panel's keys pick an HMI message
        TIMER_PANEL_NOTICE = 8,   // one-shot: the main menu's password notice ends
        TIMER_PANEL_BLINK = 10,   // front panel cursor
    };
    using StateTable12 = int[12];
    using StateTable8 = int[8];
    using StateTable4 = int[4];
    using StateTable64 = int[64];

    virtual ~CBlockPanelHost() = default;

    // ---- The program ----
    // The diagram's blocks, pins and wires, the program's settings and the
    // run state (simulating, monitoring, linked, Key Pad mode).
    virtual CProgramDiagram& Program() = 0;
    virtual CTamblePCDoc* GetDocument() const = 0;

    // ---- Making and changing blocks ----
    // A new block of the type code, its first free name, and its pins made
    // afresh into PanelPins(); the pins placed on the block's symbol.
    virtual CItemBase* CreateItem(int type) = 0;
    virtual CString MakeItemName(CString prefix) const = 0;
    virtual void RebuildBlockPins(CItemBase* block) = 0;
    virtual void LayoutItemPins(CItemBase* block) = 0;
    virtual CPinList& PanelPins() = 0;
    // The type of the block of that name, or of its operand letters.
    virtual int TypeOfName(CString name) = 0;
    virtual void DeleteItemAt(int index) = 0;
    virtual void DisconnectPin(CItemBase* item, int label, int direction) = 0;
    // After an edit: the sources the blocks' pins name made, the unused
    // blocks removed, the operand allocation rebuilt.
    virtual void AddMissingSourceItems() = 0;
    // Records the diagram as one undo step.
    virtual void SaveUndoState() = 0;
    virtual void ClampCounterAfterEdit(CString name) = 0;
    virtual bool IsFirstHighSpeedInputFree() const = 0;

    // ---- Values the blocks carry ----
    virtual CString GetInputSourceText(const CItemBase& block, int ordinal) = 0;
    virtual int GetInputPinValue(CString name, int pin, int width) = 0;
    // The live I/O tables: I01-I0C, X01-X0C, Y01-Y0C, Q01-Q08, Z01-Z04.
    virtual StateTable12& InputStates() = 0;
    virtual StateTable12& XStates() = 0;
    virtual StateTable12& YStates() = 0;
    virtual StateTable8& QStates() = 0;
    virtual StateTable4& ZStates() = 0;
    // The markers M01-M40 and N01-N40.
    virtual StateTable64& MStates() = 0;
    virtual StateTable64& NStates() = 0;
    // Ctrl went down on the panel's status screen: the Z keys are held.
    virtual BYTE CtrlHeld() const = 0;

    // ---- The linked relay and the commands of the panel's menu ----
    virtual float FirmwareVersion() const = 0;
    virtual CString FirmwareText() const = 0;
    virtual BOOL ForceOutputCoil(CString name, BOOL on) = 0;
    // The status pages the option word hides (bit p for pages 0-5, p + 4
    // for 6-9), kept in the device data the Options command edits.
    virtual int StatusPageMask() const = 0;
    virtual void OnRun() = 0;
    virtual void OnStop() = 0;
    virtual void OnWrite() = 0;
    virtual void OnRead() = 0;
    virtual void OnEditSelectAll() = 0;
    virtual void OnEditDelete() = 0;

    // ---- The window the panel is drawn in ----
    virtual CWnd* PanelWindow() = 0;
    virtual float Zoom() const = 0;
    virtual CRect PanelClientRect() const = 0;
    virtual CPoint PanelScrollPosition() const = 0;
    virtual void Redraw(BOOL bErase) = 0;
    // The panel's window painted anew, and its timers by id.
    virtual void InvalidatePanel(BOOL bErase) = 0;
    virtual void SetPanelTimer(UINT_PTR id, UINT elapse) = 0;
    virtual void KillPanelTimer(UINT_PTR id) = 0;
};
