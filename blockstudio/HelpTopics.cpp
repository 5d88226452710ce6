/*
 * Finds the help page of a block type by walking a constant table from the top. The search relies
 * on neither order nor unbroken numbering, so a row can be added anywhere.
 */
#include "HelpTopics.h"

namespace {
struct Topic {
    int type;
    const char* page;
};

// Several types may share a page and differ only in the anchor after the "#". Codes without a row,
// such as 18, 19, 34 and 35, end in nullptr.
const Topic kTopics[] = {
    {2, "contact/contact.htm#input"},
    {3, "contact/contact.htm#analog"},
    {4, "contact/contact.htm#hsinput"},
    {5, "contact/contact.htm#output"},
    {6, "contact/contact.htm#x"},
    {7, "contact/contact.htm#y"},
    {8, "contact/contact.htm#marker"},
    {9, "contact/contact.htm#n"},
    {10, "contact/contact.htm#hmi"},
    {11, "contact/contact.htm#pwm"},
    {12, "contact/contact.htm#Shift"},
    {13, "contact/contact.htm#data"},
    {14, "contact/contact.htm#hi"},
    {15, "contact/contact.htm#lo"},
    {16, "Logic Block/logicblock.htm#pulse"},
    {17, "Logic Block/logicblock.htm#rs"},
    {20, "Function Block/timer.htm"},
    {21, "Function Block/counter.htm"},
    {22, "Function Block/rtc.htm"},
    {23, "Function Block/analog.htm"},
    {24, "Logic Block/logicblock.htm#and"},
    {25, "Logic Block/logicblock.htm#ande"},
    {26, "Logic Block/logicblock.htm#nand"},
    {27, "Logic Block/logicblock.htm#nande"},
    {28, "Logic Block/logicblock.htm#or"},
    {29, "Logic Block/logicblock.htm#nor"},
    {30, "Logic Block/logicblock.htm#xor"},
    {31, "Logic Block/logicblock.htm#not"},
    {32, "contact/contact.htm#z"},
    {33, "contact/contact.htm#v"},
    {36, "edit/FBD.htm#splitline"},
    {37, "contact/contact.htm#at"},
    {38, "contact/contact.htm#aq"},
    {39, "Function Block/dr.htm"},
    {50, "Function Block/add-subtract.htm"},
    {51, "Function Block/md.htm"},
    {52, "Function Block/pid.htm"},
    {53, "Function Block/mx.htm"},
    {54, "Function Block/ar.htm"},
    {57, "Function Block/mu.htm"},
    {58, "Logic Block/logicblock.htm#bl"},
};
} // namespace

const char* GetBlockHelpTopic(int type)
{
    // The first match wins, so a second row with the same type would never be reached. Type 23
    // gives "Function Block/analog.htm".
    for (const Topic& topic : kTopics) {
        if (topic.type == type)
            return topic.page;
    }
    // Callers must test for this; a found page is a string literal, which they must not free.
    return nullptr;
}
