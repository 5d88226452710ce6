#pragma once
// What native window shows a window of the layer, decided from its class
// name and style.
#include "ui/WinDefs.h"

enum class WxWindowKind {
    Frame,           // a top-level window: a wxFrame with its client canvas
    Dialog,          // a top-level dialog: a wxDialog with its client canvas
    Canvas,          // a window the layer paints (views, plain windows, child dialogs)
    ChildFrame,      // an MDI child frame: a canvas with a caption we draw
    MdiClient,       // the area holding the child frames
    ToolBar,         // a toolbar we draw from the layer's buttons
    StatusBar,       // a status bar we draw from the layer's panes
    OwnerDrawButton, // a button the layer paints
    SpinButton,      // up and down arrows we draw
    ListView,        // a report list we draw at the layer's geometry
    Button,
    CheckBox,
    RadioButton,
    GroupBox,
    Edit,
    Label,
    Picture,
    ComboBox,
    ListBox,
    Slider,
    Progress,
    Tabs,
    Tree,
    Grid,            // a grid of text cells: a wxGrid
    ScrollBar,
};

WxWindowKind ClassifyWindow(HWND hWnd);
// TRUE for kinds shown by a canvas of ours (painted through the layer or by us).
BOOL IsCanvasKind(WxWindowKind kind);
