#pragma once
// Where a ladder file of the current layout keeps its comments.
#include <cstddef>

inline constexpr size_t kCommentStore = 19618;
