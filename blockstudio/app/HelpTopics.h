#pragma once
// Where the help book describes each kind of block. The pages are .html:
// the help viewer takes .htm pages for XHTML and shows their source.

// The topic of a block type code, as a page of the help book with its
// anchor ("contact/contact.html#input"); nullptr for a type without a topic.
const char* GetBlockHelpTopic(int type);
