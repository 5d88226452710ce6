#pragma once
// The Read command and the uploads against the test relay on a
// pseudo-terminal: a started application with a new program linked to the
// relay, whose memory answers the reads (from what a download wrote, or
// from records a test puts in).
#include "blockstudio/support/NewProgramFixture.h"

#include "blockstudio/support/DiagramParts.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "blocks/function/CTimer.h"
#include "document/CTamblePCDoc.h"
#include "link/CLinkPort.h"
#include "link/CLinkPrompts.h"
#include "protocol/CRelayProtocol.h"
#include "relay/CTestRelay.h"
#include "view/CTamblePCView.h"
#include "view/transfer/CDownloadHost.h"
#include "view/transfer/CDownloadSteps.h"

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

inline constexpr int kReadStation = 7;

class QuietHost : public CDownloadHost {
public:
    void BeginProgress(BOOL) override {}
    void SetProgressStep(UINT, int) override {}
    void SetProgressPosition(int) override {}
    void HideProgress() override {}
    void ShowMessage(UINT) override {}
    void ShowEndMessage(UINT, const CString&) override {}
    BOOL Confirm(UINT) override { return FALSE; }
    void RunRelay() override {}
    void Redraw() override {}
};

class QuietPrompts : public CLinkPrompts {
public:
    void ShowMessage(const CString& text) override { m_Shown.push_back(text.str()); }
    BOOL Confirm(const CString&) override { return FALSE; }
    std::vector<std::string> m_Shown;
};

// A wire as the program sees it: source block and output label, target
// block and input label.
using WireEnds = std::tuple<std::string, std::string, std::string, std::string>;

class ReadFixture : public NewProgramFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    template <class Block = CItemBase>
    Block& Add(int type, const char* name)
    {
        CItemBase* block = NewDiagramBlock(*m_view, type);
        block->m_nType = type;
        block->m_strName = name;
        m_view->m_Items.m_items.push_back(block);
        ++m_view->m_Items.m_nCount;
        return dynamic_cast<Block&>(*block);
    }

    // A timer of two times with its two numbers.
    CTimer& AddTwinTimer(const char* name, int number, int number2)
    {
        auto& timer = Add<CTimer>(BlockType::Timer, name);
        timer.m_nMode = CTimer::kTwinFlashMode;
        timer.m_nPinCount = 6;
        timer.m_nNumber = number;
        timer.m_nNumber2 = number2;
        return timer;
    }

    // Input `input` of target fed by output `output` of source, with a wire.
    void Feed(const char* target, int input, const char* source, int output = 0)
    {
        CPinList& pins = m_view->m_Pins;
        const int from = AppendPin(pins, pins.GetMaxPinNumber() + 1, source, output, 1);
        const int to = AppendPin(pins, pins.GetMaxPinNumber() + 1, target, input, 0);
        ++pins.m_pins[pins.m_pins.size() - 2].m_nLinkCount;
        CPin& in = pins.m_pins.back();
        in.m_strSource = source;
        in.m_nSourcePin = from;
        in.m_bConnected = 1;
        CWire wire;
        wire.m_nSourcePin = from;
        wire.m_nTargetPin = to;
        m_view->m_Wires.m_wires.push_back(wire);
        ++m_view->m_Wires.m_nCount;
    }

    // A relay of firmware 2.0: the older layouts.
    void UseOlderFirmware()
    {
        CTestRelayMemory memory;
        memory.m_strFirmware = "20";
        m_relay.UseMemory(memory);
        m_view->m_fFirmwareVersion = 2.0f;
        m_view->m_strFirmware = "2.0";
    }

    // The memory of a relay of firmware 2.0 holding the records, each given
    // by its reply's bytes from byte 7 on.
    void UseOlderRecords(const std::map<std::string, std::string>& records)
    {
        CTestRelayMemory memory;
        memory.m_strFirmware = "20";
        for (const auto& [name, data] : records)
            memory.m_Records[name] = "DW" + data;
        m_relay.UseMemory(memory);
        m_view->m_fFirmwareVersion = 2.0f;
        m_view->m_strFirmware = "2.0";
    }

    BOOL OldDownload();
    DownloadRelay RelayInfo() const;

    const CPin* InputOf(const char* owner, const char* label) const
    {
        const CPinList& pins = m_view->m_Pins;
        for (int i = 0; i < pins.m_nCount; ++i) {
            const CPin& pin = pins.m_pins[size_t(i)];
            if (pin.m_nDirection == 0 && pin.m_strOwner == owner && pin.m_strLabel == label)
                return &pin;
        }
        return nullptr;
    }

    BOOL Download();

    std::map<std::string, int> BlockTypes() const
    {
        std::map<std::string, int> types;
        for (const CItemBase* block : m_view->m_Items.m_items)
            types[block->m_strName.str()] = block->m_nType;
        return types;
    }

    // Every input that is fed, by the ends its source names.
    std::set<WireEnds> Wires() const
    {
        std::set<WireEnds> wires;
        const CPinList& pins = m_view->m_Pins;
        for (int i = 0; i < pins.m_nCount; ++i) {
            const CPin& in = pins.m_pins[size_t(i)];
            if (in.m_nDirection != 0 || in.m_nSourcePin == 0)
                continue;
            for (int j = 0; j < pins.m_nCount; ++j) {
                const CPin& out = pins.m_pins[size_t(j)];
                if (out.m_nNumber == in.m_nSourcePin)
                    wires.insert({ out.m_strOwner.str(), out.m_strLabel.str(), in.m_strOwner.str(),
                                   in.m_strLabel.str() });
            }
        }
        return wires;
    }

    CTestRelay m_relay;
    QuietHost m_host;
    QuietPrompts m_prompts;
};
