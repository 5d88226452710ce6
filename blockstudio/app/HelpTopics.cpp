#include "app/HelpTopics.h"

namespace {
struct Topic {
    int type;
    const char* page;
};

const Topic kTopics[] = {
    {2, "contact/contact.html#input"},
    {3, "contact/contact.html#analog"},
    {4, "contact/contact.html#hsinput"},
    {5, "contact/contact.html#output"},
    {6, "contact/contact.html#x"},
    {7, "contact/contact.html#y"},
    {8, "contact/contact.html#marker"},
    {9, "contact/contact.html#n"},
    {10, "contact/contact.html#hmi"},
    {11, "contact/contact.html#pwm"},
    {12, "contact/contact.html#Shift"},
    {13, "contact/contact.html#data"},
    {14, "contact/contact.html#hi"},
    {15, "contact/contact.html#lo"},
    {16, "Logic Block/logicblock.html#pulse"},
    {17, "Logic Block/logicblock.html#rs"},
    {20, "Function Block/timer.html"},
    {21, "Function Block/counter.html"},
    {22, "Function Block/rtc.html"},
    {23, "Function Block/analog.html"},
    {24, "Logic Block/logicblock.html#and"},
    {25, "Logic Block/logicblock.html#ande"},
    {26, "Logic Block/logicblock.html#nand"},
    {27, "Logic Block/logicblock.html#nande"},
    {28, "Logic Block/logicblock.html#or"},
    {29, "Logic Block/logicblock.html#nor"},
    {30, "Logic Block/logicblock.html#xor"},
    {31, "Logic Block/logicblock.html#not"},
    {32, "contact/contact.html#z"},
    {33, "contact/contact.html#v"},
    {36, "edit/FBD.html#splitline"},
    {37, "contact/contact.html#at"},
    {38, "contact/contact.html#aq"},
    {39, "Function Block/dr.html"},
    {50, "Function Block/add-subtract.html"},
    {51, "Function Block/md.html"},
    {52, "Function Block/pid.html"},
    {53, "Function Block/mx.html"},
    {54, "Function Block/ar.html"},
    {57, "Function Block/mu.html"},
    {58, "Logic Block/logicblock.html#bl"},
};
} // namespace

const char* GetBlockHelpTopic(int type)
{
    for (const Topic& topic : kTopics) {
        if (topic.type == type)
            return topic.page;
    }
    return nullptr;
}
