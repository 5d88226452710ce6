#pragma once
// Base of the drawing tools. A tool holds its description (colour, width,
// face, pixels) once created; a device context copies what it needs when the
// tool is selected, so deleting a tool never leaves a context dangling.
#include "gdi/GdiTypes.h"

typedef void* HGDIOBJ;

class CGdiObject {
public:
    CGdiObject() = default;
    virtual ~CGdiObject() = default;
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    // Frees what the tool holds; it can be created again afterwards.
    // FALSE when it held nothing or is a stock tool, which stays.
    BOOL DeleteObject();
    HGDIOBJ GetSafeHandle() const { return m_hObject; }

    // The shared stock pen, brush or font (WHITE_BRUSH, NULL_PEN, ...);
    // nullptr for an index that names no stock tool.
    static CGdiObject* GetStockObject(int index);

    // Non-null while the tool holds something.
    HGDIOBJ m_hObject = nullptr;

protected:
    void MarkCreated() { m_hObject = this; }
    // Drops the tool's own resources; called by DeleteObject.
    virtual void ReleaseContents() {}
    virtual bool IsStockObject() const { return false; }
};
