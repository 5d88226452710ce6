/*
 * Moves a program between the staging image and the view in two ways. Settings are copied by one
 * field list that serves both directions, so the source keeps its values. The diagram lists are
 * swapped instead, which moves the raw block pointers without copying a block and leaves each
 * block with one owner, whose destructor here deletes them.
 */
#include "document/CProgramImage.h"

#include "blocks/CItemBase.h"

#include <algorithm>
#include <iterator>
#include <utility>

CProgramImage::~CProgramImage()
{
    for (CItemBase* block : m_Items.m_items)
        delete block;
}

// Works by matching member names, so a new setting needs a member of the same name in both classes
// and a line here. Each array is copied at the source's length, so the target's must be at least
// as long.
template <class From, class To> void CProgramImage::CopySettings(const From& from, To& to)
{
    to.m_nProgramPassword = from.m_nProgramPassword;
    to.m_nPagesDown = from.m_nPagesDown;
    to.m_nPagesAcross = from.m_nPagesAcross;
    std::copy(std::begin(from.m_nPanelSetup), std::end(from.m_nPanelSetup), to.m_nPanelSetup);
    std::copy(std::begin(from.m_nAnalogGain), std::end(from.m_nAnalogGain), to.m_nAnalogGain);
    std::copy(std::begin(from.m_nAnalogOffset), std::end(from.m_nAnalogOffset), to.m_nAnalogOffset);
    std::copy(std::begin(from.m_nAnalogSign), std::end(from.m_nAnalogSign), to.m_nAnalogSign);
    std::copy(std::begin(from.m_CharPoints), std::end(from.m_CharPoints), to.m_CharPoints);
    std::copy(std::begin(from.m_strTitle), std::end(from.m_strTitle), to.m_strTitle);
    to.m_TableRecords = from.m_TableRecords;
    std::copy(std::begin(from.m_nDeviceData), std::end(from.m_nDeviceData), to.m_nDeviceData);
    to.m_nPanelLanguage = from.m_nPanelLanguage;
    to.m_nPanelLanguageExtra = from.m_nPanelLanguageExtra;
    to.m_SysSettings = from.m_SysSettings;
    std::copy(std::begin(from.m_fAnalogIn), std::end(from.m_fAnalogIn), to.m_fAnalogIn);
    std::copy(std::begin(from.m_fVValue), std::end(from.m_fVValue), to.m_fVValue);
    std::copy(std::begin(from.m_nHsInputSetting), std::end(from.m_nHsInputSetting),
              to.m_nHsInputSetting);
}

void CProgramImage::TakeSettings(const CProgramDiagram& view)
{
    CopySettings(view, *this);
}

void CProgramImage::GiveSettings(CProgramDiagram& view) const
{
    CopySettings(*this, view);
}

void CProgramImage::SwapDiagram(CProgramDiagram& view)
{
    std::swap(m_Comments, view.m_Comments);
    std::swap(m_Items, view.m_Items);
    std::swap(m_Wires, view.m_Wires);
    std::swap(m_Pins, view.m_Pins);
    view.m_SelItems.clear();
    view.m_SelWires.clear();
    view.m_SelComments.clear();
    // The counts and the flag are kept apart from the lists, so clearing the lists alone would
    // leave them stale.
    view.m_nSelItemCount = view.m_nSelWireCount = view.m_nSelCommentCount = 0;
    view.m_bHasSelection = 0;
}
