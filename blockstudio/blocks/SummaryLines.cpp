/*
 * Formats lines onto the end of the caller's text, so a run of calls builds a summary in call
 * order.
 */
#include "blocks/SummaryLines.h"

CString LoadCaption(UINT id)
{
    CString caption;
    caption.LoadString(id);
    return caption;
}

void AppendNumberLine(CString& text, const CString& caption, int number)
{
    // Two digits are a minimum: 10 gives 0A, while 256 gives 100. The cast supplies the unsigned
    // argument that %X takes.
    text.AppendFormat("%s%.2X\n", caption.c_str(), unsigned(number));
}

void AppendNumberLine(CString& text, UINT captionId, int number)
{
    AppendNumberLine(text, LoadCaption(captionId), number);
}

void AppendValueLine(CString& text, const CString& caption, int value)
{
    text.AppendFormat("%s%d\n", caption.c_str(), value);
}

void AppendValueLine(CString& text, UINT captionId, int value)
{
    AppendValueLine(text, LoadCaption(captionId), value);
}

void AppendDecimalLine(CString& text, UINT captionId, float value)
{
    text.AppendFormat("%s%4.2f\n", LoadCaption(captionId).c_str(), double(value));
}
