#pragma once
// The contact kinds the element pages offer in their contact lists, in list
// order: the ten contact letters (eleven with the N markers of the newer
// series), then their negated (lower-case) forms. Entry 0 of such a list is
// "Low", no contact.

// The number of contact kinds in the list (20 compact, 22 otherwise).
int ContactEntryCount(bool compact);

// The contact letter of 1-based entry `entry` of the list of a program of
// compact capacity (the older series, without N) or not; a blank for any
// entry the list lacks. Entries 21 and 22 give r and g in both capacities.
char ContactLetterFromIndex(int entry, bool compact);

// The 1-based entry of `letter` in the same list; 0 for a character the list
// lacks (the 'L' of "Lo" among them). On the compact list N shares T's entry
// and n c's.
int ContactIndexFromLetter(char letter, bool compact);
