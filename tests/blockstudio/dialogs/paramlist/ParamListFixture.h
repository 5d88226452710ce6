#pragma once
// Blocks for the Parameters List tests: made by type and name, owned by the
// fixture, placed in a diagram's item list in the order made.
#include "blocks/BlockTypes.h"
#include "blocks/CHSInput.h"
#include "blocks/CInput.h"
#include "blocks/CItemBase.h"
#include "blocks/COutput.h"
#include "blocks/CHighInput.h"
#include "blocks/CMarker.h"
#include "blocks/CSplitBlock.h"
#include "blocks/CDif.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CMU.h"
#include "blocks/function/CPWM.h"
#include "blocks/function/CRTC.h"
#include "blocks/function/CTimer.h"
#include "diagram/CProgramDiagram.h"

#include "core/CResourceLibrary.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// The type code the block factory gives each class.
template <class Block> constexpr int kTypeOf = 0;
template <> constexpr int kTypeOf<CInput> = BlockType::Input;
template <> constexpr int kTypeOf<COutput> = BlockType::Output;
template <> constexpr int kTypeOf<CMarker> = BlockType::Marker;
template <> constexpr int kTypeOf<CHighInput> = BlockType::High;
template <> constexpr int kTypeOf<CHSInput> = BlockType::HighSpeedInput;
template <> constexpr int kTypeOf<CSplitBlock> = BlockType::SplitPoint;
template <> constexpr int kTypeOf<CDif> = BlockType::RisingEdge;
template <> constexpr int kTypeOf<CTimer> = BlockType::Timer;
template <> constexpr int kTypeOf<CCounter> = BlockType::Counter;
template <> constexpr int kTypeOf<CRTC> = BlockType::Rtc;
template <> constexpr int kTypeOf<CAnalogCompare> = BlockType::AnalogCompare;
template <> constexpr int kTypeOf<CPWM> = BlockType::Pwm;
template <> constexpr int kTypeOf<CMU> = BlockType::Modbus;

// A block of the class with its type code and name.
template <class Block>
Block* NewBlock(const CString& name)
{
    auto* block = new Block;
    block->m_nType = kTypeOf<Block>;
    block->m_strName = name;
    return block;
}

class ParamListFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_library.Load(SUITE_BIN_DIR "/FBDsrc"));
        CResourceLibrary::SetCurrent(&m_library);
    }
    void TearDown() override { CResourceLibrary::SetCurrent(nullptr); }

    // A block of the class, named, appended to m_diagram.
    template <class Block>
    Block& Add(const CString& name, CProgramDiagram& diagram)
    {
        std::unique_ptr<Block> block(NewBlock<Block>(name));
        Block& made = *block;
        diagram.m_Items.m_items.push_back(block.get());
        diagram.m_Items.m_nCount = int(diagram.m_Items.m_items.size());
        m_blocks.push_back(std::move(block));
        return made;
    }
    template <class Block>
    Block& Make(const CString& name)
    {
        std::unique_ptr<Block> block(NewBlock<Block>(name));
        Block& made = *block;
        m_blocks.push_back(std::move(block));
        return made;
    }

    CResourceLibrary m_library;
    std::vector<std::unique_ptr<CItemBase>> m_blocks;
};
