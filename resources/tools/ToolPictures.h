#pragma once
// The pictures of the editors' toolbar buttons, each drawn into one
// 24 x 24 button on the toolbar grey: the file and help commands, the
// editing tools, the views, the run and the relay link, and BlockStudio's
// palettes.
#include <cairo.h>

namespace toolpictures {

// File and help commands.
void NewPage(cairo_t* cr);        // a blank sheet
void OpenFolder(cairo_t* cr);     // an open folder
void SaveDisk(cairo_t* cr);       // a disk
void Help(cairo_t* cr);           // a blue circle with "?"
void About(cairo_t* cr);          // a green circle with "i"

// Editing tools.
void Connect(cairo_t* cr);        // a wire drawn between two connection points
void Cutter(cairo_t* cr);         // scissors through a wire
void Comment(cairo_t* cr);        // a note with lines of text
void ZoomBack(cairo_t* cr);       // the magnifier at 1:1
// The two faces of a program window.
void FbdView(cairo_t* cr);        // two blocks joined by a wire
void KeyPad(cairo_t* cr);         // the relay's front with its display and keys
// Run control and the relay link.
void Simulator(cairo_t* cr);      // a computer screen running a pulse
void Link(cairo_t* cr);           // a cable plugged into the relay
void Read(cairo_t* cr);           // an arrow out of the relay
void Write(cairo_t* cr);          // an arrow into the relay
void Monitor(cairo_t* cr);        // an eye on the relay
void Run(cairo_t* cr);            // a green play triangle
void Stop(cairo_t* cr);           // a red square
void Quit(cairo_t* cr);           // an arrow out of a door
// The palette bars and the Parameters List.
void ConstantsPalette(cairo_t* cr);
void LogicPalette(cairo_t* cr);
void FunctionPalette(cairo_t* cr);
void AllPalettes(cairo_t* cr);
void ParametersList(cairo_t* cr);

} // namespace toolpictures
