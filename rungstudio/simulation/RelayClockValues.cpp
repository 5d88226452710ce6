/*
 * Defines the shared relay clock values, starting at year 0, January 1.
 */
#include "simulation/RelayClockValues.h"

int g_nClockYear = 0;
int g_nClockMonth = 1;
int g_nClockDay = 1;
int g_nClockWeekday = 0;
int g_nClockHour = 0;
int g_nClockMinute = 0;
int g_nClockSecond = 0;
