#pragma once
// Pictures of the whole screen that the smoke tests take on the way, written
// where a person can look at them.
#include <string>
#include <vector>

// Lets the toolkit finish what waits (painting above all), then writes the
// screen as a PNG into the test-picture folder; the file's path is added to
// `saved` when it was written.
void SaveScreen(const char* fileName, std::vector<std::string>& saved);
// The PNG file name of the picture `name` taken by this run: a run at the
// largest text size and one under openbox name theirs apart, so that runs of
// one walk side by side keep their pictures apart.
std::string RunPictureName(const char* name);
