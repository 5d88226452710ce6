// String ids of BlockStudio's simulation.
#pragma once

#define IDS_SIM_STOP 62114   // status pane 2 after the simulation ends
#define IDS_SIM_RUN  62193   // status pane 2 while the diagram is simulated
