#pragma once
// A view holding a small diagram for the transfer tests: blocks made by the
// view's factory, their pins, and inputs fed from the outputs of others.
#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "blockstudio/support/DiagramParts.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CTimer.h"
#include "protocol/CRelayProtocol.h"
#include "protocol/RelayCommandTable.h"
#include "relay/RelayTestFrame.h"
#include "view/CTamblePCView.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

// One row of a table of records: the block it builds and its expected
// payload, from "DW" to the byte before the checksum.
struct RecordCase {
    const char* what;
    std::function<CItemBase&()> build;
    std::string payload;
};

class TransferDiagram : public ::testing::Test {
protected:
    static constexpr int kStation = 7;
    static constexpr char kBrand = 'T';

    void SetUp() override
    {
        g_nStationNumber = kStation;
        g_strBrandCode = CString(kBrand);
    }
    void TearDown() override { g_nStationNumber = 0; }

    // A block of the type and name, placed in the view's list.
    template <class Block = CItemBase>
    Block& Add(int type, const char* name)
    {
        CItemBase* block = NewDiagramBlock(m_view, type);
        block->m_nType = type;
        block->m_strName = name;
        m_view.m_Items.m_items.push_back(block);
        ++m_view.m_Items.m_nCount;
        return dynamic_cast<Block&>(*block);
    }

    CTimer& AddTimer(const char* name, int mode, int number, int unit, float preset)
    {
        auto& timer = Add<CTimer>(BlockType::Timer, name);
        timer.m_nMode = mode;
        timer.m_nNumber = number;
        timer.m_nTimeBase1 = unit;
        timer.m_fPreset1 = preset;
        return timer;
    }

    CCounter& AddCounter(const char* name, int mode, int number)
    {
        auto& counter = Add<CCounter>(BlockType::Counter, name);
        counter.m_nMode = mode;
        counter.m_nNumber = number;
        return counter;
    }

    // Input `ordinal` of target is fed by the output of source labelled
    // `output`; both pins are made when missing.
    void Feed(const char* target, int ordinal, const char* source, int output = 0)
    {
        CPin& in = FindOrAddPin(target, ordinal, 0);
        in.m_strSource = source;
        in.m_nSourcePin = FindOrAddPin(source, output, 1).m_nNumber;
        in.m_bConnected = 1;
    }

    // The finished frame of the block's record, as the relay receives it.
    std::string Record(const CItemBase& block)
    {
        BYTE record[CDownloadRecordBuilder::kNewRecordBufferSize];
        const int index = m_view.m_RecordBuilder.BuildNewBlockRecord(block, record);
        return std::string(reinterpret_cast<char*>(record),
                           size_t(CRelayCommandTable::RequestLength(index)));
    }

    // The finished frame of the block's record in the older layout.
    std::string OldRecord(const CItemBase& block)
    {
        BYTE record[CDownloadRecordBuilder::kNewRecordBufferSize];
        const int index = m_view.m_RecordBuilder.BuildOldBlockRecord(block, record);
        return std::string(reinterpret_cast<char*>(record),
                           size_t(CRelayCommandTable::RequestLength(index)));
    }

    // A request frame of the test station with the payload from byte 5.
    static std::string Frame(const std::string& payload)
    {
        return RelayTestFrame::BuildRequest(kStation, kBrand, payload);
    }

    CTamblePCView m_view;

private:
    CPin& FindOrAddPin(const char* owner, int label, int direction)
    {
        CString text;
        text.Format("%d", label);
        for (int i = 0; i < m_view.m_Pins.m_nCount; ++i) {
            CPin& pin = m_view.m_Pins.m_pins[i];
            if (pin.m_strOwner == owner && pin.m_strLabel == text && pin.m_nDirection == direction)
                return pin;
        }
        CPin pin;
        pin.m_nNumber = m_view.m_Pins.GetMaxPinNumber() + 1;
        pin.m_strOwner = owner;
        pin.m_strLabel = text;
        pin.m_nDirection = direction;
        m_view.m_Pins.m_pins.push_back(pin);
        ++m_view.m_Pins.m_nCount;
        return m_view.m_Pins.m_pins.back();
    }
};
