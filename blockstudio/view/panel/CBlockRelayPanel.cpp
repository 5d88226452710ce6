/*
 * Binds the panel to its host and the host's diagram, and defines the destructor where CItemBase
 * is complete, as the unique_ptr members need.
 */
#include "view/panel/CBlockRelayPanel.h"

#include "blocks/CItemBase.h"

CBlockRelayPanel::CBlockRelayPanel(CBlockPanelHost& host) : m_host(host), m_program(host.Program())
{
}

CBlockRelayPanel::~CBlockRelayPanel() = default;
