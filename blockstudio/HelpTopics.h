#pragma once
// Where the help book describes each kind of block.

// The topic of a block type code, as a page of the help book with its
// anchor ("contact/contact.htm#input"); nullptr for a type without a topic.
const char* GetBlockHelpTopic(int type);
