/*
 * Turns a block's type code into the help page that describes it, by a lookup in a fixed table.
 * Many blocks share a page and are told apart by the anchor after the "#". The main frame's help
 * command passes in the type of the first selected block and opens the page it gets back, or opens
 * nothing when there is none.
 */
#include "app/HelpTopics.h"

#include "blocks/BlockTypes.h"

namespace {
struct Topic {
    int type;
    const char* page;
};

// Rows are found by their code, so their order is free as long as a code appears once. RisingEdge
// and FallingEdge have no row and so no topic. CutterTool has the same value as SplitPoint, 36, so
// both codes give the split line page.
const Topic kTopics[] = {
    {BlockType::Input, "contact/contact.html#input"},
    {BlockType::AnalogInput, "contact/contact.html#analog"},
    {BlockType::HighSpeedInput, "contact/contact.html#hsinput"},
    {BlockType::Output, "contact/contact.html#output"},
    {BlockType::XInput, "contact/contact.html#x"},
    {BlockType::YOutput, "contact/contact.html#y"},
    {BlockType::Marker, "contact/contact.html#marker"},
    {BlockType::NMarker, "contact/contact.html#n"},
    {BlockType::Hmi, "contact/contact.html#hmi"},
    {BlockType::Pwm, "contact/contact.html#pwm"},
    {BlockType::Shift, "contact/contact.html#Shift"},
    {BlockType::DataLink, "contact/contact.html#data"},
    {BlockType::High, "contact/contact.html#hi"},
    {BlockType::Low, "contact/contact.html#lo"},
    {BlockType::Pulse, "Logic Block/logicblock.html#pulse"},
    {BlockType::RSTrigger, "Logic Block/logicblock.html#rs"},
    {BlockType::Timer, "Function Block/timer.html"},
    {BlockType::Counter, "Function Block/counter.html"},
    {BlockType::Rtc, "Function Block/rtc.html"},
    {BlockType::AnalogCompare, "Function Block/analog.html"},
    {BlockType::And, "Logic Block/logicblock.html#and"},
    {BlockType::AndEdge, "Logic Block/logicblock.html#ande"},
    {BlockType::Nand, "Logic Block/logicblock.html#nand"},
    {BlockType::NandEdge, "Logic Block/logicblock.html#nande"},
    {BlockType::Or, "Logic Block/logicblock.html#or"},
    {BlockType::Nor, "Logic Block/logicblock.html#nor"},
    {BlockType::Xor, "Logic Block/logicblock.html#xor"},
    {BlockType::Not, "Logic Block/logicblock.html#not"},
    {BlockType::ZInput, "contact/contact.html#z"},
    {BlockType::VInput, "contact/contact.html#v"},
    {BlockType::SplitPoint, "edit/FBD.html#splitline"},
    {BlockType::AtInput, "contact/contact.html#at"},
    {BlockType::AqOutput, "contact/contact.html#aq"},
    {BlockType::DataRegister, "Function Block/dr.html"},
    {BlockType::AddSubtract, "Function Block/add-subtract.html"},
    {BlockType::MulDiv, "Function Block/md.html"},
    {BlockType::Pid, "Function Block/pid.html"},
    {BlockType::Multiplexer, "Function Block/mx.html"},
    {BlockType::Ramp, "Function Block/ar.html"},
    {BlockType::Modbus, "Function Block/mu.html"},
    {BlockType::TruthTable, "Logic Block/logicblock.html#bl"},
};
} // namespace

// The result points to a string literal: it stays valid for the whole run and the caller must not
// free it.
const char* GetBlockHelpTopic(int type)
{
    for (const Topic& topic : kTopics) {
        if (topic.type == type)
            return topic.page;
    }
    return nullptr;
}
