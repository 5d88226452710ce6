#include "frames/CLadderRelayImage.h"

#include "frames/RegisterFrames.h"

#include <cstring>

CLadderRelayImage::CLadderRelayImage(int modelCode, int rowFormat)
{
    // A new grid sets the editor's row layout; the image leaves the layout
    // of the program on screen as it is.
    const int rowWidth = g_RowWidth;
    const int rowCount = g_RowCount;
    m_pProgram = std::make_unique<CLadderGrid>();
    g_RowWidth = rowWidth;
    g_RowCount = rowCount;
    m_pProgram->m_byModelCode = BYTE(modelCode);
    m_pProgram->InitElementTables();
    m_pProgram->m_nRowFormat = rowFormat;
}

void CLadderRelayImage::ClearPlanes()
{
    std::memset(m_pProgram->m_Text, 0, sizeof m_pProgram->m_Text);
    std::memset(m_pProgram->m_Link, 0, sizeof m_pProgram->m_Link);
}

int* CLadderRelayImage::RegisterValues(int start)
{
    const int first = start - kFirstValueRegister;
    if (first < 0 || first + kRegisterValuesPerFrame > kValueRegisterCount)
        return nullptr;
    return m_RegisterValues + first;
}
