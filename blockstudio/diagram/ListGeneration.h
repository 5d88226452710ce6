#pragma once
// The identity of a diagram list's contents. A list takes a new generation,
// one no list of this process had before, whenever it gains, loses or
// replaces an entry, or is copied, moved or assigned. Whatever keeps
// pointers or places into a list keeps its generation with them and
// trusts them only while the list still has that generation: the same
// counts with new objects (an undo, a Read, an open) are another list.
#include <cstdint>

using ListGeneration = std::uint64_t;

// A generation never given before; callable from any thread.
ListGeneration NewListGeneration();
