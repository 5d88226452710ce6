#pragma once
// The connection points every block is placed with, written out by hand
// from the symbols' layout: outputs from "0" down the right edge, inputs
// from "1" down the left, in the order the block makes them. A point reads
// "label>dx,dy" for an output and "label<dx,dy" for an input, (dx, dy) its
// offset from the block's corner.
#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "diagram/CPinList.h"

#include <string>

// The points of a block of the type placed in the mode.
inline std::string PlacedPoints(int type, int mode)
{
    using namespace BlockType;
    switch (type) {
    case Input: case AnalogInput: case HighSpeedInput: case XInput: case ZInput: case VInput: case AtInput:
    case High: case Low:
        return "0>60,30";
    case Output: case YOutput: case Marker: case NMarker: case AqOutput: case Pulse: case RisingEdge:
    case FallingEdge: case Not: case Rtc: case Modbus:
        return "0>60,30 1<0,30";
    case Hmi: case DataLink:
        return "1<0,30";
    case Pwm:
        return "1<0,12 2<0,24 3<0,36 4<0,48";
    case Shift:
        return "1<0,20 2<0,40";
    case RSTrigger: case Xor:
        return "0>60,30 1<0,20 2<0,40";
    case And: case AndEdge: case Nand: case NandEdge: case Or: case Nor:
        return "0>60,30 1<0,15 2<0,30 3<0,45";
    case TruthTable:
        return "0>60,30 1<0,12 2<0,24 3<0,36 4<0,48";
    case Timer:
        if (mode == 6)
            return "0>60,15 1>60,30 2>60,45 1<0,15 2<0,30 3<0,45";
        if (mode == 0 || mode == 4 || mode == 7)
            return "0>60,20 1>60,40 1<0,20 2<0,40";
        return "0>60,20 1>60,40 1<0,15 2<0,30 3<0,45";
    case Counter:
        if (mode == 7)
            return "0>60,20 1>60,40 1<0,3 2<0,15 3<0,27 4<0,40 5<0,52";
        return "0>60,20 1>60,40 1<0,12 2<0,24 3<0,36 4<0,48";
    case AnalogCompare:
        if (mode <= 2 || mode == 5)
            return "0>60,30 1<0,12 2<0,24 3<0,36 4<0,48";
        return "0>60,30 1<0,15 2<0,30 3<0,45";
    case DataRegister:
        return "0>60,20 1>60,40 1<0,20 2<0,40";
    case AddSubtract: case MulDiv:
        return "0>60,20 1>60,40 1<0,12 2<0,24 3<0,36 4<0,48";
    case Pid: case Multiplexer:
        return "0>60,45 1>60,75 1<0,15 2<0,30 3<0,45 4<0,60 5<0,75 6<0,90 7<0,105";
    case Ramp:
        if (mode == 1)
            return "0>60,45 1>60,75 1<0,11 2<0,22 3<0,33 4<0,44 5<0,55 6<0,66 7<0,77 8<0,88 9<0,99 10<0,110";
        return "0>60,45 1>60,75 1<0,12 2<0,24 3<0,36 4<0,48 5<0,60 6<0,72 7<0,84 8<0,96 9<0,108";
    default:
        return "";
    }
}

// The block's points as the table writes them, in the list's order.
inline std::string PointsOf(const CPinList& pins, const CItemBase& block)
{
    std::string text;
    for (int i = 0; i < pins.m_nCount; ++i) {
        const CPin& pin = pins.m_pins[size_t(i)];
        if (pin.m_strOwner != block.m_strName)
            continue;
        if (!text.empty())
            text += ' ';
        text += pin.m_strLabel.str() + (pin.m_nDirection == 1 ? ">" : "<") + std::to_string(pin.m_nX - block.m_nX)
            + "," + std::to_string(pin.m_nY - block.m_nY);
    }
    return text;
}
